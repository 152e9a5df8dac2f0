#pragma once

#include "usd/usdGeom/xformable.h"

namespace usdcore {

// An xformable whose bounds readers may take from its authored extent.
class UsdGeomBoundable : public UsdGeomXformable {
    USDCORE_TYPED_SCHEMA(UsdGeomBoundable, UsdGeomXformable, "Boundable")
    USDCORE_SCHEMA_ATTRIBUTE(Extent, "extent")
};

}  // namespace usdcore
