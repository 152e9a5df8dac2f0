#pragma once

#include <string>
#include <vector>

#include "usd/tf/token.h"
#include "usd/usdSkel/animation.h"
#include "usd/usdSkel/skeleton.h"
#include "usd/vt/array.h"
#include "writer/stage_writer.h"

struct HostMotion;
struct HostNode;

namespace exporter {

// Where a motion layer goes: the "Motions" folder next to the root layer, under a file name
// of its own within the export; or, for the motions-only export, the export path itself.
enum class MotionLayerPlace { MotionsFolder, ExportPath };

enum class MotionLayerOutcome {
    Written,
    // No motion, or no frames of either kind: no file.
    NothingToWrite,
    // A joint sample names a joint outside the skeleton: the motion is refused, no file.
    UnknownJoint,
    // The layer could not be created, defined or saved.
    LayerFailed,
};

// Writes one motion as a layer of its own holding the UsdSkelAnimation "/Animation" (its
// default prim) with per-frame rotations, translations and half scales in the order of the
// first joint frame, the blend-shape weights, and the root keys on "/AnimationXform".
// Raises the writer's end frame to every frame written. Returns the reference to the layer
// relative to the root layer ("./Motions/Walk.usda"), empty when no layer was written;
// `outcome`, when given, says why.
std::string WriteMotionLayer(StageWriter& writer, const HostMotion* motion,
                             const VtArray<TfToken>& jointTokens,
                             const std::vector<const HostNode*>& jointOrder, MotionLayerPlace place,
                             MotionLayerOutcome* outcome = nullptr);

// Writes the motion's layer and, when there is one, points the skeleton's "Animation" prim
// at it and makes that prim the skeleton's animation source. Always true: a motion that
// writes no layer is skipped; one whose layer could not be created or saved also sets the
// writer's `lostMotionLayer`.
bool WriteSkelAnimation(StageWriter& writer, const UsdSkelSkeleton& skeleton,
                        const HostMotion* motion, const VtArray<TfToken>& jointTokens,
                        const std::vector<const HostNode*>& jointOrder);

// Replaces the prim's references by one reference to the default prim of the layer at
// `reference`.
void SetMotionReference(const UsdSkelAnimation& animation, const std::string& reference);

}  // namespace exporter
