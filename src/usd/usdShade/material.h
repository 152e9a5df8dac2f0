#pragma once

#include "usd/usdShade/node_graph.h"
#include "usd/usdShade/tokens.h"

namespace usdcore {

// A material: a node graph whose terminal outputs ("surface", "displacement", "volume")
// connect to shaders, once for every renderer ("outputs:surface") and once per render
// context ("outputs:mdl:surface").
class UsdShadeMaterial : public UsdShadeNodeGraph {
    USDCORE_CONCRETE_SCHEMA(UsdShadeMaterial, UsdShadeNodeGraph, "Material")

  public:
    // The token output "outputs:<renderContext>:surface", or "outputs:surface" for the
    // universal context (a builtin, so valid before it has an entry). An existing output
    // is returned as it is.
    UsdShadeOutput CreateSurfaceOutput(
        const TfToken& renderContext = UsdShadeTokens->universalRenderContext) const;
    UsdShadeOutput GetSurfaceOutput(
        const TfToken& renderContext = UsdShadeTokens->universalRenderContext) const;
    UsdShadeOutput CreateDisplacementOutput(
        const TfToken& renderContext = UsdShadeTokens->universalRenderContext) const;
    UsdShadeOutput GetDisplacementOutput(
        const TfToken& renderContext = UsdShadeTokens->universalRenderContext) const;
    UsdShadeOutput CreateVolumeOutput(
        const TfToken& renderContext = UsdShadeTokens->universalRenderContext) const;
    UsdShadeOutput GetVolumeOutput(
        const TfToken& renderContext = UsdShadeTokens->universalRenderContext) const;
};

}  // namespace usdcore
