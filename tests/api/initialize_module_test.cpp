#include <gtest/gtest.h>

#include "api/exports.h"
#include "api/omniverse_startup.h"
#include "module_setup.h"
#include "platform/omniclient/standin.h"
#include "writer/status.h"

namespace {

TEST(InitializeModuleTest, RegistersPluginsAndStartsClientOnce) {
    ASSERT_EQ(api_test::FirstInitializeResult(), 0u);
    const omniclient_standin::ClientObservation started = omniclient_standin::Observe();
    EXPECT_EQ(started.lastInitializeVersion, 0x0001000D00000013ull);
    EXPECT_TRUE(started.logCallbackSet);
    EXPECT_EQ(started.logLevel, eOmniClientLogLevel_Debug);
    EXPECT_GE(started.statusCallbacksRegistered, 1);
    EXPECT_TRUE(started.liveDefaultEnabled);

    // The plug-ins are registered already, so the second call registers none and fails
    // without touching the client.
    EXPECT_EQ(InitializeModule(), 0x80000000u);
    const omniclient_standin::ClientObservation after = omniclient_standin::Observe();
    EXPECT_EQ(after.initializeCalls, started.initializeCalls);
    EXPECT_EQ(after.statusCallbacksRegistered, started.statusCallbacksRegistered);
}

TEST(InitializeModuleTest, RefusedClientIsNotSubscribedTo) {
    ASSERT_EQ(api_test::FirstInitializeResult(), 0u);
    const omniclient_standin::ClientObservation before = omniclient_standin::Observe();
    omniclient_standin::RefuseInitialize();
    EXPECT_EQ(exporter::StartOmniverse(), exporter::kStatusFailure);
    omniclient_standin::ClearFaults();
    const omniclient_standin::ClientObservation after = omniclient_standin::Observe();
    EXPECT_EQ(after.initializeCalls, before.initializeCalls + 1);
    EXPECT_EQ(after.statusCallbacksRegistered, before.statusCallbacksRegistered);
}

}  // namespace
