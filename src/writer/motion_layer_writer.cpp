/*
 * Writes a motion into a USD layer of its own and hooks that layer up to a skeleton on the root
 * stage. WriteMotionLayer refuses unusable motions first, then picks name and path, creates the
 * stage, fills it through the array writers and saves it; the reference it returns is empty unless
 * the save succeeded. WriteSkelAnimation passes that reference to SetMotionReference and binds the
 * prim to the skeleton. The writer's export context carries the state shared between motions: the
 * reserved layer names, the blend-shape tokens and the skeleton recorded for a motion.
 */
#include "writer/motion_layer_writer.h"

#include <atomic>
#include <span>

#include "host/counted_array.h"
#include "host/motion.h"
#include "usd/tf/make_valid_identifier.h"
#include "usd/usd/references.h"
#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdGeom/xform.h"
#include "usd/usdSkel/binding_api.h"
#include "writer/motion_arrays.h"
#include "writer/skinning.h"
#include "writer/transform_writer.h"

namespace exporter {
namespace {

const char* const kMotionsFolder = "Motions";
const char* const kNamelessMotionPrefix = "bone_skin_animation_";
const char* const kAnimationPrimName = "Animation";
const char* const kRootKeysPrimPath = "/AnimationXform";

// Numbers the nameless motions of the whole process; exports may run on several threads.
std::atomic<int32_t> namelessMotionCounter{0};

// Only a null name draws a number, and the counter is not reset between exports. fetch_add returns
// the value before the increment, so the first nameless motion is `bone_skin_animation_0` and
// parallel exports get different numbers.
std::string MotionLayerName(const HostMotion& motion) {
    if (motion.name != nullptr) {
        return TfMakeValidIdentifier(motion.name);
    }
    return kNamelessMotionPrefix + std::to_string(namelessMotionCounter.fetch_add(1));
}

// File systems hold names of up to 255 bytes; this leaves room for a counter and the
// extension. Layer names are valid identifiers, one byte per character.
constexpr size_t kMaxLayerNameBytes = 200;

// The layer name cut to fit a file name and made unique among the motion layers of this
// export.
std::string ReserveLayerName(ExportContext& context, const std::string& fullName,
                             const std::string& extension) {
    // Cut before the reservation, so two long names that differ only after byte 200 meet here as
    // equals and are told apart by Reserve.
    return context.motionLayerNames.Reserve(fullName.substr(0, kMaxLayerNameBytes), extension);
}

void SetStageMetadata(const UsdStageRefPtr& stage, const UsdPrim& animation,
                      uint32_t framesPerSecond) {
    // SetMotionReference gives no prim path, so its reference resolves to the default prim.
    stage->SetDefaultPrim(animation);
    UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z);
    UsdGeomSetStageMetersPerUnit(stage, 0.01);
    stage->SetFramesPerSecond(static_cast<double>(framesPerSecond));
    // One time code is one frame: at 30 frames per second, the sample at code 45 lies at 1.5
    // seconds.
    stage->SetTimeCodesPerSecond(static_cast<double>(framesPerSecond));
}

void Report(MotionLayerOutcome* outcome, MotionLayerOutcome value) {
    if (outcome != nullptr) {
        *outcome = value;
    }
}

}  // namespace

std::string WriteMotionLayer(StageWriter& writer, const HostMotion* motion,
                             const VtArray<TfToken>& jointTokens,
                             const std::vector<const HostNode*>& jointOrder, MotionLayerPlace place,
                             MotionLayerOutcome* outcome) {
    if (motion == nullptr) {
        Report(outcome, MotionLayerOutcome::NothingToWrite);
        return std::string();
    }
    const auto jointFrames = HostArray(motion->jointFrames, motion->jointFrameCount);
    const auto blendShapeFrames = HostArray(motion->blendShapeFrames, motion->blendShapeFrameCount);
    // Root keys do not count here: a motion that has nothing else gets no layer.
    if (jointFrames.empty() && blendShapeFrames.empty()) {
        Report(outcome, MotionLayerOutcome::NothingToWrite);
        return std::string();
    }
    // Checked before anything is named or created, so a refused motion leaves no file.
    JointIndexMap jointIndices;
    BuildJointIndexMap(jointOrder, jointIndices);
    if (!SamplesAnimateSkeletonJoints(jointFrames, jointIndices, jointTokens.size())) {
        Report(outcome, MotionLayerOutcome::UnknownJoint);
        return std::string();
    }

    const std::string extension = writer.options.writeUsda != 0 ? ".usda" : ".usd";
    std::string name = MotionLayerName(*motion);
    std::string layerPath;
    std::string reference;
    if (place == MotionLayerPlace::ExportPath) {
        // Every motion of a motions-only export is written at the export path itself.
        layerPath = writer.filePath;
        reference = "./" + name + extension;
    } else {
        // The reserved name replaces the first one before both the path and the reference are
        // built, so the two name the same file.
        name = ReserveLayerName(writer.context, name, extension);
        const std::string inFolder = std::string(kMotionsFolder) + "/" + name + extension;
        layerPath = writer.ResolveBesideRootLayer(inFolder);
        reference = "./" + inFolder;
    }

    const UsdStageRefPtr stage = UsdStage::CreateNew(layerPath);
    if (!stage) {
        Report(outcome, MotionLayerOutcome::LayerFailed);
        return std::string();
    }
    if (!HostArray(motion->rootKeys.keys, motion->rootKeys.count).empty()) {
        const UsdGeomXform root = UsdGeomXform::Define(stage, SdfPath(kRootKeysPrimPath));
        writer.ExtendEndFrame(WriteTransformKeys(root, motion->rootKeys));
    }
    const UsdSkelAnimation animation = UsdSkelAnimation::Define(
        stage, SdfPath::AbsoluteRootPath().AppendChild(TfToken(kAnimationPrimName)));
    if (!animation) {
        Report(outcome, MotionLayerOutcome::LayerFailed);
        return std::string();
    }
    SetStageMetadata(stage, animation.GetPrim(), writer.options.framesPerSecond);
    if (!jointFrames.empty()) {
        WriteJointFrames(writer, animation, jointFrames, jointTokens, jointIndices);
    }
    if (!blendShapeFrames.empty()) {
        // The skeleton selects the tokens its meshes use, so the motion has to be entered in
        // `motionSkeletons` before this call; otherwise a null skeleton is passed on.
        const auto skeleton = writer.context.motionSkeletons.find(motion);
        WriteBlendShapeFrames(
            writer, animation, blendShapeFrames, writer.context.blendShapeTokens,
            skeleton == writer.context.motionSkeletons.end() ? nullptr : skeleton->second);
    }

    // Flush is virtual: for an Omniverse stage it waits for pending live updates, here before the
    // save and again after it. The result is kept in `saved` so that the second wait also happens
    // when saving failed.
    writer.Flush();
    const bool saved = stage->GetRootLayer()->Save();
    writer.Flush();
    if (!saved) {
        Report(outcome, MotionLayerOutcome::LayerFailed);
        return std::string();
    }
    Report(outcome, MotionLayerOutcome::Written);
    return reference;
}

bool WriteSkelAnimation(StageWriter& writer, const UsdSkelSkeleton& skeleton,
                        const HostMotion* motion, const VtArray<TfToken>& jointTokens,
                        const std::vector<const HostNode*>& jointOrder) {
    MotionLayerOutcome outcome = MotionLayerOutcome::NothingToWrite;
    const std::string reference = WriteMotionLayer(writer, motion, jointTokens, jointOrder,
                                                   MotionLayerPlace::MotionsFolder, &outcome);
    if (outcome == MotionLayerOutcome::LayerFailed) {
        // Skipped, but the character would silently have no animation: the export says so.
        writer.lostMotionLayer = true;
    }
    if (reference.empty()) {
        return true;
    }
    const UsdStageRefPtr stage = writer.GetStage();
    const SdfPath animationPath = skeleton.GetPath().AppendChild(TfToken(kAnimationPrimName));
    // A further motion of the same skeleton finds the prim already there and reuses it; its
    // reference then replaces the earlier one, so the last motion that got a layer is the one
    // referenced.
    const UsdPrim existing = stage->GetPrimAtPath(animationPath);
    const UsdSkelAnimation animation = existing.IsValid()
                                           ? UsdSkelAnimation(existing)
                                           : UsdSkelAnimation::Define(stage, animationPath);
    // Named here, not after a host record: keep host records off the path.
    writer.pathRegistry.MarkUsed(animationPath);
    SetMotionReference(animation, reference);

    // Current UsdSkel reads the animation source only where the binding API is applied.
    UsdSkelBindingAPI::Apply(skeleton.GetPrim());
    UsdSkelBindingAPI(skeleton.GetPrim()).CreateAnimationSourceRel().AddTarget(animationPath);
    return true;
}

void SetMotionReference(const UsdSkelAnimation& animation, const std::string& reference) {
    UsdReferences references = animation.GetPrim().GetReferences();
    // Cleared first, since AddReference would otherwise put the new layer beside the old one. The
    // default SdfLayerOffset adds no shift or scale of its own to the layer's time codes.
    references.ClearReferences();
    references.AddReference(reference, SdfLayerOffset());
}

}  // namespace exporter
