#pragma once

#include <cstdint>

#include "writer/stage_writer.h"

struct HostNode;
struct HostSkeleton;

namespace exporter {

// The motions-only export's walk from `node`: every skeleton hung on a skeleton-root node
// has its motions written, each motion layer at the writer's file path, so that the file
// ends up holding the last motion written; the subtree of such a node is not visited.
// kStatusFailure for an export path without a USD extension, a node tree that is no tree,
// or a motion layer that could not be created or saved; kStatusSuccess otherwise.
int32_t WriteMotionsOnly(StageWriter& writer, const HostNode* node);

// Records the skeleton's joint order in the export context and writes the layer of each
// of its motions at the export path. False when a layer could not be created or saved, or
// the joint tree is no tree.
bool WriteSkeletonMotions(StageWriter& writer, const HostSkeleton* skeleton);

}  // namespace exporter
