#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "platform/omniclient/omni_client.h"

namespace omniclient_standin {

// The failures tests ask the client for, handed out to requests as they are made.
class FaultPlan {
  public:
    struct RequestFault {
        // The request does no work and reports this result instead.
        std::optional<OmniClientResult> forcedResult;
        // The request does its work but never calls back.
        bool dropCallback = false;
    };

    void RefuseInitialize(bool refuse);
    bool InitializeRefused() const;
    void FailNextRequests(OmniClientResult result, int count);
    void DropNextCallbacks(int count);
    // The faults of the request being made now; each one is used up.
    RequestFault TakeForRequest();
    void Clear();

  private:
    mutable std::mutex mutex_;
    bool refuseInitialize_ = false;
    std::deque<OmniClientResult> failures_;
    int dropsLeft_ = 0;
};

}  // namespace omniclient_standin
