/*
 * Keeps the usdLux token names in one macro table and turns them into ready-made TfToken objects.
 * Expanding the table inside UsdLuxTokensType gives one member per entry. Code reaches them by
 * writing UsdLuxTokens->name, which calls the accessor's operator-> and gets a pointer to a single
 * shared, const instance. That instance is built by the first such call, so no set-up call is
 * needed beforehand.
 */
#pragma once

#include "usd/tf/token.h"

namespace usdcore {

// The usdLux names as USD's C++ spells them, in the generation whose light attributes
// carry no "inputs:" prefix: UsdLuxTokens->latlong is "latlong". One line per token.
#define USDCORE_LUX_TOKENS(X)                           \
    X(angle, "angle")                                   \
    X(angular, "angular")                               \
    X(automatic, "automatic")                           \
    X(color, "color")                                   \
    X(colorTemperature, "colorTemperature")             \
    X(cubeMapVerticalCross, "cubeMapVerticalCross")     \
    X(diffuse, "diffuse")                               \
    X(enableColorTemperature, "enableColorTemperature") \
    X(exposure, "exposure")                             \
    X(filters, "filters")                               \
    X(height, "height")                                 \
    X(intensity, "intensity")                           \
    X(latlong, "latlong")                               \
    X(length, "length")                                 \
    X(mirroredBall, "mirroredBall")                     \
    X(normalize, "normalize")                           \
    X(portals, "portals")                               \
    X(radius, "radius")                                 \
    X(shapingConeAngle, "shaping:cone:angle")           \
    X(shapingConeSoftness, "shaping:cone:softness")     \
    X(shapingFocus, "shaping:focus")                    \
    X(shapingFocusTint, "shaping:focusTint")            \
    X(shapingIesAngleScale, "shaping:ies:angleScale")   \
    X(shapingIesFile, "shaping:ies:file")               \
    X(shapingIesNormalize, "shaping:ies:normalize")     \
    X(specular, "specular")                             \
    X(textureFile, "texture:file")                      \
    X(textureFormat, "texture:format")                  \
    X(treatAsLine, "treatAsLine")                       \
    X(treatAsPoint, "treatAsPoint")                     \
    X(width, "width")                                   \
    X(CylinderLight, "CylinderLight")                   \
    X(DiskLight, "DiskLight")                           \
    X(DistantLight, "DistantLight")                     \
    X(DomeLight, "DomeLight")                           \
    X(Light, "Light")                                   \
    X(RectLight, "RectLight")                           \
    X(ShapingAPI, "ShapingAPI")                         \
    X(SphereLight, "SphereLight")

struct UsdLuxTokensType {
// The member name and the text are separate macro arguments because a text may hold colons, which
// a C++ identifier cannot: X(textureFile, "texture:file") becomes TfToken
// textureFile{"texture:file"};. The helper macro is undefined again right after the expansion so
// that it does not leak into files including this header.
#define USDCORE_LUX_DECLARE_TOKEN(member, text) TfToken member{text};
    USDCORE_LUX_TOKENS(USDCORE_LUX_DECLARE_TOKEN)
#undef USDCORE_LUX_DECLARE_TOKEN
};

struct UsdLuxTokensAccessor {
    const UsdLuxTokensType* operator->() const;
};
// Being constexpr, this object needs no initialization at run time, so static initializers in
// other source files can use it whatever order they run in. The inline keyword lets the definition
// sit in a header included from many files.
inline constexpr UsdLuxTokensAccessor UsdLuxTokens{};

}  // namespace usdcore
