#pragma once

#include "usd/sdf/path.h"
#include "writer/stage_writer.h"

struct HostLight;
struct HostNode;
struct HostTransform;

namespace exporter {

// The dome-light prim "DomeLight" that takes the place of `node` below `parent` (the node's
// parent path): a lat-long environment with the record's texture, its intensity scaled by
// the light settings, hidden from camera rays, carrying the node's transform (static and
// keyed) turned a quarter turn about Z. The path is marked used, so a later sibling named
// "DomeLight" is renamed rather than put on top of it. Returns the path; the empty path,
// with nothing written, for a null record or node.
SdfPath WriteDomeLight(StageWriter& writer, const HostLight* domeLight, const HostNode* node,
                       const SdfPath& parent);

// Turns the rotation R of `transform` into R x Q, Q being -90 degrees about Z: the host's
// environment images face a quarter turn away from USD's lat-long convention.
void AdjustDomeLightOrientation(HostTransform& transform);

}  // namespace exporter
