/*
 * Writes one mesh record as a Mesh prim, leaving the geometry to the shared WriteMeshContent and
 * steering it through the two hooks of a style object. Record and stage are checked before a path
 * is claimed, so a refused mesh takes no name.
 */
#include "layered/mesh_stage_writer.h"

#include <cmath>
#include <utility>

#include "host/mesh.h"
#include "usd/usdGeom/mesh.h"
#include "writer/blend_shapes.h"
#include "writer/mesh_content.h"
#include "writer/mesh_target.h"

namespace exporter {

MeshStageWriter::MeshStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

SdfPath MeshStageWriter::Write(const void* record, SdfPath parent) {
    const auto* mesh = static_cast<const HostMesh*>(record);
    if (mesh == nullptr || mesh->name == nullptr || mesh->points == nullptr ||
        mesh->faceVertexIndices == nullptr) {
        return SdfPath();
    }
    const MeshTarget target{proxy->GetStage(), proxy->GetPathRegistry(), proxy->GetExportContext()};
    if (!target.stage) {
        return SdfPath();
    }
    SdfPath path;
    if (!target.registry.RegisterUniquePath(mesh, parent, path)) {
        return SdfPath();
    }
    const UsdGeomMesh prim = UsdGeomMesh::Define(target.stage, path);
    if (!prim) {
        return SdfPath();
    }
    // The subsets are made as in the root stage but bound to nothing: the materials live in
    // the root stage, outside what referencing this layer brings in.
    MeshContentStyle style;
    // The answer is dropped on purpose of the hook's signature: nothing is authored on the prim.
    // Capturing `this` works because the style is a local of this call.
    style.bindMaterial = [this](const UsdPrim& slotTarget, uint32_t material) {
        HasMaterial(slotTarget, material);
    };
    style.adjustUv = FractionalUv;
    WriteMeshContent(target, prim, *mesh, style);
    return path;
}

bool MeshStageWriter::WriteBlendShape(const HostBlendShape* blendShape, SdfPath meshPath) {
    const MeshTarget target{proxy->GetStage(), proxy->GetPathRegistry(), proxy->GetExportContext()};
    return target.stage && exporter::WriteBlendShape(target, blendShape, meshPath);
}

// Both lists are bounds-checked because they are indexed alike but sized separately; an empty path
// string counts as no material.
bool MeshStageWriter::HasMaterial(const UsdPrim& /*prim*/, uint64_t materialIndex) {
    const ExportContext& context = proxy->GetExportContext();
    return materialIndex < context.materialPaths.size() &&
           materialIndex < context.materialPathStrings.size() &&
           !context.materialPathStrings[materialIndex].empty();
}

void FractionalUv(GfVec2f& uv) {
    for (size_t i = 0; i < 2; ++i) {
        // Truncation goes toward zero, so the sign survives: 2.75 becomes 0.75, 1.0 becomes 0 and
        // -1.25 becomes -0.25.
        uv[i] = uv[i] - std::trunc(uv[i]);
    }
}

}  // namespace exporter
