#include "writer/motion_layer_writer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <span>

#include "host/counted_array.h"
#include "host/mesh.h"
#include "host/motion.h"
#include "usd/gf/half.h"
#include "usd/gf/quat.h"
#include "usd/gf/vec.h"
#include "usd/tf/make_valid_identifier.h"
#include "usd/usd/references.h"
#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdGeom/xform.h"
#include "usd/usdSkel/binding_api.h"
#include "writer/joint_lookup.h"
#include "writer/naming.h"
#include "writer/skinning.h"
#include "writer/transform_writer.h"
#include "writer/unique_name.h"

namespace exporter {
namespace {

const char* const kMotionsFolder = "Motions";
const char* const kNamelessMotionPrefix = "bone_skin_animation_";
const char* const kAnimationPrimName = "Animation";
const char* const kRootKeysPrimPath = "/AnimationXform";

// Numbers the nameless motions of the whole process; exports may run on several threads.
std::atomic<int32_t> namelessMotionCounter{0};

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every sample of every frame must animate a joint of the skeleton: a frame that names any
// other joint has no place in the animation's joint order.
bool SamplesAnimateSkeletonJoints(std::span<const HostJointFrame> frames,
                                  const JointIndexMap& jointIndices, size_t jointCount) {
    const JointLookup lookup(jointIndices);
    for (const HostJointFrame& frame : frames) {
        for (const HostJointSample& sample : HostArray(frame.samples, frame.sampleCount)) {
            const std::optional<size_t> found = lookup.Find(sample.joint);
            if (!found || *found >= jointCount) {
                return false;
            }
        }
    }
    return true;
}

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
// export. File names compare without case, as they do on the host's file systems.
std::string ReserveLayerName(ExportContext& context, const std::string& fullName,
                             const std::string& extension) {
    const std::string name = fullName.substr(0, kMaxLayerNameBytes);
    const std::string unique = FirstFreeName(name, [&](const std::string& candidate) {
        return context.motionLayerNames.count(LowerCase(candidate + extension)) != 0;
    });
    context.motionLayerNames.insert(LowerCase(unique + extension));
    return unique;
}

void SetStageMetadata(const UsdStageRefPtr& stage, const UsdPrim& animation,
                      uint32_t framesPerSecond) {
    stage->SetDefaultPrim(animation);
    UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z);
    UsdGeomSetStageMetersPerUnit(stage, 0.01);
    stage->SetFramesPerSecond(static_cast<double>(framesPerSecond));
    stage->SetTimeCodesPerSecond(static_cast<double>(framesPerSecond));
}

// One time sample per joint frame; each frame's arrays are built once and moved into the
// layer.
void WriteJointFrames(StageWriter& writer, const UsdSkelAnimation& animation,
                      std::span<const HostJointFrame> frames, const VtArray<TfToken>& jointTokens,
                      const JointIndexMap& jointIndices) {
    VtArray<TfToken> joints;
    for (const HostJointSample& sample : HostArray(frames[0].samples, frames[0].sampleCount)) {
        joints.push_back(jointTokens[jointIndices.at(sample.joint)]);
    }
    animation.CreateJointsAttr().Set(std::move(joints));
    const UsdAttribute rotationsAttr = animation.CreateRotationsAttr();
    const UsdAttribute translationsAttr = animation.CreateTranslationsAttr();
    const UsdAttribute scalesAttr = animation.CreateScalesAttr();

    for (const HostJointFrame& frame : frames) {
        const std::span<const HostJointSample> samples =
            HostArray(frame.samples, frame.sampleCount);
        VtArray<GfQuatf> rotations;
        VtArray<GfVec3f> translations;
        VtArray<GfVec3h> scales;
        std::vector<GfQuatf>& r = rotations.Mutable();
        std::vector<GfVec3f>& t = translations.Mutable();
        std::vector<GfVec3h>& s = scales.Mutable();
        r.reserve(samples.size());
        t.reserve(samples.size());
        s.reserve(samples.size());
        for (const HostJointSample& sample : samples) {
            const float(&q)[4] = sample.rotation;
            r.emplace_back(q[3], q[0], q[1], q[2]);
            t.emplace_back(sample.translation[0], sample.translation[1], sample.translation[2]);
            s.emplace_back(GfHalf(sample.scale[0]), GfHalf(sample.scale[1]),
                           GfHalf(sample.scale[2]));
        }
        const UsdTimeCode time(static_cast<double>(frame.frame));
        rotationsAttr.Set(VtValue(std::move(rotations)), time);
        translationsAttr.Set(VtValue(std::move(translations)), time);
        scalesAttr.Set(VtValue(std::move(scales)), time);
        writer.ExtendEndFrame(frame.frame);
    }
}

// The prim name UsdSkel finds the target by: the one the mesh writer gave it, or, for a
// target not written (yet), its valid name.
TfToken BlendShapeToken(const StageWriter& writer, const HostBlendShape* target) {
    SdfPath path;
    if (writer.pathRegistry.FindPath(target, path) && !path.IsEmpty()) {
        return path.GetNameToken();
    }
    return MakeValidToken(target);
}

// The first frame decides which entries are animated; every frame gives the weights at
// those positions, as far as its own entries reach (0 beyond them).
void WriteBlendShapeFrames(StageWriter& writer, const UsdSkelAnimation& animation,
                           std::span<const HostBlendShapeFrame> frames) {
    std::vector<size_t> positions;
    VtArray<TfToken> names;
    const std::span<const HostBlendShapeWeight> first =
        HostArray(frames[0].weights, frames[0].weightCount);
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i].blendShape != nullptr) {
            positions.push_back(i);
            names.push_back(BlendShapeToken(writer, first[i].blendShape));
        }
    }
    animation.CreateBlendShapesAttr().Set(std::move(names));
    const UsdAttribute weightsAttr = animation.CreateBlendShapeWeightsAttr();

    for (const HostBlendShapeFrame& frame : frames) {
        const std::span<const HostBlendShapeWeight> entries =
            HostArray(frame.weights, frame.weightCount);
        VtArray<float> weights;
        std::vector<float>& w = weights.Mutable();
        w.reserve(positions.size());
        for (const size_t position : positions) {
            w.push_back(position < entries.size() ? entries[position].weight : 0.0f);
        }
        weightsAttr.Set(VtValue(std::move(weights)), UsdTimeCode(static_cast<double>(frame.frame)));
        writer.ExtendEndFrame(frame.frame);
    }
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
        WriteBlendShapeFrames(writer, animation, blendShapeFrames);
    }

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
    references.ClearReferences();
    references.AddReference(reference, SdfLayerOffset());
}

}  // namespace exporter
