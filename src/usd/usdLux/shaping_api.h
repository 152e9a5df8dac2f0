#pragma once

#include "usd/usd/schema_base.h"

namespace usdcore {

// Narrows a light's emission: a cone with a soft edge, a focus towards its axis, or an
// IES profile. Attributes created before Apply are authored all the same.
class UsdLuxShapingAPI : public UsdAPISchemaBase {
    USDCORE_APPLIED_API_SCHEMA(UsdLuxShapingAPI, UsdAPISchemaBase, "ShapingAPI")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingFocus, "shaping:focus")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingFocusTint, "shaping:focusTint")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingConeAngle, "shaping:cone:angle")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingConeSoftness, "shaping:cone:softness")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingIesFile, "shaping:ies:file")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingIesAngleScale, "shaping:ies:angleScale")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingIesNormalize, "shaping:ies:normalize")
};

}  // namespace usdcore
