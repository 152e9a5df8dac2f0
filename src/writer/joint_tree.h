#pragma once

#include <vector>

#include "usd/tf/token.h"
#include "usd/vt/array.h"
#include "writer/core_names.h"

struct HostNode;

namespace exporter {

// The joints of one skeleton, index i being joint i everywhere the skeleton is written.
struct JointList {
    // Depth first, a joint before its children, children in the host's order. A joint
    // without a name is left out together with its whole subtree.
    std::vector<const HostNode*> order;
    // The joint's USD path: its ancestors' elements and its own joined with "/"
    // ("Hips/Spine/Chest"), each element the name made a valid identifier and unique
    // among its siblings ("Arm", "Arm_0"). UsdSkel takes the hierarchy from these paths.
    VtArray<TfToken> tokens;
};

// Collects the joint tree below `rootJoint` (none for a null root). False, with `joints`
// left empty, for host data that is no sound tree (IsSoundHostTree): a joint reached twice
// or a chain too deep.
bool CollectJointTree(const HostNode* rootJoint, JointList& joints);

}  // namespace exporter
