/*
 * Holds the client's process-wide state and runs its requests. Submit attaches a fault from the
 * fault plan and queues the request on the worker, where Run locates the files, does the work,
 * releases the content, logs and finally calls back. Settings and counters are guarded by one
 * mutex, which is let go before any callback or wait, because both can lead back into this class.
 */
#include "platform/omniclient/client_core.h"

namespace omniclient_standin {

namespace {

constexpr const char* kLogComponent = "omniclient";

// Results 0, 1 and 2 pass; the unsigned cast makes a negative value an error too.
bool IsError(OmniClientResult result) { return static_cast<unsigned>(result) > 2; }

}  // namespace

ClientCore& ClientCore::Get() {
    static ClientCore core;
    return core;
}

bool ClientCore::Initialize(uint64_t version) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++settings_.observed.initializeCalls;
        settings_.observed.lastInitializeVersion = version;
    }
    // Asked after the lock is gone; the call is counted even when it is refused.
    return !faults_.InitializeRefused();
}

void ClientCore::SetLogCallback(OmniClientLogCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_.logCallback = callback;
    settings_.observed.logCallbackSet = callback != nullptr;
}

void ClientCore::SetLogLevel(OmniClientLogLevel level) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_.logLevel = level;
    settings_.observed.logLevel = level;
}

OmniClientSubscriptionId ClientCore::AddStatusCallback(
    void* userData, OmniClientConnectionStatusCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A null callback is not listed, which lets Announce call every listener without a test, but
    // it still uses up an id: null first and a real one second gives ids 1 and 2.
    if (callback != nullptr) {
        settings_.statusListeners.push_back({userData, callback});
    }
    return static_cast<OmniClientSubscriptionId>(++settings_.observed.statusCallbacksRegistered);
}

void ClientCore::SetLiveDefaultEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_.liveDefaultEnabled = enabled;
    settings_.observed.liveDefaultEnabled = enabled;
}

void ClientCore::WaitForPendingUpdates() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++settings_.observed.pendingUpdateWaits;
    }
    // Waiting with mutex_ held would deadlock, since requests on the worker take it in Log and
    // Announce.
    worker_.WaitForSubmitted();
}

void ClientCore::Reconnect(const char* url) {
    ServerFile file;
    // A URL that can't be located is silently ignored, as this call has no way to report a result.
    if (LocateServerFile(url ? url : "", file) == eOmniClientResult_Ok) {
        connections_.Retry(file.host);
    }
}

OmniClientRequestId ClientCore::Submit(ClientRequest request) {
    // Taken at submission, not when the request runs, so faults are matched to requests in the
    // order of the Submit calls.
    const FaultPlan::RequestFault fault = faults_.TakeForRequest();
    return worker_.Submit(
        [this, request = std::move(request), fault]() mutable { Run(request, fault); });
}

bool ClientCore::ReachFromCaller(const ServerFile& file) {
    ConnectionTracker::Contact contact = connections_.Reach(file.host);
    if (!contact.announce.empty()) {
        // Listeners are called from the worker, not from the caller's thread, so the status may
        // arrive after this method has returned. The values are copied into the task because the
        // file belongs to the caller.
        worker_.Submit([this, serverUrl = file.serverUrl, statuses = contact.announce] {
            Announce(serverUrl, statuses);
        });
    }
    return contact.reachable;
}

ClientObservation ClientCore::Observe() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return settings_.observed;
}

void ClientCore::Reset() {
    // The worker is shut down before the state it uses is cleared, and without mutex_ held, which
    // a running request may need.
    worker_.Shutdown();
    faults_.Clear();
    connections_.Clear();
    SetServerRootPath("");
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = Settings{};
}

void ClientCore::Run(ClientRequest& request, const FaultPlan::RequestFault& fault) {
    OmniClientResult result = eOmniClientResult_Error;
    // A forced result replaces the locating and the work, but the release, the log line and the
    // callback below still follow.
    if (fault.forcedResult) {
        result = *fault.forcedResult;
    } else {
        try {
            std::vector<ServerFile> files;
            result = LocateAndReach(request.urls, files);
            if (result == eOmniClientResult_Ok) {
                result = request.work(files);
            }
        } catch (...) {
            result = eOmniClientResult_Error;
        }
    }
    // Outside the try block and on every path, so a write's buffer is freed whether the work
    // succeeded, failed or threw. It precedes the callback, so the caller learns the result when
    // the buffer is already gone.
    if (request.release) {
        request.release();
    }
    const bool error = IsError(result);
    Log(error ? eOmniClientLogLevel_Error : eOmniClientLogLevel_Info,
        request.description + ": " + omniClientGetResultString(result) +
            (fault.dropCallback ? " (callback dropped)" : ""));
    // A dropped callback is still logged and its content still released; only the caller hears
    // nothing.
    if (request.callBack && !fault.dropCallback) {
        request.callBack(result);
    }
}

OmniClientResult ClientCore::LocateAndReach(const std::vector<std::string>& urls,
                                            std::vector<ServerFile>& files) {
    for (const std::string& url : urls) {
        ServerFile file;
        if (const OmniClientResult located = LocateServerFile(url, file);
            located != eOmniClientResult_Ok) {
            return located;
        }
        const ConnectionTracker::Contact contact = connections_.Reach(file.host);
        // Announced before the reachable test, so listeners also hear about a connection that
        // failed. The first URL that fails ends the loop, and the ones after it are not contacted.
        Announce(file.serverUrl, contact.announce);
        if (!contact.reachable) {
            return eOmniClientResult_ErrorConnection;
        }
        files.push_back(std::move(file));
    }
    return eOmniClientResult_Ok;
}

void ClientCore::Announce(const std::string& serverUrl,
                          const std::vector<OmniClientConnectionStatus>& statuses) {
    if (statuses.empty()) {
        return;
    }
    // Works on a copy so that a listener may call back into the client, even to register another,
    // without deadlock or a changed list under the loop. One added meanwhile first hears the next
    // announcement.
    std::vector<StatusListener> listeners;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        listeners = settings_.statusListeners;
    }
    for (const OmniClientConnectionStatus status : statuses) {
        for (const StatusListener& listener : listeners) {
            listener.callback(listener.userData, serverUrl.c_str(), status);
        }
    }
}

void ClientCore::Log(OmniClientLogLevel level, const std::string& message) {
    OmniClientLogCallback callback = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Messages below the set level stop here; one at exactly that level passes.
        if (level < settings_.logLevel) {
            return;
        }
        callback = settings_.logCallback;
    }
    if (callback != nullptr) {
        callback(RequestWorker::kThreadName, kLogComponent, level, message.c_str());
    }
}

}  // namespace omniclient_standin
