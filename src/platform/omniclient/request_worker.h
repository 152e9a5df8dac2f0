#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace omniclient_standin {

// The client's one worker thread: runs submitted tasks in order and lets callers wait for
// a task to have finished. The thread starts with the first task after construction or
// after Shutdown.
class RequestWorker {
  public:
    using Task = std::function<void()>;

    RequestWorker() = default;
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;
    ~RequestWorker();

    // The task's id, never 0.
    uint64_t Submit(Task task);
    // Returns once task `id` has finished; at once for an unknown id or on the worker
    // itself, which cannot wait for its own queue.
    void Wait(uint64_t id);
    // Returns once every task submitted before the call has finished.
    void WaitForSubmitted();
    // Runs what is queued, then joins the thread. Does nothing on the worker itself.
    void Shutdown();

    bool OnWorkerThread() const;

    static constexpr const char* kThreadName = "omniclient-worker";

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<std::pair<uint64_t, Task>> queue_;
    std::set<uint64_t> unfinished_;
    uint64_t lastId_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id workerId_;
};

}  // namespace omniclient_standin
