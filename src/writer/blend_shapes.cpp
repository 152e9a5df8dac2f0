/*
 * Writes a mesh's blend shapes as child prims and binds them to the mesh. Each shape is registered
 * for a unique path, defined and filled, and the binding then gains a token and a target path for
 * it.
 */
#include "writer/blend_shapes.h"

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/blend_shape.h"
#include "writer/host_value_arrays.h"

namespace exporter {

bool WriteBlendShape(const MeshTarget& target, const HostBlendShape* shape,
                     const SdfPath& meshPath) {
    SdfPath path;
    // The registry is asked before the prim is defined, so a refusal leaves no prim behind.
    if (shape == nullptr || !target.registry.RegisterUniquePath(shape, meshPath, path)) {
        return false;
    }
    const UsdSkelBlendShape prim = UsdSkelBlendShape::Define(target.stage, path);
    const UsdAttribute offsets = prim.CreateOffsetsAttr();
    const UsdAttribute pointIndices = prim.CreatePointIndicesAttr();
    offsets.Set(VtValue(ToVec3fArray(HostArray(shape->offsets, shape->offsetCount))));
    pointIndices.Set(VtValue(ToIntArray(HostArray(shape->pointIndices, shape->pointIndexCount))));
    return true;
}

void WriteBlendShapes(const MeshTarget& target, const UsdPrim& meshPrim, const HostMesh& mesh) {
    const auto shapes = HostArray(mesh.blendShapes, mesh.blendShapeCount);
    if (shapes.empty()) {
        return;
    }
    const UsdSkelBindingAPI binding(meshPrim);
    const UsdAttribute names = binding.CreateBlendShapesAttr();
    const UsdRelationship targetsRel = binding.CreateBlendShapeTargetsRel();
    VtTokenArray written;
    for (const HostBlendShape& shape : shapes) {
        SdfPath path;
        // Only success is returned, so the path is looked up by the record's address; shape must
        // stay a reference, as a copy would have another address.
        if (!WriteBlendShape(target, &shape, meshPrim.GetPath()) ||
            !target.registry.FindPath(&shape, path) || path.IsEmpty()) {
            continue;
        }
        // UsdSkel matches names and targets by index, so both are added in the same pass and a
        // skipped shape adds neither.
        written.push_back(target.context.blendShapeTokens.Get(mesh.skeleton, &shape));
        targetsRel.AddTarget(path);
    }
    names.Set(VtValue(std::move(written)));
}

}  // namespace exporter
