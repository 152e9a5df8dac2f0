/*
 * Names the terminal outputs of a material and creates or finds them through the output methods
 * inherited from UsdShadeNodeGraph. The three terminals follow one pattern: TerminalName builds
 * the base name from render context and terminal, and the inherited method adds the "outputs:"
 * namespace.
 */
#include "usd/usdShade/material.h"

namespace usdcore {
namespace {

// "surface" or "<renderContext>:surface".
TfToken TerminalName(const TfToken& renderContext, const TfToken& terminal) {
    // The universal context is the empty token and adds no prefix, not even a colon. For "mdl" and
    // "surface" the result is "mdl:surface", which ends up as the attribute "outputs:mdl:surface".
    if (renderContext.IsEmpty()) return terminal;
    return TfToken(renderContext.GetString() + ":" + terminal.GetString());
}

}  // namespace

UsdShadeOutput UsdShadeMaterial::CreateSurfaceOutput(const TfToken& renderContext) const {
    return CreateOutput(TerminalName(renderContext, UsdShadeTokens->surface),
                        SdfValueTypeNames->Token);
}

// Looks up exactly the context asked for. If just "outputs:surface" exists, asking for "mdl" gives
// an invalid output, so falling back to the universal one is up to the caller.
UsdShadeOutput UsdShadeMaterial::GetSurfaceOutput(const TfToken& renderContext) const {
    return GetOutput(TerminalName(renderContext, UsdShadeTokens->surface));
}

UsdShadeOutput UsdShadeMaterial::CreateDisplacementOutput(const TfToken& renderContext) const {
    return CreateOutput(TerminalName(renderContext, UsdShadeTokens->displacement),
                        SdfValueTypeNames->Token);
}

UsdShadeOutput UsdShadeMaterial::GetDisplacementOutput(const TfToken& renderContext) const {
    return GetOutput(TerminalName(renderContext, UsdShadeTokens->displacement));
}

UsdShadeOutput UsdShadeMaterial::CreateVolumeOutput(const TfToken& renderContext) const {
    return CreateOutput(TerminalName(renderContext, UsdShadeTokens->volume),
                        SdfValueTypeNames->Token);
}

UsdShadeOutput UsdShadeMaterial::GetVolumeOutput(const TfToken& renderContext) const {
    return GetOutput(TerminalName(renderContext, UsdShadeTokens->volume));
}

}  // namespace usdcore
