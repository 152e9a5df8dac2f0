#pragma once

#include "usd/usdGeom/mesh.h"
#include "writer/core_names.h"
#include "writer/material_subsets.h"
#include "writer/mesh_target.h"
#include "writer/uv_sets.h"

struct HostMesh;

namespace exporter {

// Where the content of a mesh in the root stage and in a mesh sub-layer differs.
struct MeshContentStyle {
    // Given every material slot's target (the mesh or its face subset).
    MaterialSlotBinder bindMaterial;
    // Applied to every UV pair; none leaves them unchanged.
    UvPairAdjustment adjustUv = nullptr;
};

// What every mesh prim carries, in this order: material slots, extent, points, topology,
// holes and normals, UV sets, skinning primvars, blend-shape targets.
void WriteMeshContent(const MeshTarget& target, const UsdGeomMesh& prim, const HostMesh& mesh,
                      const MeshContentStyle& style);

}  // namespace exporter
