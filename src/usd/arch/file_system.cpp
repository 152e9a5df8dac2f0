#include "usd/arch/file_system.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace usdcore {

std::string ArchNormPath(const std::string& path) {
    if (path.empty()) return ".";

    size_t leading = 0;
    while (leading < path.size() && path[leading] == '/') ++leading;
    // POSIX gives "//" a meaning of its own; any other run of leading slashes is the root.
    const size_t rootSlashes = leading == 2 ? 2 : (leading == 0 ? 0 : 1);

    std::vector<std::string_view> elements;
    const std::string_view text(path);
    size_t pos = leading;
    while (pos < text.size()) {
        size_t end = text.find('/', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view element = text.substr(pos, end - pos);
        pos = end + 1;
        if (element.empty() || element == ".") continue;
        if (element == "..") {
            if (!elements.empty() && elements.back() != "..") {
                elements.pop_back();
            } else if (rootSlashes == 0) {
                elements.push_back(element);
            }
            continue;
        }
        elements.push_back(element);
    }

    std::string result(rootSlashes, '/');
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i) result += '/';
        result.append(elements[i]);
    }
    return result.empty() ? "." : result;
}

std::string ArchAbsPath(const std::string& path) {
    if (path.empty()) return path;
    if (path[0] == '/') return ArchNormPath(path);

    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Without a working directory there is nothing to anchor the path to.
        if (errno != ERANGE || buffer.size() >= (1u << 20)) return path;
        buffer.resize(buffer.size() * 2);
    }
    return ArchNormPath(std::string(buffer.data()) + "/" + path);
}

}  // namespace usdcore
