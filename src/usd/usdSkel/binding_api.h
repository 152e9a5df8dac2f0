#pragma once

#include "usd/usd/schema_base.h"
#include "usd/usdGeom/primvar.h"

namespace usdcore {

// Binds geometry to a skeleton (and a skeleton to its animation): the skeleton and
// animation relationships, per-point joint indices and weights, the blend shapes and
// their targets. Current USD reads these only on prims where the API is applied.
class UsdSkelBindingAPI : public UsdAPISchemaBase {
    USDCORE_APPLIED_API_SCHEMA(UsdSkelBindingAPI, UsdAPISchemaBase, "SkelBindingAPI")
    USDCORE_SCHEMA_RELATIONSHIP(Skeleton, "skel:skeleton")
    USDCORE_SCHEMA_RELATIONSHIP(AnimationSource, "skel:animationSource")
    USDCORE_SCHEMA_ATTRIBUTE(GeomBindTransform, "primvars:skel:geomBindTransform")
    USDCORE_SCHEMA_ATTRIBUTE(JointIndices, "primvars:skel:jointIndices")
    USDCORE_SCHEMA_ATTRIBUTE(JointWeights, "primvars:skel:jointWeights")
    USDCORE_SCHEMA_ATTRIBUTE(SkinningMethod, "primvars:skel:skinningMethod")
    USDCORE_SCHEMA_ATTRIBUTE(Joints, "skel:joints")
    USDCORE_SCHEMA_ATTRIBUTE(BlendShapes, "skel:blendShapes")
    USDCORE_SCHEMA_RELATIONSHIP(BlendShapeTargets, "skel:blendShapeTargets")

  public:
    // The joint primvars, interpolated "constant" when `constant`, else "vertex"; the
    // element size (influences per point) is authored only when above 0.
    UsdGeomPrimvar CreateJointIndicesPrimvar(bool constant, int elementSize = -1) const;
    UsdGeomPrimvar CreateJointWeightsPrimvar(bool constant, int elementSize = -1) const;
    UsdGeomPrimvar GetJointIndicesPrimvar() const;
    UsdGeomPrimvar GetJointWeightsPrimvar() const;
};

}  // namespace usdcore
