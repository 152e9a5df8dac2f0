/*
 * Defines the shader prims of three eye modules at the path the caller gives. Each method hands
 * its fixed module to DefineMdlShader and adds no inputs, which is why the host record goes
 * unread.
 */
#include "material/eye_shaders.h"

#include "material/material_stage_writer.h"

namespace exporter {

void MaterialStageWriter::WriteEyeCorneaShader(const SdfPath& shaderPath,
                                               const UsdShadeMaterial& material,
                                               const HostMaterial* /*record*/) {
    DefineMdlShader(Stage(), shaderPath, material, kEyeCorneaModule);
}

// This module's file is Materials/OmniZandrel_EyeOcclusion.mdl, whereas the character table uses
// Materials/OmniZandrelEyeOcclusion.mdl for kind 7. Both share the sub-identifier
// OmniZDEyeOcclusion, so the file path alone tells them apart.
void MaterialStageWriter::WriteEyeOcclusionShader(const SdfPath& shaderPath,
                                                  const UsdShadeMaterial& material,
                                                  const HostMaterial* /*record*/) {
    DefineMdlShader(Stage(), shaderPath, material, kEyeOcclusionModule);
}

void MaterialStageWriter::WriteTearlineShader(const SdfPath& shaderPath,
                                              const UsdShadeMaterial& material,
                                              const HostMaterial* /*record*/) {
    DefineMdlShader(Stage(), shaderPath, material, kTearlineModule);
}

}  // namespace exporter
