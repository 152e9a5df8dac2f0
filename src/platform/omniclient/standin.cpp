#include "platform/omniclient/standin.h"

#include <algorithm>
#include <cctype>

#include "platform/omniclient/client_core.h"
#include "platform/omniclient/server_location.h"

namespace omniclient_standin {

void SetServerRoot(const std::string& path) {
    try {
        SetServerRootPath(path);
    } catch (...) {
        // A root that cannot be made absolute leaves the old one in place.
    }
}

std::string GetServerRoot() {
    try {
        return ServerRoot().string();
    } catch (...) {
        return {};
    }
}

std::string LocalPathOf(const std::string& url) {
    try {
        ServerFile file;
        if (LocateServerFile(url, file) == eOmniClientResult_Ok) {
            return file.localPath.string();
        }
    } catch (...) {
    }
    return {};
}

void RefuseInitialize(bool refuse) { ClientCore::Get().Faults().RefuseInitialize(refuse); }

void FailNextRequests(OmniClientResult result, int count) {
    ClientCore::Get().Faults().FailNextRequests(result, count);
}

void DropNextCallbacks(int count) { ClientCore::Get().Faults().DropNextCallbacks(count); }

void SetHostReachable(const std::string& host, bool reachable) {
    std::string name = host;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ClientCore::Get().Connections().SetReachable(name, reachable);
}

void ClearFaults() {
    ClientCore::Get().Faults().Clear();
    ClientCore::Get().Connections().Clear();
}

void Reset() { ClientCore::Get().Reset(); }

void Shutdown() { ClientCore::Get().Shutdown(); }

ClientObservation Observe() { return ClientCore::Get().Observe(); }

}  // namespace omniclient_standin
