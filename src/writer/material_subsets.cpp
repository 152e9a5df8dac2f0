/*
 * Turns a mesh's material slots into bindings, on the mesh itself for a single slot and on face
 * subsets for several. WriteMaterialSubsets reads the host arrays, has GroupFacesByMaterial sort
 * the faces by material, then names and registers a subset per group and passes it to the caller's
 * binder. The binder from MakeMaterialBinder looks materials up on the stage, so their prims must
 * be there before the mesh is written. Material indices are checked against the context's path
 * table before a binder sees them.
 */
#include "writer/material_subsets.h"

#include <unordered_map>

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/tf/make_valid_identifier.h"
#include "usd/usdGeom/subset.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdShade/material.h"
#include "usd/usdShade/material_binding_api.h"
#include "usd/usdShade/tokens.h"

namespace exporter {
namespace {

// "/lib/wood.v2.mdl" gives "wood.v2", "oak:fine" gives "oak" and ".hidden" stays whole.
std::string PathStem(const std::string& text) {
    const size_t separator = text.find_last_of("/\\");
    std::string name = separator == std::string::npos ? text : text.substr(separator + 1);
    const size_t colon = name.find(':');
    if (colon != std::string::npos) {
        name.resize(colon);
    }
    // Without this test the last-dot cut below would shorten ".." to ".".
    if (name == "." || name == "..") {
        return name;
    }
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void BindIfMaterial(const UsdStageRefPtr& stage, const SdfPath& materialPath,
                    const UsdPrim& target) {
    const UsdShadeMaterial material = UsdShadeMaterial::Get(stage, materialPath);
    if (material) {
        // Readers that follow the binding only on prims with the API applied would drop
        // the material otherwise.
        UsdShadeMaterialBindingAPI::Apply(target).Bind(material);
    }
}

}  // namespace

TfToken SubsetNameOfMaterialPath(const std::string& materialPath) {
    return TfToken(TfMakeValidIdentifier(PathStem(materialPath)));
}

// Slots {4, 7, 4} with faces {0, 1, 2, 5} give material 4 the faces 0, 2, 3 and material 7 the
// face 1: slots 0 and 2 share a group, and 5 mod 3 is slot 2.
std::vector<MaterialFaceGroup> GroupFacesByMaterial(std::span<const uint32_t> slotMaterials,
                                                    std::span<const uint32_t> faceMaterials,
                                                    size_t materialCount) {
    std::vector<MaterialFaceGroup> groups;
    // Also keeps the modulo below from dividing by zero.
    if (slotMaterials.empty()) {
        return groups;
    }
    constexpr size_t kNoGroup = static_cast<size_t>(-1);
    std::vector<size_t> groupOfSlot(slotMaterials.size(), kNoGroup);
    std::unordered_map<uint32_t, size_t> groupOfMaterial;
    for (size_t slot = 0; slot < slotMaterials.size(); ++slot) {
        const uint32_t material = slotMaterials[slot];
        if (material >= materialCount) {
            continue;
        }
        // emplace leaves an existing entry alone, so a later slot naming the same material picks
        // up the first slot's group.
        const auto [found, added] = groupOfMaterial.emplace(material, groups.size());
        if (added) {
            groups.push_back({material, VtIntArray()});
        }
        groupOfSlot[slot] = found->second;
    }
    // One pass to size each group, one to fill it: half a million faces go straight into
    // their group's storage.
    const size_t slotCount = slotMaterials.size();
    // Faces name slots in range almost always; the division is left to the rest.
    const auto groupOfFace = [&](uint32_t slot) {
        return groupOfSlot[slot < slotCount ? slot : slot % slotCount];
    };
    std::vector<size_t> sizes(groups.size(), 0);
    for (const uint32_t slot : faceMaterials) {
        const size_t group = groupOfFace(slot);
        if (group != kNoGroup) {
            ++sizes[group];
        }
    }
    std::vector<std::vector<int>> faces(groups.size());
    for (size_t group = 0; group < groups.size(); ++group) {
        faces[group].reserve(sizes[group]);
    }
    for (size_t face = 0; face < faceMaterials.size(); ++face) {
        const size_t group = groupOfFace(faceMaterials[face]);
        if (group != kNoGroup) {
            faces[group].push_back(static_cast<int>(face));
        }
    }
    for (size_t group = 0; group < groups.size(); ++group) {
        groups[group].faces = VtIntArray(std::move(faces[group]));
    }
    // Must wait until the faces are filled in: groupOfSlot holds positions in this vector, and an
    // earlier erase would shift them.
    std::erase_if(groups, [](const MaterialFaceGroup& g) { return g.faces.empty(); });
    return groups;
}

void WriteMaterialSubsets(const MeshTarget& target, const UsdGeomMesh& prim, const HostMesh& mesh,
                          const MaterialSlotBinder& bind) {
    const auto slots = HostArray(mesh.materialIndices, mesh.materialSlotCount);
    const size_t materialCount = target.context.materialPaths.size();
    if (slots.size() == 1) {
        // The binder may index the path table unchecked, so the range is tested here; with several
        // slots the grouping has already dropped such materials.
        if (slots[0] < materialCount) {
            bind(prim.GetPrim(), slots[0]);
        }
        return;
    }
    const std::vector<std::string>& pathTexts = target.context.materialPathStrings;
    for (MaterialFaceGroup& group : GroupFacesByMaterial(
             slots, HostArray(mesh.faceMaterials, mesh.faceMaterialCount), materialCount)) {
        // The text table is a separate one and may be shorter than the path table; a material
        // beyond its end is named as an empty path would be.
        const std::string pathText =
            group.material < pathTexts.size() ? pathTexts[group.material] : std::string();
        SdfPath subsetPath;
        // Registered, so that a blend-shape target of the same name gets a name of its own
        // instead of re-typing the subset.
        if (!target.registry.RegisterUniqueName(
                prim.GetPath(), SubsetNameOfMaterialPath(pathText).GetString(), subsetPath)) {
            // Only this group is given up: its faces get no subset and no binding, and the
            // remaining groups go on.
            continue;
        }
        // The name comes from the registered path, since the registry may have changed the
        // requested one to keep it unique.
        const UsdGeomSubset subset =
            UsdGeomSubset::CreateGeomSubset(prim, subsetPath.GetNameToken(), UsdGeomTokens->face,
                                            group.faces, UsdShadeTokens->materialBind);
        if (subset) {
            bind(subset.GetPrim(), group.material);
        }
    }
}

// The stage is held by its own reference but the context by a plain one, so the context must
// outlive the binder. The index passed in must be below the size of materialPaths.
MaterialSlotBinder MakeMaterialBinder(const MeshTarget& target) {
    return
        [stage = target.stage, &context = target.context](const UsdPrim& bound, uint32_t material) {
            BindIfMaterial(stage, context.materialPaths[material], bound);
        };
}

}  // namespace exporter
