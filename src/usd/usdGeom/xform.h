#pragma once

#include "usd/usdGeom/xformable.h"

namespace usdcore {

// A transform in the hierarchy.
class UsdGeomXform : public UsdGeomXformable {
    USDCORE_CONCRETE_SCHEMA(UsdGeomXform, UsdGeomXformable, "Xform")
};

}  // namespace usdcore
