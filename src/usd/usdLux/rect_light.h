#pragma once

#include "usd/usdLux/light.h"

namespace usdcore {

// Light emitted from one side of a rectangle in the prim's XY plane, optionally textured.
class UsdLuxRectLight : public UsdLuxLight {
    USDCORE_CONCRETE_SCHEMA(UsdLuxRectLight, UsdLuxLight, "RectLight")
    USDCORE_SCHEMA_ATTRIBUTE(Width, "width")
    USDCORE_SCHEMA_ATTRIBUTE(Height, "height")
    USDCORE_SCHEMA_ATTRIBUTE(TextureFile, "texture:file")
};

}  // namespace usdcore
