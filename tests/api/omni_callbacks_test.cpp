#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/omniverse_startup.h"
#include "module/omni_url.h"
#include "platform/debug_output/debug_output.h"

namespace exporter {
namespace {

class DebugLines : public testing::Test {
  protected:
    DebugLines() { debug_output::StartCapture(); }
    ~DebugLines() override { debug_output::StopCapture(); }
    std::vector<std::string> Lines() { return debug_output::TakeCaptured(); }
};

TEST_F(DebugLines, ConnectionStatusWritesOneLinePerEvent) {
    struct Case {
        int status;
        const char* url;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, "omniverse://h/", {"Connection Status: Attempting to connect [omniverse://h/]\n"}},
        {1, "omniverse://h/", {"Connection Status: Successfully connected [omniverse://h/]\n"}},
        {2,
         "omni://h",
         {"Connection Status: Error trying to connect (will attempt reconnection) [omni://h]\n",
          "[ERROR] Failed connection, exiting.\n"}},
        {3,
         "omni://h",
         {"Connection Status: Disconnected (will attempt reconnection) [omni://h]\n"}},
        {5, "omni://h", {"Connection Status:  [omni://h]\n"}},
        {-1, nullptr, {"Connection Status:  []\n"}},
    };
    for (const Case& c : cases) {
        OnOmniConnectionStatus(nullptr, c.url, static_cast<OmniClientConnectionStatus>(c.status));
        EXPECT_EQ(Lines(), c.lines) << c.status;
    }
}

TEST_F(DebugLines, LogWritesThreadNameAndMessage) {
    OnOmniLog("worker", "client", eOmniClientLogLevel_Error, "copy failed");
    OnOmniLog(nullptr, nullptr, eOmniClientLogLevel_Debug, nullptr);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"worker: copy failed\n", ": \n"}));
}

TEST(OmniUrlTest, OnlyOmniverseSchemesWithHostAndPathQualify) {
    struct Case {
        const char* url;
        bool qualifies;
    };
    const Case cases[] = {
        {"omniverse://host/scene.usda", true}, {"omni://host/a/b.usd", true},
        {"omniverse://host", false},           {"omniverse:///scene.usda", false},
        {"http://host/scene.usda", false},     {"OMNIVERSE://host/scene.usda", false},
        {"/local/scene.usda", false},          {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOmniverseUrl(c.url), c.qualifies) << c.url;
    }
}

TEST(OmniUrlTest, ResultsAboveTwoAreErrors) {
    for (int result = 0; result <= 10; ++result) {
        EXPECT_EQ(IsOmniClientError(static_cast<OmniClientResult>(result)), result > 2) << result;
    }
}

}  // namespace
}  // namespace exporter
