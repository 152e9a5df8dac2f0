#include "platform/omniclient/server_location.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/omniclient/url_parts.h"

namespace omniclient_standin {

namespace {

struct RootSetting {
    std::mutex mutex;
    std::optional<std::filesystem::path> root;
};

RootSetting& Root() {
    static RootSetting* setting = new RootSetting;
    return *setting;
}

std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("OMNI_STANDIN_ROOT"); env != nullptr && *env != '\0') {
        return std::filesystem::absolute(env).lexically_normal();
    }
    return std::filesystem::current_path() / "omniverse-server";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A host becomes one folder name, so it may hold nothing that a file system reads as
// structure.
bool IsValidHost(const std::string& host) {
    if (host.empty() || host.front() == '.') {
        return false;
    }
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    });
}

// The path's segments with "." and empty ones dropped and ".." applied; none when the
// path climbs above its start.
std::optional<std::vector<std::string>> NormalisedSegments(std::string_view path) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of("/\\", start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") {
            if (segments.empty()) {
                return std::nullopt;
            }
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.emplace_back(segment);
        }
        start = end + 1;
    }
    return segments;
}

}  // namespace

std::filesystem::path ServerRoot() {
    RootSetting& setting = Root();
    std::lock_guard<std::mutex> lock(setting.mutex);
    if (!setting.root) {
        setting.root = DefaultRoot();
    }
    return *setting.root;
}

void SetServerRootPath(const std::string& path) {
    RootSetting& setting = Root();
    std::lock_guard<std::mutex> lock(setting.mutex);
    if (path.empty()) {
        setting.root.reset();
    } else {
        setting.root = std::filesystem::absolute(path).lexically_normal();
    }
}

OmniClientResult LocateServerFile(std::string_view url, ServerFile& file) {
    const UrlParts parts = ParseUrl(url);
    const std::string scheme = Lower(parts.scheme.value_or(""));
    if (scheme != "omniverse" && scheme != "omni") {
        return eOmniClientResult_ErrorNotSupported;
    }
    const std::string host = Lower(parts.host.value_or(""));
    if (!IsValidHost(host)) {
        return eOmniClientResult_ErrorBadRequest;
    }
    const auto segments = NormalisedSegments(parts.path.value_or(""));
    if (!segments) {
        return eOmniClientResult_ErrorAccessDenied;
    }

    const std::filesystem::path serverFolder = ServerRoot() / host;
    std::filesystem::path local = serverFolder;
    std::string path;
    for (const std::string& segment : *segments) {
        local /= segment;
        path += "/" + segment;
    }
    // Segments hold no separator, so this only guards against a file system surprise.
    const auto inside = local.lexically_relative(serverFolder);
    if (!inside.empty() && *inside.begin() == "..") {
        return eOmniClientResult_ErrorAccessDenied;
    }

    file.host = host;
    file.serverUrl = scheme + "://" + host + (parts.port ? ":" + *parts.port : "");
    file.canonicalUrl = file.serverUrl + (path.empty() ? "/" : path);
    file.localPath = std::move(local);
    return eOmniClientResult_Ok;
}

}  // namespace omniclient_standin
