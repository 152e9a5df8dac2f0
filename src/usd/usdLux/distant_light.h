#pragma once

#include "usd/usdLux/light.h"

namespace usdcore {

// Light from infinitely far away along the prim's -Z. Its intensity is its own attribute
// with a fallback of 50000, so sparse creation compares against that.
class UsdLuxDistantLight : public UsdLuxLight {
    USDCORE_CONCRETE_SCHEMA(UsdLuxDistantLight, UsdLuxLight, "DistantLight")
    USDCORE_SCHEMA_ATTRIBUTE(Angle, "angle")
    USDCORE_SCHEMA_ATTRIBUTE(Intensity, "intensity")
};

}  // namespace usdcore
