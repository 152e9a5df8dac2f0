/*
 * Picks a layer's format from its file extension and passes writing on to the text or crate writer
 * for that format.
 */
#include "usd/sdf/file_format.h"

#include <algorithm>

namespace usdcore {

bool SdfFileFormatForPath(const std::string& path, SdfFileFormatKind* kind) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a directory: "/a.b/layer" has no extension, while
    // "shot.v2.USDA" gives "usda". *kind is set only on success.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "usda") {
        *kind = SdfFileFormatKind::Text;
        return true;
    }
    if (ext == "usdc" || ext == "usd") {
        *kind = SdfFileFormatKind::Crate;
        return true;
    }
    return false;
}

bool SdfWriteLayer(const SdfLayer& layer, SdfFileFormatKind kind, std::string* out,
                   std::string* error) {
    return kind == SdfFileFormatKind::Text ? SdfWriteTextLayer(layer, out, error)
                                           : SdfWriteCrateLayer(layer, out, error);
}

bool SdfWriteLayer(const SdfLayer& layer, SdfFileFormatKind kind, SdfByteSink& out,
                   std::string* error) {
    if (kind == SdfFileFormatKind::Text) return SdfWriteTextLayer(layer, out, error);
    // The crate is built whole in memory first, so a layer that cannot be stored fails before the
    // sink gets a single byte.
    std::string bytes;
    if (!SdfWriteCrateLayer(layer, &bytes, error)) return false;
    if (out.Write(bytes.data(), bytes.size())) return true;
    if (error) *error = "cannot write the crate layer";
    return false;
}

}  // namespace usdcore
