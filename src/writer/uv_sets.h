#pragma once

#include <string>

#include "usd/gf/vec.h"
#include "usd/usdGeom/mesh.h"
#include "writer/core_names.h"

struct HostMesh;

namespace exporter {

// The primvar name of UV set i: "st0", "st1", ... (never a plain "st").
TfToken UvSetPrimvarName(size_t index);

// Changes one UV pair on its way into the layer.
using UvPairAdjustment = void (*)(GfVec2f& uv);

// One face-varying texCoord2f[] primvar per set of the mesh with the set's pairs (each
// passed through `adjust` when given), and its indices when the set has any: an authored
// empty index array would make readers drop the UVs. The indices, or for a set without
// indices the pairs, are cut with the faces.
void WriteUvSets(const UsdGeomMesh& prim, const HostMesh& mesh, UvPairAdjustment adjust = nullptr);

}  // namespace exporter
