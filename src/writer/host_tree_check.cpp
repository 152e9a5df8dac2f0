#include "writer/host_tree_check.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "host/counted_array.h"
#include "host/scene.h"

namespace exporter {
namespace {

bool CarriesLight(const HostNode& node) {
    const HostObject* attached = node.attachedObject;
    return attached != nullptr &&
           (attached->kind == HostObjectKind::Light || attached->kind == HostObjectKind::DomeLight);
}

// A light takes the node's place whatever the node's kind; a skeleton root holds the
// node's Xform one level below it.
size_t LevelsOf(const HostNode& node, TreeDepth measure) {
    if (measure == TreeDepth::PrimLevels && node.kind == HostObjectKind::SkeletonRoot &&
        !CarriesLight(node)) {
        return 2;
    }
    return 1;
}

}  // namespace

bool IsSoundHostTree(const HostNode* root, size_t maxDepth, TreeDepth measure) {
    if (root == nullptr) {
        return true;
    }
    std::unordered_set<const HostNode*> seen;
    // Iterative, so that no host tree can exhaust the caller's stack.
    std::vector<std::pair<const HostNode*, size_t>> pending{{root, LevelsOf(*root, measure)}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > maxDepth || !seen.insert(node).second) {
            return false;
        }
        for (const HostNode& child : HostArray(node->children, node->childCount)) {
            pending.emplace_back(&child, depth + LevelsOf(child, measure));
        }
    }
    return true;
}

}  // namespace exporter
