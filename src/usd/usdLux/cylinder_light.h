#pragma once

#include "usd/usdLux/light.h"

namespace usdcore {

// Light emitted outward from a cylinder along the prim's X axis.
class UsdLuxCylinderLight : public UsdLuxLight {
    USDCORE_CONCRETE_SCHEMA(UsdLuxCylinderLight, UsdLuxLight, "CylinderLight")
    USDCORE_SCHEMA_ATTRIBUTE(Length, "length")
    USDCORE_SCHEMA_ATTRIBUTE(Radius, "radius")
    USDCORE_SCHEMA_ATTRIBUTE(TreatAsLine, "treatAsLine")
};

}  // namespace usdcore
