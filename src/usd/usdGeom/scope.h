#pragma once

#include "usd/usdGeom/imageable.h"

namespace usdcore {

// A grouping prim without a transform ("Looks").
class UsdGeomScope : public UsdGeomImageable {
    USDCORE_CONCRETE_SCHEMA(UsdGeomScope, UsdGeomImageable, "Scope")
};

}  // namespace usdcore
