/*
 * Runs copy, folder creation and file writing on Omniverse for the host, through the client
 * library. Copy and folder creation pass the address of a local flag as user data, wait for the
 * request, and read what the callback stored there. Writing only hands the buffer over. Null
 * arguments and exceptions become false, so no exception crosses the C interface.
 */
#include "api/omni_file_operations.h"

#include <cstdint>
#include <cstring>

#include "api/exports.h"
#include "module/omni_url.h"

namespace exporter {
namespace {

void StoreResult(void* userData, OmniClientResult result) {
    if (userData != nullptr) {
        *static_cast<uint32_t*>(userData) = IsOmniClientError(result) ? 1u : 0u;
    }
}

}  // namespace

void OnOmniCopyDone(void* userData, OmniClientResult result) { StoreResult(userData, result); }

void OnOmniCreateFolderDone(void* userData, OmniClientResult result) {
    StoreResult(userData, result);
}

}  // namespace exporter

using namespace exporter;

extern "C" bool OmniCopy(const char* sourceUrl, const char* destinationUrl) {
    try {
        if (sourceUrl == nullptr || destinationUrl == nullptr) {
            return false;
        }
        // Stays 1 when the request never calls back.
        uint32_t failed = 1;
        omniClientReconnect(sourceUrl);
        omniClientReconnect(destinationUrl);
        const OmniClientRequestId request = omniClientCopy(
            sourceUrl, destinationUrl, &failed, OnOmniCopyDone, eOmniClientCopy_ErrorIfExists);
        // The wait must stay ahead of the return: the callback writes to `failed`, which lives in
        // this stack frame.
        omniClientWait(request);
        return failed == 0;
    } catch (...) {
        return false;
    }
}

extern "C" bool OmniCreateFolder(const char* url) {
    try {
        if (url == nullptr) {
            return false;
        }
        uint32_t failed = 1;
        omniClientReconnect(url);
        const OmniClientRequestId request =
            omniClientCreateFolder(url, &failed, OnOmniCreateFolderDone);
        omniClientWait(request);
        return failed == 0;
    } catch (...) {
        return false;
    }
}

// True means that the request was handed to the client, not that the file was written.
extern "C" bool OmniWriteFile(const char* url, const HostFileContent* content) {
    try {
        if (url == nullptr || content == nullptr) {
            return false;
        }
        // An incomplete buffer stays with the host.
        if (content->buffer == nullptr || content->release == nullptr || content->size == 0) {
            return false;
        }
        OmniClientContent copy;
        static_assert(sizeof(copy) == sizeof(*content));
        // Copies the descriptor, not the bytes it points to. Both structs must keep the same field
        // layout; the assertion compares only their sizes.
        std::memcpy(&copy, content, sizeof(copy));
        // From here on the client owns the buffer and releases it; the result is not awaited.
        omniClientWriteFile(url, &copy, nullptr, nullptr);
        return true;
    } catch (...) {
        return false;
    }
}
