/*
 * Splits path text at '/' by string search and leaves normalising and making absolute to the arch
 * functions.
 */
#include "usd/tf/path_utils.h"

#include "usd/arch/file_system.h"

namespace usdcore {

std::string TfGetPathName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TfGetBaseName(const std::string& path) {
    size_t end = path.size();
    while (end > 0 && path[end - 1] == '/') --end;
    // Empty or nothing but slashes; end - 1 below would wrap.
    if (end == 0) return std::string();
    // For "a/b/" end is 3, the slash found is at 1, and start 2 gives "b".
    const size_t slash = path.rfind('/', end - 1);
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, end - start);
}

std::string TfNormPath(const std::string& path) { return ArchNormPath(path); }

std::string TfStringCatPaths(const std::string& a, const std::string& b) {
    return TfNormPath(a + "/" + b);
}

std::string TfAbsPath(const std::string& path) { return ArchAbsPath(path); }

}  // namespace usdcore
