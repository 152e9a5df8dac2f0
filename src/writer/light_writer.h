#pragma once

#include "usd/sdf/path.h"
#include "writer/stage_writer.h"

struct HostLight;
struct HostNode;

namespace exporter {

// The light prim that takes the place of `node` below `parent` (the node's parent path),
// named after the light record and carrying the node's transform: a distant light, or for
// point and rect records a sphere, cylinder or rect light. Its intensity is the host's
// scaled by the light settings. Other types make no prim but still take the name.
// Returns the registered path; the empty path, with nothing registered, for a null
// record, name or node.
SdfPath WriteLight(StageWriter& writer, const HostLight* light, const HostNode* node,
                   const SdfPath& parent);

}  // namespace exporter
