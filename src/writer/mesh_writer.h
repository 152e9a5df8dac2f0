#pragma once

#include "usd/sdf/path.h"
#include "writer/stage_writer.h"

struct HostMesh;

namespace exporter {

// The UsdGeomMesh of `mesh` below `nodePath` (the prim of the node that carries it):
// topology, extent, normals, UV sets, visibility, pivot, the shadow hint, the skeleton
// binding with joint indices and weights, material bindings and blend-shape targets.
// False, registering nothing, for a mesh without a name, points or face-vertex indices;
// false too when the prim cannot be defined.
bool WriteMesh(StageWriter& writer, const HostMesh* mesh, const SdfPath& nodePath);

}  // namespace exporter
