#pragma once

#include "usd/sdf/path.h"
#include "usd/usd/prim.h"
#include "writer/core_names.h"
#include "writer/mesh_target.h"

struct HostBlendShape;
struct HostMesh;

namespace exporter {

// One UsdSkelBlendShape child of the mesh, named after the target (made unique among the
// mesh's children) with its offsets and point indices unchanged. False, writing nothing,
// for a null record or a null name.
bool WriteBlendShape(const MeshTarget& target, const HostBlendShape* shape,
                     const SdfPath& meshPath);

// Every target of the mesh in order, then the mesh's skel:blendShapes and
// skel:blendShapeTargets (the written targets' paths), whether or not SkelBindingAPI is
// applied. The names are the ones the export's animations of the mesh's skeleton use for
// the same targets, so they need not be the targets' prim names.
void WriteBlendShapes(const MeshTarget& target, const UsdPrim& meshPrim, const HostMesh& mesh);

}  // namespace exporter
