#pragma once

#include "usd/sdf/path.h"
#include "usd/usd/stage.h"
#include "usd/usdShade/material.h"
#include "usd/usdShade/shader.h"
#include "writer/core_names.h"

namespace exporter {

// An MDL module as a shader names it: the file, referenced and never read, and the
// material inside it.
struct MdlModule {
    const char* file;
    const char* subIdentifier;
};

// The MDL modules of the writers that always use one module.
inline constexpr MdlModule kPbrModule{"Materials/OmniZandrel_PBR.mdl", "OmniZDPbr"};
inline constexpr MdlModule kOmniSurfaceModule{"Materials/OmniSurface.mdl", "OmniSurface"};
inline constexpr MdlModule kOmniHairModule{"OmniHair.mdl", "OmniHair"};
inline constexpr MdlModule kOmniPbrModule{"OmniPBR.mdl", "OmniPBR"};
inline constexpr MdlModule kOmniPbrOpacityModule{"OmniPBR_Opacity.mdl", "OmniPBR_Opacity"};

// Defines the shader at `shaderPath` with the module as its "mdl" source asset and
// sub-identifier and connects the material's "mdl" surface, displacement and volume
// outputs to its "out" output.
UsdShadeShader DefineMdlShader(const UsdStageRefPtr& stage, const SdfPath& shaderPath,
                               const UsdShadeMaterial& material, const MdlModule& module);

// The parts of DefineMdlShader, for a writer that adds inputs between them.
UsdShadeShader DefineMdlShaderSource(const UsdStageRefPtr& stage, const SdfPath& shaderPath,
                                     const MdlModule& module);
void ConnectMdlOutputs(const UsdShadeShader& shader, const UsdShadeMaterial& material);

}  // namespace exporter
