/*
 * Runs the shared mesh writers on one defined prim. Material subsets go first, so they claim their
 * child names before the blend-shape targets do.
 */
#include "writer/mesh_content.h"

#include "host/mesh.h"
#include "writer/blend_shapes.h"
#include "writer/mesh_geometry.h"
#include "writer/skinning.h"

namespace exporter {

void WriteMeshContent(const MeshTarget& target, const UsdGeomMesh& prim, const HostMesh& mesh,
                      const MeshContentStyle& style) {
    WriteMaterialSubsets(target, prim, mesh, style.bindMaterial);
    WriteMeshGeometry(prim, mesh);
    WriteUvSets(prim, mesh, style.adjustUv);
    WriteSkinningPrimvars(target.context, prim.GetPrim(), mesh);
    WriteBlendShapes(target, prim.GetPrim(), mesh);
}

}  // namespace exporter
