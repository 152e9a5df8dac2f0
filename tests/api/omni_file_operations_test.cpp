#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "api/exports.h"
#include "module_setup.h"
#include "platform/omniclient/standin.h"
#include "support/export_fixture.h"

namespace {

class OmniFileOperationsTest : public testing::Test {
  protected:
    OmniFileOperationsTest() {
        EXPECT_EQ(api_test::FirstInitializeResult(), 0u);
        omniclient_standin::SetServerRoot(server_.Path().string());
    }
    ~OmniFileOperationsTest() override {
        omniUsdLiveWaitForPendingUpdates();
        omniclient_standin::ClearFaults();
        omniclient_standin::SetServerRoot("");
    }
    std::filesystem::path ServerFile(const char* relative) const {
        return server_.Path() / relative;
    }

    test_support::TempFolder server_;
};

std::atomic<int> releaseCalls{0};
void CountingRelease(void* buffer) {
    ++releaseCalls;
    std::free(buffer);
}

HostFileContent NewContent(const char* text) {
    const size_t size = std::strlen(text);
    void* buffer = std::malloc(size);
    std::memcpy(buffer, text, size);
    return HostFileContent{buffer, size, CountingRelease};
}

TEST_F(OmniFileOperationsTest, CopySucceedsForClientResultsUpToTwo) {
    for (int result = 0; result <= 10; ++result) {
        omniclient_standin::FailNextRequests(static_cast<OmniClientResult>(result));
        EXPECT_EQ(OmniCopy("omniverse://h/a.usda", "omniverse://h/b.usda"), result <= 2) << result;
        omniclient_standin::ClearFaults();
    }
}

TEST_F(OmniFileOperationsTest, CopiesAndCreatesFoldersOnTheServer) {
    test_support::WriteTextFile(ServerFile("h/src.usda"), "#usda 1.0\n");
    EXPECT_TRUE(OmniCopy("omniverse://h/src.usda", "omniverse://h/copy.usda"));
    EXPECT_EQ(test_support::ReadTextFile(ServerFile("h/copy.usda")), "#usda 1.0\n");
    // An existing destination is refused, and so is a missing source.
    EXPECT_FALSE(OmniCopy("omniverse://h/src.usda", "omniverse://h/copy.usda"));
    EXPECT_FALSE(OmniCopy("omniverse://h/none.usda", "omniverse://h/other.usda"));

    EXPECT_TRUE(OmniCreateFolder("omniverse://h/Scenes"));
    EXPECT_TRUE(std::filesystem::is_directory(ServerFile("h/Scenes")));
    EXPECT_FALSE(OmniCreateFolder("omniverse://h/Scenes"));
}

TEST_F(OmniFileOperationsTest, RequestThatNeverCallsBackFails) {
    omniclient_standin::DropNextCallbacks();
    EXPECT_FALSE(OmniCreateFolder("omniverse://h/Dropped"));
    omniclient_standin::FailNextRequests(eOmniClientResult_OkNotYetFound);
    EXPECT_TRUE(OmniCreateFolder("omniverse://h/NotYetFound"));
}

TEST_F(OmniFileOperationsTest, WriteFileHandsCompleteBuffersToTheClient) {
    releaseCalls = 0;
    HostFileContent content = NewContent("payload");
    ASSERT_TRUE(OmniWriteFile("omniverse://h/data/blob.bin", &content));
    omniUsdLiveWaitForPendingUpdates();
    EXPECT_EQ(test_support::ReadTextFile(ServerFile("h/data/blob.bin")), "payload");
    EXPECT_EQ(releaseCalls.load(), 1);
}

TEST_F(OmniFileOperationsTest, IncompleteBuffersStayWithTheHost) {
    releaseCalls = 0;
    char bytes[4] = {'a', 'b', 'c', 'd'};
    const HostFileContent incomplete[] = {
        {bytes, 0, CountingRelease},
        {nullptr, 4, CountingRelease},
        {bytes, 4, nullptr},
    };
    for (const HostFileContent& content : incomplete) {
        EXPECT_FALSE(OmniWriteFile("omniverse://h/x.bin", &content));
    }
    omniUsdLiveWaitForPendingUpdates();
    EXPECT_EQ(releaseCalls.load(), 0);
    EXPECT_FALSE(std::filesystem::exists(ServerFile("h/x.bin")));
}

TEST(OmniFileOperationsNullTest, NullArgumentsAreRefused) {
    HostFileContent content{nullptr, 0, nullptr};
    EXPECT_FALSE(OmniCopy(nullptr, "omniverse://h/b"));
    EXPECT_FALSE(OmniCopy("omniverse://h/a", nullptr));
    EXPECT_FALSE(OmniCreateFolder(nullptr));
    EXPECT_FALSE(OmniWriteFile(nullptr, &content));
    EXPECT_FALSE(OmniWriteFile("omniverse://h/a", nullptr));
}

}  // namespace
