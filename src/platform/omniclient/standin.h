#pragma once

// Controls of the local Omniverse client for tests: where its server folder is, which
// failures it should produce, and what the library asked of it.

#include <cstdint>
#include <string>

#include "platform/omniclient/omni_client.h"

namespace omniclient_standin {

// "omniverse://HOST/PATH" and "omni://HOST/PATH" live at ROOT/HOST/PATH. An empty path
// restores the default: $OMNI_STANDIN_ROOT, else "<current directory>/omniverse-server",
// taken when first needed and kept, so a later change of directory does not move it.
void SetServerRoot(const std::string& path);
std::string GetServerRoot();
// The local file an Omniverse URL names; empty when the client would refuse the URL.
std::string LocalPathOf(const std::string& url);

void RefuseInitialize(bool refuse = true);
// The next `count` requests do nothing and report `result`.
void FailNextRequests(OmniClientResult result, int count = 1);
// The next `count` requests do their work but never call back; waiting for them returns.
void DropNextCallbacks(int count = 1);
// A server that does not answer: its first contact announces Connecting then ConnectError,
// and requests to it fail with eOmniClientResult_ErrorConnection.
void SetHostReachable(const std::string& host, bool reachable);
// Forgets every fault, unreachable server and known connection.
void ClearFaults();
// Back to a fresh process: faults cleared, callbacks and log level forgotten, the worker
// joined, the server root back to its default, the observation zeroed.
void Reset();
// Runs the queued requests and joins the worker; the next request starts it again.
void Shutdown();

// What the library has asked of the client since start-up or Reset.
struct ClientObservation {
    int initializeCalls = 0;
    uint64_t lastInitializeVersion = 0;
    bool logCallbackSet = false;
    OmniClientLogLevel logLevel = eOmniClientLogLevel_Info;
    int statusCallbacksRegistered = 0;
    bool liveDefaultEnabled = false;
    int pendingUpdateWaits = 0;
};
ClientObservation Observe();

}  // namespace omniclient_standin
