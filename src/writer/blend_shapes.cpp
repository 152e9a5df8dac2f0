#include "writer/blend_shapes.h"

#include "host/counted_array.h"
#include "host/mesh.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/blend_shape.h"
#include "writer/host_value_arrays.h"

namespace exporter {

bool WriteBlendShape(StageWriter& writer, const HostBlendShape* target, const SdfPath& meshPath) {
    SdfPath path;
    if (target == nullptr || !writer.pathRegistry.RegisterUniquePath(target, meshPath, path)) {
        return false;
    }
    const UsdSkelBlendShape shape = UsdSkelBlendShape::Define(writer.stage, path);
    const UsdAttribute offsets = shape.CreateOffsetsAttr();
    const UsdAttribute pointIndices = shape.CreatePointIndicesAttr();
    offsets.Set(VtValue(ToVec3fArray(HostArray(target->offsets, target->offsetCount))));
    pointIndices.Set(VtValue(ToIntArray(HostArray(target->pointIndices, target->pointIndexCount))));
    return true;
}

void WriteBlendShapes(StageWriter& writer, const UsdPrim& meshPrim,
                      std::span<const HostBlendShape> targets) {
    if (targets.empty()) {
        return;
    }
    const UsdSkelBindingAPI binding(meshPrim);
    const UsdAttribute names = binding.CreateBlendShapesAttr();
    const UsdRelationship targetsRel = binding.CreateBlendShapeTargetsRel();
    VtTokenArray written;
    for (const HostBlendShape& target : targets) {
        SdfPath path;
        if (!WriteBlendShape(writer, &target, meshPrim.GetPath()) ||
            !writer.pathRegistry.FindPath(&target, path) || path.IsEmpty()) {
            continue;
        }
        written.push_back(path.GetNameToken());
        targetsRel.AddTarget(path);
    }
    names.Set(VtValue(std::move(written)));
}

}  // namespace exporter
