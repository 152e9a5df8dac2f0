/*
 * Finds host records by node name in one recursive walk over child nodes and skeleton joints,
 * which the typed lookup in the header builds on.
 */
#include "scene_test_support.h"

namespace hostscene::testing {

const HostNode* FindNode(const HostNode* node, std::string_view name) {
    if (node == nullptr) {
        return nullptr;
    }
    if (HostString(node->name) == name) {
        return node;
    }
    // Joints hang off the skeleton record, not the child array, so they need a descent of their
    // own; it comes first, so a joint wins over a child of the same name.
    if (const auto* skeleton = HostObjectCast<HostSkeleton>(node->attachedObject)) {
        if (const HostNode* joint = FindNode(skeleton->rootJoint, name)) {
            return joint;
        }
    }
    for (const HostNode& child : HostArray(node->children, node->childCount)) {
        if (const HostNode* found = FindNode(&child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace hostscene::testing
