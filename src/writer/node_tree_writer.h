#pragma once

#include <cstdint>

#include "usd/sdf/path.h"
#include "writer/stage_writer.h"

struct HostNode;
struct HostObject;

namespace exporter {

// Writes `node` and its whole subtree below `parent` on the writer's root stage, depth
// first, each node before its children and siblings in array order. A null node writes
// nothing. Returns kStatusFailure, writing nothing, for a host tree that is no tree or is
// deeper than kMaxHostTreeDepth (see IsSoundHostTree); kStatusSuccess otherwise.
// `nodePath`, when given, receives what WriteNode returned for `node` itself.
int32_t WriteNodeTree(StageWriter& writer, const HostNode* node, const SdfPath& parent,
                      SdfPath* nodePath = nullptr);

// Writes one node: its Xform (below a UsdSkelRoot for a skeleton root) with its static and
// animated transform and its attached record, or the light prim that takes its place.
// Returns the path below which its children go; empty for a node without a name or one
// whose light record has none.
SdfPath WriteNode(StageWriter& writer, const HostNode* node, const SdfPath& parent);

// Hands a mesh, skeleton or camera record to its writer and returns that writer's result;
// false for every other kind.
bool WriteAttachedObject(StageWriter& writer, const HostObject* object, const SdfPath& nodePath);

}  // namespace exporter
