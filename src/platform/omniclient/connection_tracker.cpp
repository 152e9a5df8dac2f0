#include "platform/omniclient/connection_tracker.h"

namespace omniclient_standin {

ConnectionTracker::Contact ConnectionTracker::Reach(const std::string& host) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = known_.find(host);
    if (known != known_.end()) {
        return {known->second == State::Connected, {}};
    }
    const bool reachable = unreachable_.count(host) == 0;
    known_.emplace(host, reachable ? State::Connected : State::Failed);
    return {reachable,
            {eOmniClientConnectionStatus_Connecting,
             reachable ? eOmniClientConnectionStatus_Connected
                       : eOmniClientConnectionStatus_ConnectError}};
}

void ConnectionTracker::Retry(const std::string& host) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = known_.find(host);
    if (known != known_.end() && known->second == State::Failed) {
        known_.erase(known);
    }
}

void ConnectionTracker::SetReachable(const std::string& host, bool reachable) {
    std::lock_guard<std::mutex> lock(mutex_);
    known_.erase(host);
    if (reachable) {
        unreachable_.erase(host);
    } else {
        unreachable_.insert(host);
    }
}

void ConnectionTracker::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    known_.clear();
    unreachable_.clear();
}

}  // namespace omniclient_standin
