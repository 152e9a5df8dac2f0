#pragma once

#include <string>
#include <vector>

// The debugger output of the operating system. Here it goes to standard error, or to an
// in-memory list while a test captures it. A null text writes nothing. Thread-safe: each
// call is written whole, never interleaved with another.
void OutputDebugStringA(const char* text);

namespace debug_output {

// From now on every OutputDebugStringA call becomes one entry of the capture list instead
// of going to standard error. Starting again drops what was captured before.
void StartCapture();

// The entries captured since the last take, oldest first; the list is emptied.
std::vector<std::string> TakeCaptured();

// Back to standard error; what was captured and not taken is dropped.
void StopCapture();

}  // namespace debug_output
