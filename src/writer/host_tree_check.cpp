#include "writer/host_tree_check.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "host/counted_array.h"
#include "host/scene.h"

namespace exporter {

bool IsSoundHostTree(const HostNode* root, size_t maxDepth) {
    if (root == nullptr) {
        return true;
    }
    std::unordered_set<const HostNode*> seen;
    // Iterative, so that no host tree can exhaust the caller's stack.
    std::vector<std::pair<const HostNode*, size_t>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > maxDepth || !seen.insert(node).second) {
            return false;
        }
        for (const HostNode& child : HostArray(node->children, node->childCount)) {
            pending.emplace_back(&child, depth + 1);
        }
    }
    return true;
}

}  // namespace exporter
