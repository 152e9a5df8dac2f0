/*
 * Turns a host skeleton into a Skeleton prim whose joint tokens, bind transforms and rest
 * transforms run in parallel: index i is the same joint in each. Tokens and joint order are also
 * kept in the export context under the skeleton's address, and they are complete before the first
 * motion layer is written. The checks on the record come before a path is registered or the
 * context is touched.
 */
#include "layered/skel_stage_writer.h"

#include <utility>

#include "host/counted_array.h"
#include "host/motion.h"
#include "host/skeleton.h"
#include "writer/export_context.h"
#include "writer/host_tree_check.h"
#include "writer/joint_tree.h"
#include "writer/prim_path_registry.h"
#include "writer/skeleton_writer.h"

namespace exporter {

SkelStageWriter::SkelStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

SdfPath SkelStageWriter::Write(const void* record, SdfPath parent) {
    const auto* skeleton = static_cast<const HostSkeleton*>(record);
    if (skeleton == nullptr || skeleton->rootJoint == nullptr || skeleton->name == nullptr) {
        return SdfPath();
    }
    // Refused before anything is named, so no mesh binds to a skeleton not written.
    if (!IsSoundHostTree(skeleton->rootJoint)) {
        return SdfPath();
    }
    const UsdStageRefPtr stage = proxy->GetStage();
    SdfPath path;
    // The stage is tested first, so without one no path is used up.
    if (!stage || !proxy->GetPathRegistry().RegisterUniquePath(skeleton, parent, path)) {
        return SdfPath();
    }
    const UsdSkelSkeleton skel = DefineSkeletonPrim(stage, path);
    const UsdAttribute jointsAttr = skel.CreateJointsAttr();
    const UsdAttribute restAttr = skel.CreateRestTransformsAttr();
    const UsdAttribute bindAttr = skel.CreateBindTransformsAttr();

    ExportContext& context = proxy->GetExportContext();
    VtArray<TfToken>& tokens = context.skeletonJointTokens[skeleton];
    std::vector<const HostNode*>& order = context.skeletonJointOrder[skeleton];
    // CollectJoints appends, so both lists are emptied first; otherwise writing a skeleton of 3
    // joints twice would leave 6 entries.
    tokens = VtArray<TfToken>();
    order.clear();
    VtArray<GfMatrix4d> bindTransforms;
    VtArray<GfMatrix4d> restTransforms;
    CollectJoints(skeleton->rootJoint, tokens, bindTransforms, restTransforms, order);
    // The tokens are copied because the context keeps them, while the two transform arrays are
    // local and can be moved.
    jointsAttr.Set(tokens);
    bindAttr.Set(std::move(bindTransforms));
    restAttr.Set(std::move(restTransforms));

    for (const HostMotion& motion : HostArray(skeleton->motions, skeleton->motionCount)) {
        context.motionSkeletons[&motion] = skeleton;
        // Every motion is tried; one without its layers leaves the others alone.
        WriteMotionLayers(skel, &motion);
    }
    return path;
}

bool SkelStageWriter::CollectJoints(const HostNode* joint, VtArray<TfToken>& tokens,
                                    VtArray<GfMatrix4d>& bindTransforms,
                                    VtArray<GfMatrix4d>& restTransforms,
                                    std::vector<const HostNode*>& order) {
    JointList joints;
    // The walk fills a local list, so a failure returns before the caller's sequences change.
    if (!CollectJointTree(joint, joints)) {
        return false;
    }
    // One push to each sequence per pass keeps the four in step.
    for (size_t i = 0; i < joints.order.size(); ++i) {
        const HostNode* collected = joints.order[i];
        order.push_back(collected);
        tokens.push_back(joints.tokens.cdata()[i]);
        bindTransforms.push_back(JointBindTransform(*collected));
        restTransforms.push_back(JointRestTransform(*collected));
    }
    return true;
}

}  // namespace exporter
