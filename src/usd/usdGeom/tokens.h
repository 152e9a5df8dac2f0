/*
 * Holds the schema's names as ready-made tokens, so that code can pass and compare TfTokens
 * without spelling out strings. One macro list drives the members of UsdGeomTokensType, and
 * UsdGeomTokens is an empty object whose arrow operator returns the single table.
 * UsdGeomTokens->pivot therefore first calls the accessor, which builds the table if it is not
 * there yet, and then reads the member. A new name needs only a new line in the list.
 */
#pragma once

#include "usd/tf/token.h"

namespace usdcore {

// The usdGeom names as USD's C++ spells them: UsdGeomTokens->z is "Z". One line per token.
#define USDCORE_GEOM_TOKENS(X)                              \
    X(x, "X")                                               \
    X(y, "Y")                                               \
    X(z, "Z")                                               \
    X(upAxis, "upAxis")                                     \
    X(metersPerUnit, "metersPerUnit")                       \
    X(visibility, "visibility")                             \
    X(inherited, "inherited")                               \
    X(invisible, "invisible")                               \
    X(purpose, "purpose")                                   \
    X(default_, "default")                                  \
    X(render, "render")                                     \
    X(proxy, "proxy")                                       \
    X(guide, "guide")                                       \
    X(proxyPrim, "proxyPrim")                               \
    X(xformOpOrder, "xformOpOrder")                         \
    X(pivot, "pivot")                                       \
    X(extent, "extent")                                     \
    X(doubleSided, "doubleSided")                           \
    X(orientation, "orientation")                           \
    X(rightHanded, "rightHanded")                           \
    X(leftHanded, "leftHanded")                             \
    X(points, "points")                                     \
    X(normals, "normals")                                   \
    X(velocities, "velocities")                             \
    X(faceVertexCounts, "faceVertexCounts")                 \
    X(faceVertexIndices, "faceVertexIndices")               \
    X(holeIndices, "holeIndices")                           \
    X(subdivisionScheme, "subdivisionScheme")               \
    X(catmullClark, "catmullClark")                         \
    X(loop, "loop")                                         \
    X(bilinear, "bilinear")                                 \
    X(none, "none")                                         \
    X(primvarsDisplayColor, "primvars:displayColor")        \
    X(primvarsDisplayOpacity, "primvars:displayOpacity")    \
    X(interpolation, "interpolation")                       \
    X(elementSize, "elementSize")                           \
    X(constant, "constant")                                 \
    X(uniform, "uniform")                                   \
    X(varying, "varying")                                   \
    X(vertex, "vertex")                                     \
    X(faceVarying, "faceVarying")                           \
    X(elementType, "elementType")                           \
    X(face, "face")                                         \
    X(indices, "indices")                                   \
    X(familyName, "familyName")                             \
    X(partition, "partition")                               \
    X(nonOverlapping, "nonOverlapping")                     \
    X(unrestricted, "unrestricted")                         \
    X(projection, "projection")                             \
    X(perspective, "perspective")                           \
    X(orthographic, "orthographic")                         \
    X(focalLength, "focalLength")                           \
    X(horizontalAperture, "horizontalAperture")             \
    X(verticalAperture, "verticalAperture")                 \
    X(horizontalApertureOffset, "horizontalApertureOffset") \
    X(verticalApertureOffset, "verticalApertureOffset")     \
    X(focusDistance, "focusDistance")                       \
    X(fStop, "fStop")                                       \
    X(clippingRange, "clippingRange")                       \
    X(clippingPlanes, "clippingPlanes")

// Constructing this struct creates the tokens of the whole list. Member names must be unique C++
// identifiers, which is why the keyword default appears as default_ and "primvars:displayColor",
// with its colon, as primvarsDisplayColor.
struct UsdGeomTokensType {
// The line X(z, "Z") becomes the member TfToken z{"Z"}.
#define USDCORE_GEOM_DECLARE_TOKEN(member, text) TfToken member{text};
    // The helper macro is undefined right after this use, while the list macro stays defined for
    // files that include this header.
    USDCORE_GEOM_TOKENS(USDCORE_GEOM_DECLARE_TOKEN)
#undef USDCORE_GEOM_DECLARE_TOKEN
};

// Has no state, so any copy of it reaches the same table.
struct UsdGeomTokensAccessor {
    // Defined out of line, where the table is a function-local static. The result is never null
    // and points to const, so callers cannot change a token.
    const UsdGeomTokensType* operator->() const;
};
// Being constexpr, the object needs no run-time initialisation, so static initialisers in other
// files can use it whatever order they run in.
inline constexpr UsdGeomTokensAccessor UsdGeomTokens{};

}  // namespace usdcore
