#pragma once

#include "usd/usdGeom/boundable.h"

namespace usdcore {

// Drawable geometry: display colour and opacity, sidedness and winding orientation.
class UsdGeomGprim : public UsdGeomBoundable {
    USDCORE_TYPED_SCHEMA(UsdGeomGprim, UsdGeomBoundable, "Gprim")
    USDCORE_SCHEMA_ATTRIBUTE(DisplayColor, "primvars:displayColor")
    USDCORE_SCHEMA_ATTRIBUTE(DisplayOpacity, "primvars:displayOpacity")
    USDCORE_SCHEMA_ATTRIBUTE(DoubleSided, "doubleSided")
    USDCORE_SCHEMA_ATTRIBUTE(Orientation, "orientation")
};

}  // namespace usdcore
