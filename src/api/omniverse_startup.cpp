#include "api/omniverse_startup.h"

#include <array>
#include <mutex>
#include <string>

#include "module/module_state.h"
#include "platform/debug_output/debug_output.h"
#include "writer/status.h"

namespace exporter {
namespace {

constexpr std::array<const char*, 4> kConnectionStatusTexts = {
    "Attempting to connect",
    "Successfully connected",
    "Error trying to connect (will attempt reconnection)",
    "Disconnected (will attempt reconnection)",
};

const char* ConnectionStatusText(OmniClientConnectionStatus status) {
    const auto index = static_cast<uint32_t>(status);
    return index < kConnectionStatusTexts.size() ? kConnectionStatusTexts[index] : "";
}

// The client may hand over null texts; they are written as empty.
const char* TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

int32_t StartOmniverse() {
    omniClientSetLogCallback(OnOmniLog);
    omniClientSetLogLevel(eOmniClientLogLevel_Debug);
    if (!omniClientInitialize(kOmniClientVersion)) {
        return kStatusFailure;
    }
    // The subscription lasts as long as the process; nothing unsubscribes it.
    omniClientRegisterConnectionStatusCallback(nullptr, OnOmniConnectionStatus);
    omniUsdLiveSetDefaultEnabled(true);
    return kStatusSuccess;
}

void OnOmniLog(const char* threadName, const char* /*component*/, OmniClientLogLevel /*level*/,
               const char* message) {
    try {
        const std::lock_guard<std::mutex> lock(ModuleMutex());
        const std::string line =
            std::string(TextOrEmpty(threadName)) + ": " + TextOrEmpty(message) + "\n";
        OutputDebugStringA(line.c_str());
    } catch (...) {
        // A callback runs on the client's thread: nothing may escape into the client.
    }
}

void OnOmniConnectionStatus(void* /*userData*/, const char* url,
                            OmniClientConnectionStatus status) {
    try {
        {
            const std::lock_guard<std::mutex> lock(ModuleMutex());
            const std::string line = std::string("Connection Status: ") +
                                     ConnectionStatusText(status) + " [" + TextOrEmpty(url) + "]\n";
            OutputDebugStringA(line.c_str());
        }
        if (status == eOmniClientConnectionStatus_ConnectError) {
            // Reported only: the client keeps trying, and nothing exits.
            OutputDebugStringA("[ERROR] Failed connection, exiting.\n");
        }
    } catch (...) {
        // A callback runs on the client's thread: nothing may escape into the client.
    }
}

}  // namespace exporter
