/*
 * Defines the usdShade token table from one macro list and gives access to it through a
 * pointer-like constant. The list is expanded into the members of a struct, and the accessor's
 * arrow operator hands out the single instance of that struct, built on first use. A new token
 * therefore needs just one new line in the list. Some schema headers spell the same names as
 * literals, for example "info:id" in shader.h, so a changed text must be changed there too.
 */
#pragma once

#include "usd/tf/token.h"

namespace usdcore {

// The usdShade names as USD's C++ spells them: UsdShadeTokens->materialBinding is
// "material:binding". One line per token.
#define USDCORE_SHADE_TOKENS(X)                              \
    X(allPurpose, "")                                        \
    X(bindMaterialAs, "bindMaterialAs")                      \
    X(connectability, "connectability")                      \
    X(displacement, "displacement")                          \
    X(fallbackStrength, "fallbackStrength")                  \
    X(full, "full")                                          \
    X(id, "id")                                              \
    X(infoId, "info:id")                                     \
    X(infoImplementationSource, "info:implementationSource") \
    X(inputs, "inputs:")                                     \
    X(interfaceOnly, "interfaceOnly")                        \
    X(materialBind, "materialBind")                          \
    X(materialBinding, "material:binding")                   \
    X(outputs, "outputs:")                                   \
    X(outputsDisplacement, "outputs:displacement")           \
    X(outputsSurface, "outputs:surface")                     \
    X(outputsVolume, "outputs:volume")                       \
    X(preview, "preview")                                    \
    X(sourceAsset, "sourceAsset")                            \
    X(sourceCode, "sourceCode")                              \
    X(strongerThanDescendants, "strongerThanDescendants")    \
    X(subIdentifier, "subIdentifier")                        \
    X(surface, "surface")                                    \
    X(universalRenderContext, "")                            \
    X(universalSourceType, "")                               \
    X(volume, "volume")                                      \
    X(weakerThanDescendants, "weakerThanDescendants")

// Each list line becomes one initialised member: X(inputs, "inputs:") expands to TfToken
// inputs{"inputs:"};. The colon at the end of that text matters, because UsdShadeUtils joins
// prefix and base name without adding one.
struct UsdShadeTokensType {
#define USDCORE_SHADE_DECLARE_TOKEN(member, text) TfToken member{text};
    USDCORE_SHADE_TOKENS(USDCORE_SHADE_DECLARE_TOKEN)
#undef USDCORE_SHADE_DECLARE_TOKEN
};

// Holds no data, which lets the constant below be constexpr. Its operator returns a plain pointer,
// so in UsdShadeTokens->id the arrow then selects the member id of the table.
struct UsdShadeTokensAccessor {
    const UsdShadeTokensType* operator->() const;
};
inline constexpr UsdShadeTokensAccessor UsdShadeTokens{};

}  // namespace usdcore
