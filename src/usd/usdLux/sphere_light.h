#pragma once

#include "usd/usdLux/light.h"

namespace usdcore {

// Light emitted outward from a sphere.
class UsdLuxSphereLight : public UsdLuxLight {
    USDCORE_CONCRETE_SCHEMA(UsdLuxSphereLight, UsdLuxLight, "SphereLight")
    USDCORE_SCHEMA_ATTRIBUTE(Radius, "radius")
    USDCORE_SCHEMA_ATTRIBUTE(TreatAsPoint, "treatAsPoint")
};

}  // namespace usdcore
