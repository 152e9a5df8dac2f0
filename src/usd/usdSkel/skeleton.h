#pragma once

#include "usd/usdGeom/boundable.h"

namespace usdcore {

// A joint hierarchy: its joint paths ("Hips/Spine"), world-space bind transforms and
// joint-local rest transforms, one entry per joint in the same order.
class UsdSkelSkeleton : public UsdGeomBoundable {
    USDCORE_CONCRETE_SCHEMA(UsdSkelSkeleton, UsdGeomBoundable, "Skeleton")
    USDCORE_SCHEMA_ATTRIBUTE(Joints, "joints")
    USDCORE_SCHEMA_ATTRIBUTE(JointNames, "jointNames")
    USDCORE_SCHEMA_ATTRIBUTE(BindTransforms, "bindTransforms")
    USDCORE_SCHEMA_ATTRIBUTE(RestTransforms, "restTransforms")
};

}  // namespace usdcore
