/*
 * Writes one motion as a Skeleton prim with a SkelAnimation child and binds the two. The motion
 * does not describe its joints itself: its skeleton, the joint order and the joint tokens come
 * from the export context, so they must have been recorded there beforehand. Records are checked
 * before a path is claimed, and the animation is bound once it has been defined and filled.
 */
#include "layered/skel_animation_stage_writer.h"

#include <utility>

#include "host/counted_array.h"
#include "host/motion.h"
#include "host/skeleton.h"
#include "layered/animation_tokens.h"
#include "usd/usdSkel/animation.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/skeleton.h"
#include "writer/motion_arrays.h"
#include "writer/skinning.h"
#include "writer/transform_writer.h"

namespace exporter {

SkelAnimationStageWriter::SkelAnimationStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

SdfPath SkelAnimationStageWriter::Write(const void* record, SdfPath parent) {
    const auto* motion = static_cast<const HostMotion*>(record);
    if (motion == nullptr) {
        return SdfPath();
    }
    ExportContext& context = proxy->GetExportContext();
    const auto skeletonEntry = context.motionSkeletons.find(motion);
    if (skeletonEntry == context.motionSkeletons.end()) {
        return SdfPath();
    }
    const HostSkeleton* skeleton = skeletonEntry->second;
    const auto order = context.skeletonJointOrder.find(skeleton);
    const auto tokens = context.skeletonJointTokens.find(skeleton);
    if (order == context.skeletonJointOrder.end() || tokens == context.skeletonJointTokens.end()) {
        return SdfPath();
    }
    // Root keys alone are not enough: a motion with neither joint nor blend-shape frames is
    // refused.
    if ((motion->jointFrames == nullptr && motion->blendShapeFrames == nullptr) ||
        motion->name == nullptr) {
        return SdfPath();
    }
    const UsdStageRefPtr stage = proxy->GetStage();
    // The skeleton pointer has served only as a map key so far, so its null test can wait until
    // here, before the first dereference.
    if (!stage || skeleton == nullptr || skeleton->name == nullptr) {
        return SdfPath();
    }
    const auto jointFrames = HostArray(motion->jointFrames, motion->jointFrameCount);
    const auto blendShapeFrames = HostArray(motion->blendShapeFrames, motion->blendShapeFrameCount);
    // A sample of a joint outside the skeleton has no place in the joints attribute: the
    // motion is refused before anything is named or defined.
    JointIndexMap jointIndices;
    BuildJointIndexMap(order->second, jointIndices);
    if (!SamplesAnimateSkeletonJoints(jointFrames, jointIndices, tokens->second.size())) {
        return SdfPath();
    }

    SdfPath path;
    // Named after the skeleton, not the motion: the combination layer stacks this layer under the
    // skeleton's, and opinions merge only at equal paths.
    if (!proxy->GetPathRegistry().RegisterUniquePath(skeleton, parent, path)) {
        return SdfPath();
    }
    const UsdSkelSkeleton skeletonPrim = UsdSkelSkeleton::Define(stage, path);
    if (!skeletonPrim) {
        return SdfPath();
    }
    StageWriterBase& writer = *proxy->writer;
    // Root motion goes on the Skeleton prim as its transform, apart from the joint samples in the
    // animation prim.
    if (!HostArray(motion->rootKeys.keys, motion->rootKeys.count).empty()) {
        writer.ExtendEndFrame(WriteTransformKeys(skeletonPrim, motion->rootKeys));
    }
    const SdfPath animationPath = path.AppendChild(AnimationTokens->Animation);
    const UsdSkelAnimation animation = UsdSkelAnimation::Define(stage, animationPath);
    // Either kind of frames may be missing; the animation prim is defined and bound all the same.
    if (!jointFrames.empty()) {
        WriteJointFrames(writer, animation, jointFrames, tokens->second, jointIndices);
    }
    if (!blendShapeFrames.empty()) {
        WriteBlendShapeFrames(writer, animation, blendShapeFrames, context.blendShapeTokens,
                              skeleton);
    }
    // Current UsdSkel follows the animation source only where the binding API is applied.
    UsdSkelBindingAPI::Apply(skeletonPrim.GetPrim());
    UsdSkelBindingAPI(skeletonPrim.GetPrim()).CreateAnimationSourceRel().AddTarget(animationPath);
    stage->GetRootLayer()->Save();
    return path;
}

}  // namespace exporter
