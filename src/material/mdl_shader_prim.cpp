/*
 * Authors an MDL shader prim on a stage and makes it the source of a material's MDL outputs.
 * DefineMdlShader runs both steps in turn, the module reference first and the connections second.
 */
#include "material/mdl_shader_prim.h"

#include "material/material_tokens.h"

namespace exporter {

UsdShadeShader DefineMdlShaderSource(const UsdStageRefPtr& stage, const SdfPath& shaderPath,
                                     const MdlModule& module) {
    UsdShadeShader shader = UsdShadeShader::Define(stage, shaderPath);
    // An invalid shader goes back with nothing authored on it, so callers must test the result
    // before adding inputs.
    if (!shader) return shader;
    const MdlInputTokensType& tokens = *MdlInputTokens;
    shader.CreateImplementationSourceAttr(VtValue(tokens.sourceAsset));
    shader.SetSourceAsset(SdfAssetPath(module.file), tokens.mdl);
    shader.SetSourceAssetSubIdentifier(TfToken(module.subIdentifier), tokens.mdl);
    return shader;
}

void ConnectMdlOutputs(const UsdShadeShader& shader, const UsdShadeMaterial& material) {
    const MdlInputTokensType& tokens = *MdlInputTokens;
    shader.CreateOutput(tokens.out, SdfValueTypeNames->Token);
    const UsdShadeConnectableAPI source = shader.ConnectableAPI();
    // One output drives the three terminals. The mdl render context keeps them apart from the
    // universal surface output, which another shader can therefore use on the same material.
    material.CreateSurfaceOutput(tokens.mdl).ConnectToSource(source, tokens.out);
    material.CreateDisplacementOutput(tokens.mdl).ConnectToSource(source, tokens.out);
    material.CreateVolumeOutput(tokens.mdl).ConnectToSource(source, tokens.out);
}

UsdShadeShader DefineMdlShader(const UsdStageRefPtr& stage, const SdfPath& shaderPath,
                               const UsdShadeMaterial& material, const MdlModule& module) {
    UsdShadeShader shader = DefineMdlShaderSource(stage, shaderPath, module);
    if (shader) ConnectMdlOutputs(shader, material);
    return shader;
}

}  // namespace exporter
