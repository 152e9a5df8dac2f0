#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "usd/usdGeom/mesh.h"
#include "usd/vt/value.h"
#include "writer/core_names.h"
#include "writer/mesh_target.h"

struct HostMesh;

namespace exporter {

// The subset name of a material: the stem of its path text read as a file path (after the
// last '/' or '\', cut at a ':', without the last '.' and what follows unless that '.'
// starts the name, "." and ".." kept), made a valid identifier. For a material prim path
// that is the prim's own name; an empty path gives "_".
TfToken SubsetNameOfMaterialPath(const std::string& materialPath);

struct MaterialFaceGroup {
    uint32_t material;  // index into the export context's material tables
    VtIntArray faces;   // increasing, each face once
};

// The faces of each material, in the order of the first slot naming it. Face k belongs to
// slot faceMaterials[k] mod the slot count; slots naming the same material share one group;
// a slot whose material is not below `materialCount` is left out, and so is a material
// without faces. One pass over the faces.
std::vector<MaterialFaceGroup> GroupFacesByMaterial(std::span<const uint32_t> slotMaterials,
                                                    std::span<const uint32_t> faceMaterials,
                                                    size_t materialCount);

// What becomes of a material slot's target (the mesh, or a face subset) and the material's
// index into the export context's material tables.
using MaterialSlotBinder = std::function<void(const UsdPrim& target, uint32_t material)>;

// One slot whose material is in the tables goes to `bind` with the mesh itself; several
// make one "materialBind" face subset per material (named after it, registered below the
// mesh like every other child), each passed to `bind`.
void WriteMaterialSubsets(const MeshTarget& target, const UsdGeomMesh& prim, const HostMesh& mesh,
                          const MaterialSlotBinder& bind);

// Binds each target to its material on the target's stage through an applied
// MaterialBindingAPI. Materials whose prim is missing are not bound.
MaterialSlotBinder MakeMaterialBinder(const MeshTarget& target);

}  // namespace exporter
