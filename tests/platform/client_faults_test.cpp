/*
 * Checks the faults that tests can inject into the client: refused initialisation, failing
 * requests, dropped callbacks and unreachable hosts. Each test arms a fault, sends requests and
 * looks at both the reported result and the files below the server root. Two further tests cover a
 * reset that clears armed faults and a shutdown with work still queued.
 */
#include <atomic>

#include "client_fixture.h"

namespace platform_test {
namespace {

using FaultTest = ClientTest;

constexpr uint64_t kClientVersion = 0x0001000D00000013ull;

TEST_F(FaultTest, InitializeCanBeRefused) {
    omniclient_standin::RefuseInitialize();
    EXPECT_FALSE(omniClientInitialize(kClientVersion));
    omniclient_standin::ClearFaults();
    EXPECT_TRUE(omniClientInitialize(kClientVersion));

    const auto observed = omniclient_standin::Observe();
    // The refused call counts too, and clearing the faults leaves the counter as it was.
    EXPECT_EQ(observed.initializeCalls, 2);
    EXPECT_EQ(observed.lastInitializeVersion, kClientVersion);
}

TEST_F(FaultTest, FailedRequestsDoNoWork) {
    // Each request uses up one failure, so with a count of 2 the third request succeeds.
    omniclient_standin::FailNextRequests(eOmniClientResult_ErrorAccessDenied, 2);
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/one"), eOmniClientResult_ErrorAccessDenied);
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/two"), eOmniClientResult_ErrorAccessDenied);
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/three"), eOmniClientResult_Ok);
    EXPECT_FALSE(std::filesystem::exists(Local("h/one")));
    EXPECT_FALSE(std::filesystem::exists(Local("h/two")));
    EXPECT_TRUE(std::filesystem::is_directory(Local("h/three")));
}

// Atomic because the release function may run on the client's thread while the test reads the
// count here.
std::atomic<int> gReleases{0};
void CountRelease(void*) { ++gReleases; }

TEST_F(FaultTest, FailedWriteStillReleasesItsBuffer) {
    gReleases = 0;
    static char text[] = "data";
    const OmniClientContent content{text, 4, CountRelease};
    omniclient_standin::FailNextRequests(eOmniClientResult_ErrorConnection);
    Completion done;
    omniClientWait(omniClientWriteFile("omniverse://h/a.txt", &content, &done, Completion::Record));
    EXPECT_EQ(done.result, eOmniClientResult_ErrorConnection);
    EXPECT_EQ(gReleases, 1);
    EXPECT_FALSE(std::filesystem::exists(Local("h/a.txt")));
}

TEST_F(FaultTest, DroppedCallbackNeverRunsAndWaitStillReturns) {
    omniclient_standin::DropNextCallbacks();
    Completion dropped;
    omniClientWait(omniClientCreateFolder("omniverse://h/dropped", &dropped, Completion::Record));
    // Requests run in order: once a later one has called back, the dropped one is over.
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/later"), eOmniClientResult_Ok);
    EXPECT_EQ(dropped.calls, 0);
    EXPECT_TRUE(std::filesystem::is_directory(Local("h/dropped")));
}

TEST_F(FaultTest, ResetForgetsEveryFault) {
    omniclient_standin::RefuseInitialize();
    // Counts above one make sure that a leftover fault would still hit the single request below.
    omniclient_standin::FailNextRequests(eOmniClientResult_Error, 3);
    omniclient_standin::DropNextCallbacks(3);
    omniclient_standin::SetHostReachable("h", false);
    omniclient_standin::Reset();
    // Set again after the reset, just as the fixture does it.
    omniclient_standin::SetServerRoot(root_.string());
    EXPECT_TRUE(omniClientInitialize(kClientVersion));
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/ok"), eOmniClientResult_Ok);
}

TEST_F(FaultTest, ShutdownRunsQueuedRequestsAndTheClientStartsAgain) {
    static char text[] = "x";
    const OmniClientContent content{text, 1, nullptr};
    // Nobody waits for this write, so only Shutdown can guarantee that the file exists at the next
    // check.
    omniClientWriteFile("omniverse://h/queued.txt", &content, nullptr, nullptr);
    omniclient_standin::Shutdown();
    EXPECT_TRUE(std::filesystem::exists(Local("h/queued.txt")));
    // No call to omniClientInitialize is needed in between.
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/after"), eOmniClientResult_Ok);
}

}  // namespace
}  // namespace platform_test
