/*
 * Sends each debug text to one of two places, standard error or a capture list, depending on a
 * flag. The flag and the list share one mutex, so a text never lands between a change of mode and
 * the clearing of the list.
 */
#include "platform/debug_output/debug_output.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

struct DebugSink {
    std::mutex mutex;
    bool capturing = false;
    std::vector<std::string> captured;
};

// Never destroyed: the client's worker may still log while the process exits.
DebugSink& Sink() {
    static DebugSink* sink = new DebugSink;
    return *sink;
}

}  // namespace

void OutputDebugStringA(const char* text) {
    if (text == nullptr) {
        return;
    }
    DebugSink& sink = Sink();
    std::lock_guard<std::mutex> lock(sink.mutex);
    if (sink.capturing) {
        sink.captured.emplace_back(text);
        return;
    }
    // Written and flushed under the lock, which keeps texts from different threads whole and in
    // order.
    std::fwrite(text, 1, std::strlen(text), stderr);
    std::fflush(stderr);
}

namespace debug_output {

void StartCapture() {
    DebugSink& sink = Sink();
    std::lock_guard<std::mutex> lock(sink.mutex);
    sink.capturing = true;
    sink.captured.clear();
}

std::vector<std::string> TakeCaptured() {
    DebugSink& sink = Sink();
    std::lock_guard<std::mutex> lock(sink.mutex);
    // Leaves an empty list behind and capturing still on.
    return std::exchange(sink.captured, {});
}

void StopCapture() {
    DebugSink& sink = Sink();
    std::lock_guard<std::mutex> lock(sink.mutex);
    sink.capturing = false;
    sink.captured.clear();
}

}  // namespace debug_output
