#include "usd/usd/layer_stack.h"

#include <algorithm>
#include <string>
#include <vector>

#include "usd/tf/path_utils.h"
#include "usd/usd/layer_entry_access.h"

namespace usdcore {
namespace {

// A sub-layer path relative to the layer that lists it, as USD resolves it; an absolute
// path or a URL stands as it is.
std::string ResolveSubLayerPath(const SdfLayer& owner, const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find("://") != std::string::npos) {
        return path;
    }
    return TfGetPathName(owner.GetIdentifier()) + path;
}

// `chain` holds the layers being searched, so a sub-layer cycle ends instead of recursing.
const SdfSpec* FindInSubLayers(const SdfLayer& owner, const SdfPath& primPath,
                               std::vector<const SdfLayer*>& chain) {
    for (const std::string& subLayerPath : owner.GetSubLayerPaths()) {
        const std::string resolved = ResolveSubLayerPath(owner, subLayerPath);
        if (resolved.empty()) continue;
        const SdfLayerRefPtr subLayer = SdfLayer::Find(resolved);
        if (!subLayer || std::find(chain.begin(), chain.end(), subLayer.get()) != chain.end()) {
            continue;
        }
        if (const SdfSpec* spec = UsdFindPrimSpec(*subLayer, primPath)) return spec;
        chain.push_back(subLayer.get());
        const SdfSpec* found = FindInSubLayers(*subLayer, primPath, chain);
        chain.pop_back();
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

const SdfSpec* UsdFindPrimSpecInLayerStack(const SdfLayer& rootLayer, const SdfPath& primPath) {
    if (const SdfSpec* spec = UsdFindPrimSpec(rootLayer, primPath)) return spec;
    std::vector<const SdfLayer*> chain{&rootLayer};
    return FindInSubLayers(rootLayer, primPath, chain);
}

}  // namespace usdcore
