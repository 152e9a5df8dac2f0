/*
 * Checks copy, folder creation and file write requests from submission to their effect on disk.
 * Most tests are driven by tables: a case prepares files below the server root, submits a request
 * with a Completion, waits, and then compares the result and the files. URLs map to "host/path"
 * below that root, and those that climb out of it must be refused. Write tests also follow the
 * buffer, which the client gives back through a release function.
 */
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>

#include "client_fixture.h"

namespace platform_test {
namespace {

class RequestTest : public ClientTest {};

// Every kind of request calls back on the client's thread before omniClientWait returns.
struct RequestKind {
    const char* name;
    // Starts the request with the given Completion as user data and returns the id to wait for.
    std::function<OmniClientRequestId(Completion*)> submit;
};

// For static buffers, which must not be freed.
void NoRelease(void*) {}

const RequestKind kRequestKinds[] = {
    {"copy",
     [](Completion* done) {
         return omniClientCopy("omniverse://h/a.txt", "omniverse://h/b.txt", done,
                               Completion::Record, eOmniClientCopy_ErrorIfExists);
     }},
    {"create_folder",
     [](Completion* done) {
         return omniClientCreateFolder("omniverse://h/folder", done, Completion::Record);
     }},
    {"write_file",
     [](Completion* done) {
         // Static because the lambda returns before the test waits, when the client's thread may
         // still have to read the bytes.
         static char text[] = "abc";
         const OmniClientContent content{text, 3, NoRelease};
         return omniClientWriteFile("omniverse://h/c.txt", &content, done, Completion::Record);
     }},
};

void PrintTo(const RequestKind& c, std::ostream* out) { *out << c.name; }

class RequestKindTest : public ClientTest, public ::testing::WithParamInterface<RequestKind> {};

TEST_P(RequestKindTest, CallsBackOnTheClientThreadBeforeWaitReturns) {
    // Source for the copy case; the other kinds do not use it.
    PutFile("h/a.txt", "source");
    Completion done;
    omniClientWait(GetParam().submit(&done));
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.result, eOmniClientResult_Ok);
    EXPECT_NE(done.thread, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RequestKindTest, ::testing::ValuesIn(kRequestKinds),
                         [](const auto& info) { return std::string(info.param.name); });

struct CopyCase {
    const char* name;
    bool sourceExists;
    bool destinationExists;
    OmniClientCopyBehavior behavior;
    OmniClientResult expected;
    const char* destinationAfter;  // null: no destination file
};

// The text tells who wrote the destination last: "old" means that the copy left it alone, "source"
// that it went through. With ErrorIfExists an existing file is reported and kept; with Overwrite
// it is replaced and the result is Ok.
const CopyCase kCopyCases[] = {
    {"new_destination", true, false, eOmniClientCopy_ErrorIfExists, eOmniClientResult_Ok, "source"},
    {"existing_destination_kept", true, true, eOmniClientCopy_ErrorIfExists,
     eOmniClientResult_ErrorAlreadyExists, "old"},
    {"existing_destination_overwritten", true, true, eOmniClientCopy_Overwrite,
     eOmniClientResult_Ok, "source"},
    {"missing_source", false, false, eOmniClientCopy_ErrorIfExists, eOmniClientResult_ErrorNotFound,
     nullptr},
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class CopyTest : public ClientTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyTest, ResultAndDestination) {
    const CopyCase& c = GetParam();
    if (c.sourceExists) {
        PutFile("h/src.txt", "source");
    }
    // Without this file the folder other/sub does not exist either, so the new_destination case
    // also needs the copy to create it.
    if (c.destinationExists) {
        PutFile("other/sub/dst.txt", "old");
    }
    Completion done;
    // Source and destination differ in host and in scheme, yet both are folders below the same
    // server root.
    omniClientWait(omniClientCopy("omniverse://h/src.txt", "omni://other/sub/dst.txt", &done,
                                  Completion::Record, c.behavior));
    EXPECT_EQ(done.result, c.expected);
    if (c.destinationAfter != nullptr) {
        EXPECT_EQ(ReadFile(Local("other/sub/dst.txt")), c.destinationAfter);
    } else {
        EXPECT_FALSE(std::filesystem::exists(Local("other/sub/dst.txt")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestTest, CopiesWholeFoldersButNotIntoThemselves) {
    PutFile("h/tree/a.txt", "a");
    PutFile("h/tree/sub/b.txt", "b");
    Completion copied;
    omniClientWait(omniClientCopy("omniverse://h/tree", "omniverse://h/copy", &copied,
                                  Completion::Record, eOmniClientCopy_ErrorIfExists));
    EXPECT_EQ(copied.result, eOmniClientResult_Ok);
    EXPECT_EQ(ReadFile(Local("h/copy/sub/b.txt")), "b");

    Completion intoItself;
    // The destination lies inside the source folder, so the copy would keep meeting its own
    // output. Overwrite is passed, yet the request is still refused and leaves nothing behind.
    omniClientWait(omniClientCopy("omniverse://h/tree", "omniverse://h/tree/sub/tree", &intoItself,
                                  Completion::Record, eOmniClientCopy_Overwrite));
    EXPECT_EQ(intoItself.result, eOmniClientResult_ErrorBadRequest);
    EXPECT_FALSE(std::filesystem::exists(Local("h/tree/sub/tree")));
}

TEST_F(RequestTest, CreateFolderRefusesAnExistingFolder) {
    // Neither h nor h/a exists yet; one request has to create the whole chain.
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/a/b"), eOmniClientResult_Ok);
    EXPECT_TRUE(std::filesystem::is_directory(Local("h/a/b")));
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/a/b"), eOmniClientResult_ErrorAlreadyExists);
}

// The write hands its buffer to the client: released once, on the client's thread, after
// the write, whether or not the write worked.
struct ReleaseLog {
    // Fields other than this counter are plain, so the test reads them only after omniClientWait.
    std::atomic<int> calls{0};
    std::thread::id thread;
    bool fileWritten = false;
    std::filesystem::path file;
    void* buffer = nullptr;
};

// The release function receives nothing but the buffer, so the log has to be reached through a
// global. It must be set before the write is submitted.
ReleaseLog* gReleaseLog = nullptr;

void RecordRelease(void* buffer) {
    ++gReleaseLog->calls;
    gReleaseLog->thread = std::this_thread::get_id();
    // Looks at the disk at the moment of release: the file must already hold all 5 bytes of
    // "hello", which shows that the buffer is not given back early.
    gReleaseLog->fileWritten = std::filesystem::is_regular_file(gReleaseLog->file) &&
                               std::filesystem::file_size(gReleaseLog->file) == 5;
    gReleaseLog->buffer = buffer;
    // Pairs with the malloc in the test, so the test must not free the buffer itself.
    std::free(buffer);
}

struct WriteCase {
    const char* name;
    const char* url;
    const char* blockingFile;  // a file put where the write needs a folder
    OmniClientResult expected;
};

// Only the first case succeeds, and it needs h/deep/er to be created. In the second, h/deep is a
// regular file, so no folder can be made there. The escape case starts in server/h, and its two
// ".." steps lead past the server root to the sandbox. The last one has a scheme that the client
// does not serve.
const WriteCase kWriteCases[] = {
    {"new_folders", "omniverse://h/deep/er/file.bin", nullptr, eOmniClientResult_Ok},
    {"folder_is_a_file", "omniverse://h/deep/file.bin", "h/deep", eOmniClientResult_Error},
    {"escape", "omniverse://h/../../file.bin", nullptr, eOmniClientResult_ErrorAccessDenied},
    {"foreign_scheme", "https://h/file.bin", nullptr, eOmniClientResult_ErrorNotSupported},
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WriteTest : public ClientTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteTest, ReleasesTheBufferOnceAfterTheWrite) {
    const WriteCase& c = GetParam();
    if (c.blockingFile != nullptr) {
        PutFile(c.blockingFile, "x");
    }
    ReleaseLog log;
    log.file = omniclient_standin::LocalPathOf(c.url);
    gReleaseLog = &log;
    void* buffer = std::malloc(5);
    std::memcpy(buffer, "hello", 5);
    const OmniClientContent content{buffer, 5, RecordRelease};

    Completion done;
    omniClientWait(omniClientWriteFile(c.url, &content, &done, Completion::Record));

    EXPECT_EQ(done.result, c.expected);
    // Holds for the failing cases too: exactly one release, since none would leak the buffer and a
    // second would free it twice.
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.buffer, buffer);
    EXPECT_NE(log.thread, std::this_thread::get_id());
    EXPECT_EQ(log.fileWritten, c.expected == eOmniClientResult_Ok);
    if (c.expected == eOmniClientResult_Ok) {
        EXPECT_EQ(ReadFile(log.file), "hello");
    }
    // This is where the escape case would land if its ".." steps were followed.
    EXPECT_FALSE(std::filesystem::exists(sandbox_ / "file.bin"));
    // The log is a local of this test, so the global must not keep pointing to it.
    gReleaseLog = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestTest, WriteWithoutContentFailsAndStillCallsBack) {
    Completion done;
    // With no content there is no buffer to release; only the completion callback is expected.
    omniClientWait(omniClientWriteFile("omniverse://h/x.bin", nullptr, &done, Completion::Record));
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.result, eOmniClientResult_ErrorBadRequest);
    EXPECT_FALSE(std::filesystem::exists(Local("h/x.bin")));
}

// Requests that would reach outside the server folder are refused before any work.
class EscapeTest : public ClientTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EscapeTest, RequestsAreRefused) {
    PutFile("h/inside.txt", "inside");
    // The target folder exists, so a request that got through would succeed and leave something in
    // it for the last check to find.
    std::filesystem::create_directories(sandbox_ / "outside");
    const std::string url = GetParam();
    EXPECT_EQ(CreateFolderAndWait(url + "/made"), eOmniClientResult_ErrorAccessDenied);

    Completion copied;
    // The temporary string lives until the end of the full statement, and so until the wait has
    // returned.
    omniClientWait(omniClientCopy("omniverse://h/inside.txt", (url + "/copy.txt").c_str(), &copied,
                                  Completion::Record, eOmniClientCopy_Overwrite));
    EXPECT_EQ(copied.result, eOmniClientResult_ErrorAccessDenied);

    EXPECT_TRUE(std::filesystem::is_empty(sandbox_ / "outside"));
}

// Each URL resolves to the "outside" folder next to the server root. For "h/a/../../../outside"
// the path goes down two folders and up three, one level above the root. Backslashes must count as
// separators, and a "." step must not be counted as a folder that a later ".." can cancel.
INSTANTIATE_TEST_SUITE_P(Urls, EscapeTest,
                         ::testing::Values("omniverse://h/../../outside",
                                           "omniverse://h/a/../../../outside",
                                           "omni://h/..\\..\\outside",
                                           "omniverse://h/./../../outside"));

TEST_F(RequestTest, PendingUpdatesWaitCoversQueuedWrites) {
    static char text[] = "queued";
    const OmniClientContent content{text, 6, NoRelease};
    for (int i = 0; i < 20; ++i) {
        const std::string url = "omniverse://h/q/" + std::to_string(i) + ".txt";
        // Submitted without a callback, and the id is dropped, so no write can be waited for on
        // its own.
        omniClientWriteFile(url.c_str(), &content, nullptr, nullptr);
    }
    // This one call has to cover all 20 writes; a file still missing would read as an empty string
    // below.
    omniUsdLiveWaitForPendingUpdates();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ReadFile(Local("h/q/" + std::to_string(i) + ".txt")), "queued") << i;
    }
}

}  // namespace
}  // namespace platform_test
