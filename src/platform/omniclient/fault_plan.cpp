#include "platform/omniclient/fault_plan.h"

namespace omniclient_standin {

void FaultPlan::RefuseInitialize(bool refuse) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuseInitialize_ = refuse;
}

bool FaultPlan::InitializeRefused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return refuseInitialize_;
}

void FaultPlan::FailNextRequests(OmniClientResult result, int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < count; ++i) {
        failures_.push_back(result);
    }
}

void FaultPlan::DropNextCallbacks(int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (count > 0) {
        dropsLeft_ += count;
    }
}

FaultPlan::RequestFault FaultPlan::TakeForRequest() {
    std::lock_guard<std::mutex> lock(mutex_);
    RequestFault fault;
    if (!failures_.empty()) {
        fault.forcedResult = failures_.front();
        failures_.pop_front();
    }
    if (dropsLeft_ > 0) {
        --dropsLeft_;
        fault.dropCallback = true;
    }
    return fault;
}

void FaultPlan::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    refuseInitialize_ = false;
    failures_.clear();
    dropsLeft_ = 0;
}

}  // namespace omniclient_standin
