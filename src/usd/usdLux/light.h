#pragma once

#include "usd/usdGeom/xformable.h"

namespace usdcore {

// The base of every light: how bright, in what colour, and how it reaches surfaces.
// Attribute names carry no "inputs:" prefix.
class UsdLuxLight : public UsdGeomXformable {
    USDCORE_TYPED_SCHEMA(UsdLuxLight, UsdGeomXformable, "Light")
    USDCORE_SCHEMA_ATTRIBUTE(Intensity, "intensity")
    USDCORE_SCHEMA_ATTRIBUTE(Exposure, "exposure")
    USDCORE_SCHEMA_ATTRIBUTE(Diffuse, "diffuse")
    USDCORE_SCHEMA_ATTRIBUTE(Specular, "specular")
    USDCORE_SCHEMA_ATTRIBUTE(Normalize, "normalize")
    USDCORE_SCHEMA_ATTRIBUTE(Color, "color")
    USDCORE_SCHEMA_ATTRIBUTE(EnableColorTemperature, "enableColorTemperature")
    USDCORE_SCHEMA_ATTRIBUTE(ColorTemperature, "colorTemperature")
    USDCORE_SCHEMA_RELATIONSHIP(Filters, "filters")
};

}  // namespace usdcore
