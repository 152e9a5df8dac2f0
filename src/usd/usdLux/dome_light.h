#pragma once

#include "usd/usdLux/light.h"

namespace usdcore {

// Light from a surrounding environment, usually an image in one of the texture formats
// UsdLuxTokens lists (automatic, latlong, mirroredBall, angular, cubeMapVerticalCross).
class UsdLuxDomeLight : public UsdLuxLight {
    USDCORE_CONCRETE_SCHEMA(UsdLuxDomeLight, UsdLuxLight, "DomeLight")
    USDCORE_SCHEMA_ATTRIBUTE(TextureFile, "texture:file")
    USDCORE_SCHEMA_ATTRIBUTE(TextureFormat, "texture:format")
    USDCORE_SCHEMA_RELATIONSHIP(Portals, "portals")
};

}  // namespace usdcore
