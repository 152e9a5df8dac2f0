#pragma once

#include <cstddef>
#include <span>

#include "usd/tf/token.h"
#include "usd/usdSkel/animation.h"
#include "usd/vt/array.h"
#include "writer/blend_shape_tokens.h"
#include "writer/core_names.h"
#include "writer/skinning.h"
#include "writer/stage_writer_base.h"

struct HostBlendShapeFrame;
struct HostJointFrame;
struct HostSkeleton;

namespace exporter {

// Every sample of every frame must animate a joint of the skeleton: a frame that names any
// other joint (or none) has no place in the animation's joint order.
bool SamplesAnimateSkeletonJoints(std::span<const HostJointFrame> frames,
                                  const JointIndexMap& jointIndices, size_t jointCount);

// The joints of the first frame (their tokens, in the frame's order) and one sample per
// frame of rotations, translations and half scales, at positions the first frame fixes.
// `frames` is not empty and passed SamplesAnimateSkeletonJoints. Raises `writer`'s end
// frame to every frame.
void WriteJointFrames(StageWriterBase& writer, const UsdSkelAnimation& animation,
                      std::span<const HostJointFrame> frames, const VtArray<TfToken>& jointTokens,
                      const JointIndexMap& jointIndices);

// The blend shapes named in the first frame (null entries skipped), by the tokens the
// skeleton's meshes use for them, and one weight sample per frame at the positions the
// first frame fixes: 0 where a frame has no entry there. `frames` is not empty. Raises
// `writer`'s end frame to every frame.
void WriteBlendShapeFrames(StageWriterBase& writer, const UsdSkelAnimation& animation,
                           std::span<const HostBlendShapeFrame> frames, BlendShapeTokens& tokens,
                           const HostSkeleton* skeleton);

}  // namespace exporter
