#include "writer/joint_tree.h"

#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host/counted_array.h"
#include "host/scene.h"
#include "usd/tf/make_valid_identifier.h"
#include "writer/host_tree_check.h"
#include "writer/unique_name.h"

namespace exporter {
namespace {

constexpr size_t kNoParent = static_cast<size_t>(-1);

struct PendingJoint {
    const HostNode* joint;
    size_t parent;  // index in the joint order
};

}  // namespace

bool CollectJointTree(const HostNode* rootJoint, JointList& joints) {
    joints = JointList();
    if (!IsSoundHostTree(rootJoint)) {
        return false;
    }
    // Siblings share their parent's prefix and joints of different parents never do, so
    // sibling names are unique exactly when the whole paths are.
    std::unordered_set<std::string> usedPaths;
    std::unordered_map<std::string, uint64_t> nextSuffixes;
    std::vector<PendingJoint> pending;
    if (rootJoint != nullptr) {
        pending.push_back({rootJoint, kNoParent});
    }
    while (!pending.empty()) {
        const PendingJoint next = pending.back();
        pending.pop_back();
        const HostNode* joint = next.joint;
        if (joint->name == nullptr) {
            continue;
        }
        const std::string element = TfMakeValidIdentifier(joint->name);
        const std::string prefix = next.parent == kNoParent
                                       ? std::string()
                                       : joints.tokens.cdata()[next.parent].GetString() + "/";
        const std::string wanted = prefix + element;
        const std::string path = FirstFreeName(
            wanted, [&](const std::string& p) { return usedPaths.count(p) != 0; },
            nextSuffixes[wanted]);
        usedPaths.insert(path);

        const size_t index = joints.order.size();
        joints.order.push_back(joint);
        joints.tokens.push_back(TfToken(path));

        // Pushed last to first, so that the children come off the stack in host order.
        const std::span<const HostNode> children = HostArray(joint->children, joint->childCount);
        for (size_t i = children.size(); i-- > 0;) {
            pending.push_back({&children[i], index});
        }
    }
    return true;
}

}  // namespace exporter
