/*
 * Turns the frames of a host motion into time samples on a UsdSkelAnimation. The first frame
 * settles which joints or blend shapes the animation has and in what order; the loops then set one
 * array value per frame, with the frame's number as time code. WriteJointFrames looks joints up
 * without a check of its own, so SamplesAnimateSkeletonJoints has to have passed for the same
 * frames and map. Neither array writer may be given an empty frame span, because both read
 * `frames[0]` unconditionally.
 */
#include "writer/motion_arrays.h"

#include <optional>
#include <vector>

#include "host/counted_array.h"
#include "host/motion.h"
#include "usd/gf/half.h"
#include "usd/gf/quat.h"
#include "usd/gf/vec.h"
#include "writer/joint_lookup.h"

namespace exporter {

// With no frames the loops do not run and the answer is true, so a motion that has only
// blend-shape weights passes.
bool SamplesAnimateSkeletonJoints(std::span<const HostJointFrame> frames,
                                  const JointIndexMap& jointIndices, size_t jointCount) {
    const JointLookup lookup(jointIndices);
    for (const HostJointFrame& frame : frames) {
        for (const HostJointSample& sample : HostArray(frame.samples, frame.sampleCount)) {
            const std::optional<size_t> found = lookup.Find(sample.joint);
            // The index must also fit the token array that WriteJointFrames reads: with 3 joints,
            // index 2 passes and 3 is refused.
            if (!found || *found >= jointCount) {
                return false;
            }
        }
    }
    return true;
}

// Each frame's arrays are built once and moved into the layer.
void WriteJointFrames(StageWriterBase& writer, const UsdSkelAnimation& animation,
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
            // The host keeps the real part last, GfQuatf takes it first: the identity (0, 0, 0, 1)
            // becomes (1, 0, 0, 0).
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

void WriteBlendShapeFrames(StageWriterBase& writer, const UsdSkelAnimation& animation,
                           std::span<const HostBlendShapeFrame> frames, BlendShapeTokens& tokens,
                           const HostSkeleton* skeleton) {
    // Indices of the first frame's non-null entries: entries A, null, B give positions 0 and 2 and
    // the names of A and B, so names and weights stay parallel.
    std::vector<size_t> positions;
    VtArray<TfToken> names;
    const std::span<const HostBlendShapeWeight> first =
        HostArray(frames[0].weights, frames[0].weightCount);
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i].blendShape != nullptr) {
            positions.push_back(i);
            names.push_back(tokens.Get(skeleton, first[i].blendShape));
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
            // With positions 0 and 2, a frame of two entries weighing 0.5 and 0.7 yields 0.5 and
            // 0.
            w.push_back(position < entries.size() ? entries[position].weight : 0.0f);
        }
        weightsAttr.Set(VtValue(std::move(weights)), UsdTimeCode(static_cast<double>(frame.frame)));
        writer.ExtendEndFrame(frame.frame);
    }
}

}  // namespace exporter
