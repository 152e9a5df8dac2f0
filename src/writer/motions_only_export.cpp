/*
 * Walks a host node tree for skeleton roots and writes the motions of their skeletons as layers.
 * WriteMotionsOnly checks the path and the tree and does the walk; WriteSkeletonMotions collects
 * the joints and calls WriteMotionLayer for each motion. A layer that fails is remembered in a
 * flag rather than ending the work, so later motions are still tried.
 */
#include "writer/motions_only_export.h"

#include <vector>

#include "host/counted_array.h"
#include "host/motion.h"
#include "host/object_cast.h"
#include "host/skeleton.h"
#include "writer/asset_path_helper.h"
#include "writer/host_tree_check.h"
#include "writer/joint_tree.h"
#include "writer/motion_layer_writer.h"
#include "writer/status.h"

namespace exporter {

int32_t WriteMotionsOnly(StageWriter& writer, const HostNode* node) {
    // The layers are USD files at the export path: refuse what the root layer would refuse.
    if (!LocalAssetPathHelper().SetFilePath(writer.filePath)) {
        return kStatusFailure;
    }
    if (!IsSoundHostTree(node)) {
        return kStatusFailure;
    }
    bool allWritten = true;
    std::vector<const HostNode*> pending;
    if (node != nullptr) {
        pending.push_back(node);
    }
    while (!pending.empty()) {
        const HostNode* next = pending.back();
        pending.pop_back();
        const HostSkeleton* skeleton = HostObjectCast<HostSkeleton>(next->attachedObject);
        // A skeleton root without a skeleton attached is walked like a plain node. The call below
        // stands left of `&&` so that an earlier failure does not skip it.
        if (next->kind == HostObjectKind::SkeletonRoot && skeleton != nullptr) {
            // Whatever lies below a skeleton root belongs to its character.
            allWritten = WriteSkeletonMotions(writer, skeleton) && allWritten;
            continue;
        }
        const auto children = HostArray(next->children, next->childCount);
        // Reversed, so the stack pops children in array order; since the file keeps the last
        // motion written, this order decides the result.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back(&*child);
        }
    }
    return allWritten ? kStatusSuccess : kStatusFailure;
}

bool WriteSkeletonMotions(StageWriter& writer, const HostSkeleton* skeleton) {
    if (skeleton == nullptr) {
        return true;
    }
    std::vector<const HostNode*>& jointOrder = writer.context.skeletonJointOrder[skeleton];
    // Emptied first, so a joint tree that is refused leaves no order from an earlier call.
    jointOrder.clear();
    JointList joints;
    if (!CollectJointTree(skeleton->rootJoint, joints)) {
        return false;
    }
    jointOrder = joints.order;

    bool allWritten = true;
    for (const HostMotion& motion : HostArray(skeleton->motions, skeleton->motionCount)) {
        MotionLayerOutcome outcome = MotionLayerOutcome::NothingToWrite;
        // Entered before the call, which looks it up to find the blend-shape tokens.
        writer.context.motionSkeletons[&motion] = skeleton;
        WriteMotionLayer(writer, &motion, joints.tokens, jointOrder, MotionLayerPlace::ExportPath,
                         &outcome);
        // Motions with nothing to write, or that the skeleton cannot carry, are skipped.
        allWritten = allWritten && outcome != MotionLayerOutcome::LayerFailed;
    }
    return allWritten;
}

}  // namespace exporter
