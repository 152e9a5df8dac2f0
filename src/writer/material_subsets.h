#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "usd/usdGeom/mesh.h"
#include "usd/vt/value.h"
#include "writer/core_names.h"
#include "writer/stage_writer.h"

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

// One slot binds its material to the whole mesh; several make one "materialBind" face
// subset per material (named after it, registered below the mesh like every other child)
// and bind the material to it. Materials whose prim is missing are not bound.
void WriteMaterialBindings(StageWriter& writer, const UsdGeomMesh& prim, const HostMesh& mesh);

}  // namespace exporter
