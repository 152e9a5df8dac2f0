#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/omniclient/connection_tracker.h"
#include "platform/omniclient/fault_plan.h"
#include "platform/omniclient/omni_client.h"
#include "platform/omniclient/request_worker.h"
#include "platform/omniclient/server_location.h"
#include "platform/omniclient/standin.h"

namespace omniclient_standin {

// One client request as the worker runs it: locate and reach the servers of `urls`, do the
// work on their files, release what the request owns, log one line, call back.
struct ClientRequest {
    std::string description;  // the log line's text before the result
    std::vector<std::string> urls;
    std::function<OmniClientResult(const std::vector<ServerFile>& files)> work;
    std::function<void()> release;                   // runs once, whatever happened
    std::function<void(OmniClientResult)> callBack;  // may be empty
};

// The process's one client: its settings, callbacks, faults, connections and worker.
class ClientCore {
  public:
    static ClientCore& Get();

    bool Initialize(uint64_t version);
    void SetLogCallback(OmniClientLogCallback callback);
    void SetLogLevel(OmniClientLogLevel level);
    OmniClientSubscriptionId AddStatusCallback(void* userData,
                                               OmniClientConnectionStatusCallback callback);
    void SetLiveDefaultEnabled(bool enabled);
    void WaitForPendingUpdates();
    void Reconnect(const char* url);

    OmniClientRequestId Submit(ClientRequest request);
    void Wait(OmniClientRequestId id) { worker_.Wait(id); }

    // For work done on the caller's thread (layer storage): reaches the file's server,
    // announcing a first contact on the worker, and tells whether it answered.
    bool ReachFromCaller(const ServerFile& file);

    FaultPlan& Faults() { return faults_; }
    ConnectionTracker& Connections() { return connections_; }
    ClientObservation Observe() const;
    void Shutdown() { worker_.Shutdown(); }
    void Reset();

  private:
    ClientCore() = default;

    void Run(ClientRequest& request, const FaultPlan::RequestFault& fault);
    OmniClientResult LocateAndReach(const std::vector<std::string>& urls,
                                    std::vector<ServerFile>& files);
    void Announce(const std::string& serverUrl,
                  const std::vector<OmniClientConnectionStatus>& statuses);
    void Log(OmniClientLogLevel level, const std::string& message);

    struct StatusListener {
        void* userData;
        OmniClientConnectionStatusCallback callback;
    };
    struct Settings {
        OmniClientLogCallback logCallback = nullptr;
        OmniClientLogLevel logLevel = eOmniClientLogLevel_Info;
        std::vector<StatusListener> statusListeners;
        bool liveDefaultEnabled = false;
        ClientObservation observed;
    };

    mutable std::mutex mutex_;
    Settings settings_;
    FaultPlan faults_;
    ConnectionTracker connections_;
    // Last, so that it is destroyed, and its thread joined, before what its tasks use.
    RequestWorker worker_;
};

}  // namespace omniclient_standin
