/*
 * Checks what the client reports through its connection status and log callbacks. Both callbacks
 * write to one global recorder under its mutex, because they run on the client's thread while the
 * test reads from its own. The fixture empties the recorder and registers the callbacks before
 * each test. A test then sends requests, waits for them, and takes the recorded events out, so
 * that its next check sees only newer ones.
 */
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client_fixture.h"

namespace platform_test {
namespace {

// Callbacks are plain functions, so what they hear goes to one shared recorder.
struct Heard {
    std::mutex mutex;
    std::vector<std::pair<std::string, OmniClientConnectionStatus>> statuses;
    std::vector<std::string> logLines;  // "thread|component|level|message"
    // One entry per callback of either kind. The Take methods leave this list alone, so it covers
    // the whole test.
    std::vector<std::thread::id> threads;

    void Clear() {
        std::lock_guard<std::mutex> lock(mutex);
        statuses.clear();
        logLines.clear();
        threads.clear();
    }
};

Heard gHeard;

void OnStatus(void* userData, const char* url, OmniClientConnectionStatus status) {
    std::lock_guard<std::mutex> lock(gHeard.mutex);
    // The pointer given at registration must come back unchanged; the recorder itself is reached
    // through the global.
    EXPECT_EQ(userData, &gHeard);
    gHeard.statuses.emplace_back(url, status);
    gHeard.threads.push_back(std::this_thread::get_id());
}

void OnLog(const char* thread, const char* component, OmniClientLogLevel level,
           const char* message) {
    std::lock_guard<std::mutex> lock(gHeard.mutex);
    // The level goes in as a number, which is why the expected lines hold "2" or "4" and not a
    // level's name.
    gHeard.logLines.push_back(std::string(thread) + "|" + component + "|" + std::to_string(level) +
                              "|" + message);
    gHeard.threads.push_back(std::this_thread::get_id());
}

class CallbackTest : public ClientTest {
  protected:
    // The base set-up comes first because it resets the client; the callbacks are then registered
    // on that fresh client.
    void SetUp() override {
        ClientTest::SetUp();
        gHeard.Clear();
        omniClientRegisterConnectionStatusCallback(&gHeard, OnStatus);
        omniClientSetLogCallback(OnLog);
    }

    std::vector<std::pair<std::string, OmniClientConnectionStatus>> TakeStatuses() {
        std::lock_guard<std::mutex> lock(gHeard.mutex);
        // Moves the events out and leaves an empty list, all under the lock, so an event is
        // neither lost nor taken twice.
        return std::exchange(gHeard.statuses, {});
    }
    std::vector<std::string> TakeLogLines() {
        std::lock_guard<std::mutex> lock(gHeard.mutex);
        return std::exchange(gHeard.logLines, {});
    }
};

using Statuses = std::vector<std::pair<std::string, OmniClientConnectionStatus>>;

TEST_F(CallbackTest, FirstContactWithAServerAnnouncesTheConnection) {
    // Spelled "Down" here and "down" in the URLs below: host names have to match regardless of
    // case.
    omniclient_standin::SetHostReachable("Down", false);

    EXPECT_EQ(CreateFolderAndWait("omniverse://up/a"), eOmniClientResult_Ok);
    EXPECT_EQ(CreateFolderAndWait("omniverse://up/b"), eOmniClientResult_Ok);
    // Two requests give one Connecting and Connected pair, since only the first contact is
    // announced. The reported URL stops at the host, without the folder.
    EXPECT_EQ(TakeStatuses(),
              (Statuses{{"omniverse://up", eOmniClientConnectionStatus_Connecting},
                        {"omniverse://up", eOmniClientConnectionStatus_Connected}}));

    EXPECT_EQ(CreateFolderAndWait("omni://down/a"), eOmniClientResult_ErrorConnection);
    // The failure is remembered: this second request fails too, yet adds no statuses to the pair
    // from the first.
    EXPECT_EQ(CreateFolderAndWait("omni://down/b"), eOmniClientResult_ErrorConnection);
    EXPECT_FALSE(std::filesystem::exists(Local("down")));
    const Statuses failed{{"omni://down", eOmniClientConnectionStatus_Connecting},
                          {"omni://down", eOmniClientConnectionStatus_ConnectError}};
    EXPECT_EQ(TakeStatuses(), failed);

    // A reconnect tries the failed server again; one that answers is left alone.
    omniClientReconnect("omni://down/b");
    omniClientReconnect("omniverse://up/b");
    EXPECT_EQ(CreateFolderAndWait("omni://down/c"), eOmniClientResult_ErrorConnection);
    EXPECT_EQ(CreateFolderAndWait("omniverse://up/c"), eOmniClientResult_Ok);
    EXPECT_EQ(TakeStatuses(), failed);

    // Taken only after the last TakeStatuses call, which locks the same non-recursive mutex and
    // would block if this thread already held it.
    std::lock_guard<std::mutex> lock(gHeard.mutex);
    for (const std::thread::id thread : gHeard.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(CallbackTest, CopyToAnUnreachableServerFails) {
    // Written straight to disk, so the copy is the first request in this test.
    PutFile("up/a.txt", "a");
    omniclient_standin::SetHostReachable("down", false);
    Completion done;
    omniClientWait(omniClientCopy("omniverse://up/a.txt", "omniverse://down/a.txt", &done,
                                  Completion::Record, eOmniClientCopy_ErrorIfExists));
    EXPECT_EQ(done.result, eOmniClientResult_ErrorConnection);
    // Only the last status is compared, so whatever was announced earlier for the source server
    // does not matter.
    EXPECT_EQ(TakeStatuses().back(), std::make_pair(std::string("omniverse://down"),
                                                    eOmniClientConnectionStatus_ConnectError));
}

// Success is logged at level 2 and failure at level 4, so a threshold of Warning or Error hides
// the success line, while the failure line passes every level in the table.
struct LogLevelCase {
    OmniClientLogLevel level;
    bool successLogged;
};

void PrintTo(const LogLevelCase& c, std::ostream* out) { *out << "level " << c.level; }

// CallbackTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class LogLevelTest : public CallbackTest, public ::testing::WithParamInterface<LogLevelCase> {};

TEST_P(LogLevelTest, OneLinePerRequestAtOrAboveTheLevel) {
    omniClientSetLogLevel(GetParam().level);
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/new"), eOmniClientResult_Ok);
    // Creating the same folder again is the simplest way to get exactly one success and one
    // failure, in that order.
    EXPECT_EQ(CreateFolderAndWait("omniverse://h/new"), eOmniClientResult_ErrorAlreadyExists);

    std::vector<std::string> expected;
    if (GetParam().successLogged) {
        expected.push_back(
            "omniclient-worker|omniclient|2|create folder omniverse://h/new: "
            "eOmniClientResult_Ok");
    }
    expected.push_back(
        "omniclient-worker|omniclient|4|create folder omniverse://h/new: "
        "eOmniClientResult_ErrorAlreadyExists");
    EXPECT_EQ(TakeLogLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, LogLevelTest,
                         ::testing::Values(LogLevelCase{eOmniClientLogLevel_Debug, true},
                                           LogLevelCase{eOmniClientLogLevel_Info, true},
                                           LogLevelCase{eOmniClientLogLevel_Warning, false},
                                           LogLevelCase{eOmniClientLogLevel_Error, false}));

TEST_F(CallbackTest, ObservesTheModuleSetUp) {
    omniClientSetLogLevel(eOmniClientLogLevel_Debug);
    omniUsdLiveSetDefaultEnabled(true);
    const auto observed = omniclient_standin::Observe();
    EXPECT_TRUE(observed.logCallbackSet);
    EXPECT_EQ(observed.logLevel, eOmniClientLogLevel_Debug);
    // The one registration made in SetUp; those of earlier tests must not add to it.
    EXPECT_EQ(observed.statusCallbacksRegistered, 1);
    EXPECT_TRUE(observed.liveDefaultEnabled);
}

}  // namespace
}  // namespace platform_test
