#pragma once

#include <cstdint>

#include "platform/omniclient/omni_client.h"

namespace exporter {

// The client interface version the library is built against.
inline constexpr uint64_t kOmniClientVersion = 0x0001000D00000013ull;

// Installs the log callback, initialises the client, subscribes to connection status and
// turns live layers on; kStatusFailure when the client refuses to start.
int32_t StartOmniverse();

// The client's callbacks: each event becomes one line of debugger output.
void OnOmniLog(const char* threadName, const char* component, OmniClientLogLevel level,
               const char* message);
void OnOmniConnectionStatus(void* userData, const char* url, OmniClientConnectionStatus status);

}  // namespace exporter
