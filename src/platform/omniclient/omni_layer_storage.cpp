#include "platform/omniclient/omni_layer_storage.h"

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/omniclient/client_core.h"
#include "platform/omniclient/file_operations.h"
#include "platform/omniclient/server_location.h"

namespace omniclient_standin {

namespace {

constexpr const char* kResolverPlugin = "omniUsdResolver";
constexpr const char* kSchemes[] = {"omniverse", "omni"};

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

}  // namespace

std::string OmniLayerStorage::MakeIdentifier(const std::string& location) const {
    try {
        ServerFile file;
        if (LocateServerFile(location, file) == eOmniClientResult_Ok) {
            return file.canonicalUrl;
        }
    } catch (...) {
    }
    return location;
}

bool OmniLayerStorage::Exists(const std::string& identifier) const {
    try {
        ServerFile file;
        if (LocateServerFile(identifier, file) != eOmniClientResult_Ok ||
            !ClientCore::Get().ReachFromCaller(file)) {
            return false;
        }
        std::error_code ec;
        return std::filesystem::is_regular_file(file.localPath, ec);
    } catch (...) {
        return false;
    }
}

bool OmniLayerStorage::WriteAtomically(const std::string& identifier, const std::string& bytes,
                                       std::string* error) {
    try {
        ServerFile file;
        if (const OmniClientResult located = LocateServerFile(identifier, file);
            located != eOmniClientResult_Ok) {
            SetError(error,
                     "cannot write " + identifier + ": " + omniClientGetResultString(located));
            return false;
        }
        if (!ClientCore::Get().ReachFromCaller(file)) {
            SetError(error, "cannot connect to " + file.serverUrl);
            return false;
        }
        return omniclient_standin::WriteAtomically(file.localPath, bytes.data(), bytes.size(),
                                                   error);
    } catch (...) {
        SetError(error, "cannot write " + identifier);
        return false;
    }
}

void RegisterLayerStorage() {
    static std::once_flag once;
    try {
        std::call_once(once, [] {
            auto storage = std::make_shared<OmniLayerStorage>();
            for (const char* scheme : kSchemes) {
                usdcore::SdfRegisterLayerStorage(scheme, kResolverPlugin, storage);
            }
        });
    } catch (...) {
        // call_once lets a later call try again.
    }
}

}  // namespace omniclient_standin
