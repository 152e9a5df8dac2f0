#pragma once

// The Omniverse client interface the exporter calls. On this platform the "server" is a
// local folder (see standin.h); the calls, types and result codes keep the client's names.

#include <cstddef>
#include <cstdint>

extern "C" {

typedef uint64_t OmniClientRequestId;  // 0 names no request
typedef uint32_t OmniClientSubscriptionId;

// Results up to eOmniClientResult_OkNotYetFound are successes; everything above is an error.
typedef enum OmniClientResult {
    eOmniClientResult_Ok = 0,
    eOmniClientResult_OkLatest = 1,
    eOmniClientResult_OkNotYetFound = 2,
    eOmniClientResult_Error = 3,
    eOmniClientResult_ErrorConnection = 4,
    eOmniClientResult_ErrorNotSupported = 5,
    eOmniClientResult_ErrorAccessDenied = 6,
    eOmniClientResult_ErrorNotFound = 7,
    eOmniClientResult_ErrorBadVersion = 8,
    eOmniClientResult_ErrorAlreadyExists = 9,
    eOmniClientResult_ErrorBadRequest = 10,
} OmniClientResult;

typedef enum OmniClientConnectionStatus {
    eOmniClientConnectionStatus_Connecting = 0,
    eOmniClientConnectionStatus_Connected = 1,
    eOmniClientConnectionStatus_ConnectError = 2,
    eOmniClientConnectionStatus_Disconnected = 3,
} OmniClientConnectionStatus;

typedef enum OmniClientLogLevel {
    eOmniClientLogLevel_Debug = 0,
    eOmniClientLogLevel_Verbose = 1,
    eOmniClientLogLevel_Info = 2,
    eOmniClientLogLevel_Warning = 3,
    eOmniClientLogLevel_Error = 4,
} OmniClientLogLevel;

typedef enum OmniClientCopyBehavior {
    eOmniClientCopy_ErrorIfExists = 0,
    eOmniClientCopy_Overwrite = 1,
} OmniClientCopyBehavior;

// A memory buffer handed to the client with the function that releases it.
typedef struct OmniClientContent {
    void* buffer;
    uint64_t size;
    void (*free)(void* buffer);
} OmniClientContent;

// The parts of a URL; each is null when the URL does not have it (or has it empty).
typedef struct OmniClientUrl {
    const char* scheme;
    const char* user;
    const char* host;
    const char* port;
    const char* path;
    const char* query;
    const char* fragment;
} OmniClientUrl;

typedef void (*OmniClientLogCallback)(const char* threadName, const char* component,
                                      OmniClientLogLevel level, const char* message);
typedef void (*OmniClientConnectionStatusCallback)(void* userData, const char* url,
                                                   OmniClientConnectionStatus status);
typedef void (*OmniClientCopyCallback)(void* userData, OmniClientResult result);
typedef void (*OmniClientCreateFolderCallback)(void* userData, OmniClientResult result);
typedef void (*OmniClientWriteFileCallback)(void* userData, OmniClientResult result);

// False when the client refuses to start. Requests work without it as well.
bool omniClientInitialize(uint64_t version);
void omniClientSetLogCallback(OmniClientLogCallback callback);
// Messages below `level` are not passed to the log callback.
void omniClientSetLogLevel(OmniClientLogLevel level);
OmniClientSubscriptionId omniClientRegisterConnectionStatusCallback(
    void* userData, OmniClientConnectionStatusCallback callback);

void omniUsdLiveSetDefaultEnabled(bool enabled);
// Returns once every request made before the call has completed.
void omniUsdLiveWaitForPendingUpdates();

// Release with omniClientFreeUrl; null only when out of memory. A null URL has no parts.
OmniClientUrl* omniClientBreakUrl(const char* url);
void omniClientFreeUrl(OmniClientUrl* url);

// Lets the next request to the URL's server try to connect again after a failed attempt.
void omniClientReconnect(const char* url);

// Requests run, in order, on the client's worker thread, which also runs their callbacks
// (callbacks may be null). A bad or refused URL still makes a request, whose callback gets
// the error. omniClientWait returns once the request's callback has run; called from a
// callback it returns at once, as the worker cannot wait for itself.
OmniClientRequestId omniClientCopy(const char* srcUrl, const char* dstUrl, void* userData,
                                   OmniClientCopyCallback callback,
                                   OmniClientCopyBehavior behavior);
OmniClientRequestId omniClientCreateFolder(const char* url, void* userData,
                                           OmniClientCreateFolderCallback callback);
// The content record is copied; its buffer is released through content->free exactly once,
// after the write, whatever the write's result.
OmniClientRequestId omniClientWriteFile(const char* url, const OmniClientContent* content,
                                        void* userData, OmniClientWriteFileCallback callback);
void omniClientWait(OmniClientRequestId request);

// A fixed name for a result code ("eOmniClientResult_Ok", ...); "" for an unknown code.
const char* omniClientGetResultString(OmniClientResult result);

}  // extern "C"

// The host hands over this exact record.
static_assert(sizeof(OmniClientContent) == 24);
static_assert(offsetof(OmniClientContent, size) == 8);
static_assert(offsetof(OmniClientContent, free) == 16);
