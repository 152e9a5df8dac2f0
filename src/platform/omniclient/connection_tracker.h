#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/omniclient/omni_client.h"

namespace omniclient_standin {

// Which servers the client has reached, and which ones tests made unreachable.
class ConnectionTracker {
  public:
    struct Contact {
        bool reachable = false;
        // What the connection-status callbacks are to hear, in order; empty once the
        // server's state is known.
        std::vector<OmniClientConnectionStatus> announce;
    };

    // The first contact with a server announces Connecting, then Connected or ConnectError;
    // later contacts announce nothing.
    Contact Reach(const std::string& host);
    // The next contact with `host` tries again, announcing anew, when the last one failed.
    void Retry(const std::string& host);
    // Also forgets what the last contact found, so the next one announces anew.
    void SetReachable(const std::string& host, bool reachable);
    void Clear();

  private:
    enum class State { Connected, Failed };

    std::mutex mutex_;
    std::map<std::string, State> known_;
    std::set<std::string> unreachable_;
};

}  // namespace omniclient_standin
