#pragma once

#include "usd/usdLux/light.h"

namespace usdcore {

// Light emitted from one side of a disk in the prim's XY plane.
class UsdLuxDiskLight : public UsdLuxLight {
    USDCORE_CONCRETE_SCHEMA(UsdLuxDiskLight, UsdLuxLight, "DiskLight")
    USDCORE_SCHEMA_ATTRIBUTE(Radius, "radius")
};

}  // namespace usdcore
