// The Omniverse client refusing, failing or dropping requests: the file operations report
// false (OmniWriteFile, which does not wait, still hands the buffer over exactly once) and
// an upload fails with 0x80000000, leaving the file already on the server as it was.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "api/exports.h"
#include "host/scene/sample_scene.h"
#include "platform/omniclient/standin.h"
#include "support/export_fixture.h"
#include "writer/omni_stage_writer.h"
#include "writer/status.h"

namespace {

namespace fs = std::filesystem;
namespace standin = omniclient_standin;

constexpr uint32_t kFailure = 0x80000000u;
// The same name is the host in the URLs and the folder below the server root, which is how Url and
// ServerFile reach one and the same file.
constexpr const char* kHost = "faulty";

// The static runs InitializeModule once per process, and later calls return that first result. The
// fixture's constructor drops the result, so each test asserts that it is 0 before it goes on.
uint32_t InitializeOnce() {
    static const uint32_t result = InitializeModule();
    return result;
}

class OmniverseFaultTest : public test_support::ExportFixture {
  protected:
    OmniverseFaultTest() {
        InitializeOnce();
        standin::SetServerRoot(server_.Path().string());
    }
    // Pending updates are waited for before the client shuts down, and the faults and server root
    // are reset last so that none carries over to the next test. The server folder itself goes
    // after this body, when the members are destroyed.
    ~OmniverseFaultTest() override {
        omniUsdLiveWaitForPendingUpdates();
        standin::Shutdown();
        standin::ClearFaults();
        standin::SetServerRoot("");
    }

    static std::string Url(const std::string& path) {
        return "omniverse://" + std::string(kHost) + "/" + path;
    }
    fs::path ServerFile(const std::string& path) const { return server_.Path() / kHost / path; }

    test_support::TempFolder server_;
};

// Global because the release callback gets nothing but the buffer, and atomic so that the count
// holds even if the callback runs on another thread.
std::atomic<int> releases{0};
void CountRelease(void* buffer) {
    ++releases;
    std::free(buffer);
}

// The buffer comes from malloc because CountRelease gives it back with free. The size leaves out
// the terminating zero, so "payload" is handed over as 7 bytes.
HostFileContent NewContent(const char* text) {
    const size_t size = std::strlen(text);
    void* buffer = std::malloc(size);
    std::memcpy(buffer, text, size);
    return HostFileContent{buffer, size, CountRelease};
}

struct RequestFault {
    const char* name;
    std::function<void()> induce;
    // The dropped callback comes after the work is done: the file is written all the same.
    bool writesFile;
};

// Each fault is a function, not a state set up once, so that a test can induce it afresh before
// every operation.
const RequestFault kRequestFaults[] = {
    {"AccessDenied", [] { standin::FailNextRequests(eOmniClientResult_ErrorAccessDenied); }, false},
    {"ConnectionError", [] { standin::FailNextRequests(eOmniClientResult_ErrorConnection); },
     false},
    {"DroppedCallback", [] { standin::DropNextCallbacks(); }, true},
    {"UnreachableServer", [] { standin::SetHostReachable(kHost, false); }, false},
};

class RequestFaultTest : public OmniverseFaultTest,
                         public testing::WithParamInterface<RequestFault> {};

TEST_P(RequestFaultTest, FileOperationsReportTheFault) {
    ASSERT_EQ(InitializeOnce(), 0u);
    test_support::WriteTextFile(ServerFile("source.usda"), "#usda 1.0\n");

    GetParam().induce();
    EXPECT_FALSE(OmniCopy(Url("source.usda").c_str(), Url("copy.usda").c_str()));
    // Clearing and inducing again gives the next operation the full fault, whatever the one before
    // it used up.
    standin::ClearFaults();
    GetParam().induce();
    EXPECT_FALSE(OmniCreateFolder(Url("Folder").c_str()));
    // With the dropped callback the call reports false although the folder exists, so a false
    // result alone does not mean that nothing was done.
    EXPECT_EQ(fs::is_directory(ServerFile("Folder")), GetParam().writesFile);

    standin::ClearFaults();
    GetParam().induce();
    // The counter outlives a test, so it starts again from zero for each fault.
    releases = 0;
    HostFileContent content = NewContent("payload");
    // Handed over without waiting: the client owns the buffer whatever becomes of the write.
    EXPECT_TRUE(OmniWriteFile(Url("blob.bin").c_str(), &content));
    // OmniWriteFile returns before the write is finished. The release count and the file are
    // looked at only after the pending updates and the shutdown, when the outcome is settled.
    omniUsdLiveWaitForPendingUpdates();
    standin::Shutdown();
    EXPECT_EQ(releases.load(), 1);
    EXPECT_EQ(fs::exists(ServerFile("blob.bin")), GetParam().writesFile);
    EXPECT_EQ(test_support::ReadTextFile(ServerFile("source.usda")), "#usda 1.0\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, RequestFaultTest, testing::ValuesIn(kRequestFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OmniverseFaultTest, UploadToAnUnreachableServerKeepsTheFileThere) {
    ASSERT_EQ(InitializeOnce(), 0u);
    const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    // The first upload must succeed, as it puts the file in place that the failed one has to leave
    // alone.
    ASSERT_EQ(Upload(scene, Url("scenes/hero.usda")), 0u);
    const std::string before = test_support::ReadTextFile(ServerFile("scenes/hero.usda"));

    standin::SetHostReachable(kHost, false);
    EXPECT_EQ(Upload(scene, Url("scenes/hero.usda")), kFailure);
    standin::ClearFaults();
    EXPECT_EQ(test_support::ReadTextFile(ServerFile("scenes/hero.usda")), before);
}

TEST_F(OmniverseFaultTest, UploadWhoseServerGoesAwayBeforeTheSaveFails) {
    ASSERT_EQ(InitializeOnce(), 0u);
    const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    exporter::OmniStageWriter writer;
    writer.options = options;
    ASSERT_EQ(writer.CreateStage(Url("scenes/hero.usda")), exporter::kStatusSuccess);
    const std::string created = test_support::ReadTextFile(ServerFile("scenes/hero.usda"));

    // The host goes away between CreateStage and Write, so the stage already exists on the server
    // and the failure has to come from Write. The text compared at the end is what CreateStage
    // left there, not a finished export.
    standin::SetHostReachable(kHost, false);
    EXPECT_EQ(writer.Write(scene.Scene()), exporter::kStatusFailure);
    standin::ClearFaults();
    EXPECT_EQ(test_support::ReadTextFile(ServerFile("scenes/hero.usda")), created);
}

}  // namespace
