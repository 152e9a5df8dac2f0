#pragma once

#include <span>
#include <string>

#include "usd/usdGeom/mesh.h"
#include "writer/core_names.h"

struct HostUvSet;

namespace exporter {

// The primvar name of UV set i: "st0", "st1", ... (never a plain "st").
TfToken UvSetPrimvarName(size_t index);

// One face-varying texCoord2f[] primvar per set with the set's pairs unchanged, and its
// indices when the set has any: an authored empty index array would make readers drop
// the UVs.
void WriteUvSets(const UsdGeomMesh& prim, std::span<const HostUvSet> uvSets);

}  // namespace exporter
