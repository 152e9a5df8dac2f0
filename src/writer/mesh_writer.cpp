/*
 * Defines the prim of one host mesh in the root stage and fills it. WriteMesh checks the record,
 * registers a path, defines the prim, then adds visibility, pivot, skeleton binding and shadow
 * hint before handing over to WriteMeshContent. The steps share the writer's stage, registry and
 * context through a MeshTarget.
 */
#include "writer/mesh_writer.h"

#include <algorithm>

#include "host/mesh.h"
#include "usd/usdGeom/mesh.h"
#include "usd/usdGeom/primvars_api.h"
#include "usd/usdGeom/tokens.h"
#include "writer/mesh_content.h"
#include "writer/rtx_attribute_tokens.h"
#include "writer/skinning.h"
#include "writer/transform_writer.h"

namespace exporter {
namespace {

void WriteMeshPivot(StageWriter& writer, const UsdGeomMesh& prim, const HostMesh& mesh) {
    // Under any mode but 0 no pivot is written, whatever the record holds.
    if (writer.options.defaultCameraMode != 0) {
        return;
    }
    // The pivot sits unaligned in the record; the copy reads it safely.
    const std::array<float, 3> pivot = HostMeshPivot(mesh);
    // A component that is not a number counts as set.
    if (std::all_of(pivot.begin(), pivot.end(), [](float v) { return v == 0.0f; })) {
        return;
    }
    SetPivot(prim, GfVec3d(static_cast<double>(pivot[0]), static_cast<double>(pivot[1]),
                           static_cast<double>(pivot[2])));
}

// The primvar is authored only when the host flag is set; otherwise it is absent, not false.
void WriteShadowHint(const UsdGeomMesh& prim, const HostMesh& mesh) {
    if (mesh.doNotCastShadows == 0) {
        return;
    }
    UsdGeomPrimvarsAPI(prim.GetPrim())
        .CreatePrimvar(RtxAttributeTokens->doNotCastShadows, SdfValueTypeNames->Bool)
        .Set(true);
}

}  // namespace

bool WriteMesh(StageWriter& writer, const HostMesh* mesh, const SdfPath& nodePath) {
    // Tested before registration, so a rejected record takes no name.
    if (mesh == nullptr || mesh->name == nullptr || mesh->points == nullptr ||
        mesh->faceVertexIndices == nullptr) {
        return false;
    }
    SdfPath path;
    if (!writer.pathRegistry.RegisterUniquePath(mesh, nodePath, path)) {
        return false;
    }
    const UsdGeomMesh prim = UsdGeomMesh::Define(writer.stage, path);
    // The path is already registered here and stays taken when the definition fails.
    if (!prim) {
        return false;
    }
    // A visible mesh gets no opinion of its own and inherits its parent's visibility.
    if (mesh->visible == 0) {
        prim.CreateVisibilityAttr(VtValue(UsdGeomTokens->invisible), false);
    }
    const MeshTarget target{writer.stage, writer.pathRegistry, writer.context};
    WriteMeshPivot(writer, prim, *mesh);
    WriteSkeletonBinding(target, prim.GetPrim(), *mesh);
    WriteShadowHint(prim, *mesh);
    // The style names no UV adjustment, so UV pairs are written unchanged.
    WriteMeshContent(target, prim, *mesh, MeshContentStyle{MakeMaterialBinder(target)});
    return true;
}

}  // namespace exporter
