// The client's functions. Each one keeps every error inside: a bad URL or a failing file
// system becomes a result code, never an exception in the caller.

#include <string>
#include <utility>

#include "platform/omniclient/client_core.h"
#include "platform/omniclient/file_operations.h"
#include "platform/omniclient/omni_client.h"

using omniclient_standin::ClientCore;
using omniclient_standin::ClientRequest;
using omniclient_standin::ServerFile;

namespace {

// A std::string can't be built from a null pointer, so null arguments become empty URLs and are
// judged later, when the request runs.
std::string Text(const char* text) { return text ? text : ""; }

// Adapts a C callback and its userData to the one signature the worker uses. userData is kept as a
// bare pointer, so it must stay valid until the callback has run.
template <typename Callback>
std::function<void(OmniClientResult)> BindCallback(Callback callback, void* userData) {
    // The empty function matters: ClientCore::Run tests it before calling, whereas a wrapped null
    // pointer would look callable.
    if (callback == nullptr) {
        return {};
    }
    return [callback, userData](OmniClientResult result) { callback(userData, result); };
}

}  // namespace

bool omniClientInitialize(uint64_t version) { return ClientCore::Get().Initialize(version); }

void omniClientSetLogCallback(OmniClientLogCallback callback) {
    ClientCore::Get().SetLogCallback(callback);
}

void omniClientSetLogLevel(OmniClientLogLevel level) { ClientCore::Get().SetLogLevel(level); }

OmniClientSubscriptionId omniClientRegisterConnectionStatusCallback(
    void* userData, OmniClientConnectionStatusCallback callback) {
    try {
        return ClientCore::Get().AddStatusCallback(userData, callback);
    } catch (...) {
        // Ids given by AddStatusCallback start at 1, so 0 can stand for failure.
        return 0;
    }
}

void omniUsdLiveSetDefaultEnabled(bool enabled) {
    ClientCore::Get().SetLiveDefaultEnabled(enabled);
}

void omniUsdLiveWaitForPendingUpdates() { ClientCore::Get().WaitForPendingUpdates(); }

void omniClientReconnect(const char* url) {
    try {
        ClientCore::Get().Reconnect(url);
    } catch (...) {
    }
}

OmniClientRequestId omniClientCopy(const char* srcUrl, const char* dstUrl, void* userData,
                                   OmniClientCopyCallback callback,
                                   OmniClientCopyBehavior behavior) {
    try {
        ClientRequest request;
        request.description = "copy " + Text(srcUrl) + " to " + Text(dstUrl);
        request.urls = {Text(srcUrl), Text(dstUrl)};
        // Runs later on the worker, hence the behavior captured by value. The files arrive in the
        // order of request.urls, source then destination, and the work is run only when both were
        // located and reached, so the two indices exist.
        request.work = [behavior](const std::vector<ServerFile>& files) {
            return omniclient_standin::CopyEntry(files[0].localPath, files[1].localPath, behavior);
        };
        request.callBack = BindCallback(callback, userData);
        return ClientCore::Get().Submit(std::move(request));
    } catch (...) {
        return 0;
    }
}

OmniClientRequestId omniClientCreateFolder(const char* url, void* userData,
                                           OmniClientCreateFolderCallback callback) {
    try {
        ClientRequest request;
        request.description = "create folder " + Text(url);
        request.urls = {Text(url)};
        request.work = [](const std::vector<ServerFile>& files) {
            return omniclient_standin::CreateFolder(files[0].localPath);
        };
        request.callBack = BindCallback(callback, userData);
        return ClientCore::Get().Submit(std::move(request));
    } catch (...) {
        return 0;
    }
}

OmniClientRequestId omniClientWriteFile(const char* url, const OmniClientContent* content,
                                        void* userData, OmniClientWriteFileCallback callback) {
    // Copies the record, not the bytes: the caller's content struct may go away after the call,
    // but its buffer must live until the request releases it. The copy stands outside the try
    // block so that the failure path at the end can still reach it.
    const OmniClientContent owned = content ? *content : OmniClientContent{};
    try {
        ClientRequest request;
        request.description = "write file " + Text(url);
        request.urls = {Text(url)};
        request.work = [owned,
                        hasContent = content != nullptr](const std::vector<ServerFile>& files) {
            // Bad content is reported through the callback like any other result, not by a 0 id. A
            // null buffer with size 0 is accepted and writes an empty file; a null buffer with
            // size 10 is a bad request.
            if (!hasContent || (owned.buffer == nullptr && owned.size > 0)) {
                return eOmniClientResult_ErrorBadRequest;
            }
            return omniclient_standin::WriteAtomically(files[0].localPath, owned.buffer, owned.size,
                                                       nullptr)
                       ? eOmniClientResult_Ok
                       : eOmniClientResult_Error;
        };
        // Hands the buffer to the request. ClientCore::Run calls release once the work is over,
        // also when the work failed or was skipped, and before the result callback.
        if (owned.free != nullptr) {
            request.release = [owned] { owned.free(owned.buffer); };
        }
        request.callBack = BindCallback(callback, userData);
        // A nonzero id means the request was queued and now owns the buffer, so the function must
        // return here and not reach the release below.
        if (const OmniClientRequestId id = ClientCore::Get().Submit(std::move(request))) {
            return id;
        }
    } catch (...) {
    }
    // Could not even queue the request; the buffer is still ours to release.
    if (owned.free != nullptr) {
        owned.free(owned.buffer);
    }
    return 0;
}

void omniClientWait(OmniClientRequestId request) {
    try {
        ClientCore::Get().Wait(request);
    } catch (...) {
    }
}

const char* omniClientGetResultString(OmniClientResult result) {
    static constexpr const char* kNames[] = {
        "eOmniClientResult_Ok",
        "eOmniClientResult_OkLatest",
        "eOmniClientResult_OkNotYetFound",
        "eOmniClientResult_Error",
        "eOmniClientResult_ErrorConnection",
        "eOmniClientResult_ErrorNotSupported",
        "eOmniClientResult_ErrorAccessDenied",
        "eOmniClientResult_ErrorNotFound",
        "eOmniClientResult_ErrorBadVersion",
        "eOmniClientResult_ErrorAlreadyExists",
        "eOmniClientResult_ErrorBadRequest",
    };
    // The cast turns a negative result into a large index, so one comparison covers both ends.
    // Result 3 gives "eOmniClientResult_Error"; 11 and above give an empty text, never null.
    const auto index = static_cast<unsigned>(result);
    return index < std::size(kNames) ? kNames[index] : "";
}
