#pragma once

#include "usd/usdGeom/boundable.h"

namespace usdcore {

// The prim below which skinned geometry and its skeletons are posed together.
class UsdSkelRoot : public UsdGeomBoundable {
    USDCORE_CONCRETE_SCHEMA(UsdSkelRoot, UsdGeomBoundable, "SkelRoot")
};

}  // namespace usdcore
