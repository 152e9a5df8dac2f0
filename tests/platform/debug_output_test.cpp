/*
 * Checks how OutputDebugStringA output is collected and where it goes. Between StartCapture and
 * StopCapture the calls from all threads land in one shared list that TakeCaptured hands over;
 * outside a capture the text goes to standard error. Capture is process-wide state, so each test
 * ends the capture it starts.
 */
#include "platform/debug_output/debug_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(DebugOutput, CaptureKeepsEveryCallWholeAcrossThreads) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    debug_output::StartCapture();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                const std::string line = "thread " + std::to_string(t) + " line " +
                                         std::to_string(i) + std::string(40, '.') + "\n";
                OutputDebugStringA(line.c_str());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::vector<std::string> captured = debug_output::TakeCaptured();
    debug_output::StopCapture();

    std::vector<std::string> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLines; ++i) {
            expected.push_back("thread " + std::to_string(t) + " line " + std::to_string(i) +
                               std::string(40, '.') + "\n");
        }
    }
    // Threads interleave in any order, so both lists are sorted before comparing. A lost, doubled
    // or torn line still makes them differ.
    std::sort(captured.begin(), captured.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(captured, expected);
}

TEST(DebugOutput, GoesToStandardErrorAsIsWhenNotCapturing) {
    debug_output::StartCapture();
    OutputDebugStringA("dropped by StopCapture\n");
    debug_output::StopCapture();

    testing::internal::CaptureStderr();
    OutputDebugStringA("no newline added");
    // A null pointer must add nothing: the texts before and after it appear joined in the expected
    // output.
    OutputDebugStringA(nullptr);
    OutputDebugStringA("|second\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no newline added|second\n");

    // A fresh capture starts empty, although the earlier one was stopped without its line being
    // taken.
    debug_output::StartCapture();
    EXPECT_TRUE(debug_output::TakeCaptured().empty());
    debug_output::StopCapture();
}

}  // namespace
