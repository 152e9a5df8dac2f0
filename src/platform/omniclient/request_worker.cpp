#include "platform/omniclient/request_worker.h"

#include <utility>

namespace omniclient_standin {

RequestWorker::~RequestWorker() {
    // The process may end from inside a callback; the worker cannot join itself.
    if (OnWorkerThread()) {
        thread_.detach();
        return;
    }
    Shutdown();
}

uint64_t RequestWorker::Submit(Task task) {
    uint64_t id = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = ++lastId_;
        queue_.emplace_back(id, std::move(task));
        unfinished_.insert(id);
        // A worker that is shutting down still runs what is queued before it leaves, so
        // only a worker that has left (or never ran) needs starting.
        if (!running_) {
            running_ = true;
            stopping_ = false;
            thread_ = std::thread([this] { Run(); });
            workerId_ = thread_.get_id();
        }
    }
    queued_.notify_one();
    return id;
}

void RequestWorker::Wait(uint64_t id) {
    if (OnWorkerThread()) {
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return unfinished_.count(id) == 0; });
}

void RequestWorker::WaitForSubmitted() {
    if (OnWorkerThread()) {
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    const uint64_t lastId = lastId_;
    finished_.wait(lock, [&] { return unfinished_.empty() || *unfinished_.begin() > lastId; });
}

void RequestWorker::Shutdown() {
    if (OnWorkerThread()) {
        return;
    }
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        worker = std::move(thread_);
    }
    queued_.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

bool RequestWorker::OnWorkerThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ && std::this_thread::get_id() == workerId_;
}

void RequestWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            running_ = false;
            return;
        }
        auto [id, task] = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        try {
            task();
        } catch (...) {
            // A failing task must not take the worker, and every waiter, down with it.
        }
        lock.lock();
        unfinished_.erase(id);
        finished_.notify_all();
    }
}

}  // namespace omniclient_standin
