/*
 * Writes one host material to the stage: it reserves a unique path, defines the material prim
 * there, adds it to the export context and then builds its shader network. ChooseShader decides
 * which shader writer runs, and an export option can add a preview surface beside the result.
 */
#include "material/material_stage_writer.h"

#include "material/material_dispatch.h"
#include "material/material_tokens.h"
#include "writer/prim_path_registry.h"

namespace exporter {

MaterialStageWriter::MaterialStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

MaterialStageWriter::~MaterialStageWriter() = default;

SdfPath MaterialStageWriter::Write(const void* record, SdfPath parent) {
    // Nothing checks the type behind the void pointer, so the caller must pass a HostMaterial.
    const auto* material = static_cast<const HostMaterial*>(record);
    if (!proxy || material == nullptr || material->name == nullptr) return SdfPath();

    SdfPath materialPath;
    // The path has to be settled before Define, which creates the prim at it. If registration
    // fails, no prim is made and the list of materials stays as it was.
    if (!proxy->GetPathRegistry().RegisterUniquePath(material, parent, materialPath))
        return SdfPath();

    UsdShadeMaterial usdMaterial = UsdShadeMaterial::Define(Stage(), materialPath);
    // Listed before the validity test, so an entry can be an invalid handle; the path is returned
    // in that case too.
    Context().materials.push_back(usdMaterial);
    if (usdMaterial) WriteShaderNetwork(usdMaterial, material, materialPath);
    return materialPath;
}

void MaterialStageWriter::WriteShaderNetwork(const UsdShadeMaterial& material,
                                             const HostMaterial* record,
                                             const SdfPath& materialPath) {
    const SdfPath shaderPath = materialPath.AppendChild(ShaderTokens->Shader);
    // The two shaders have different child names below the material, so an MDL shader and a
    // preview surface can exist side by side.
    const SdfPath previewPath = materialPath.AppendChild(PreviewSurfaceTokens->PreviewSurface);
    const HostExportOptions& options = proxy->GetOptions();

    const ShaderChoice choice = ChooseShader(static_cast<uint32_t>(options.materialMode),
                                             static_cast<uint32_t>(record->kind));
    // Each enumerator has a case and there is no default, which lets compilers warn when a new
    // choice is left out.
    switch (choice) {
        case ShaderChoice::Pbr:
            WritePbrShader(shaderPath, material, record, false);
            break;
        case ShaderChoice::PbrWithoutCutout:
            WritePbrShader(shaderPath, material, record, true);
            break;
        case ShaderChoice::CharacterOmni:
            WriteCharacterShader(shaderPath, material, record, true);
            break;
        case ShaderChoice::CharacterPbr:
            WriteCharacterShader(shaderPath, material, record, false);
            break;
        case ShaderChoice::OmniSurface:
            WriteOmniSurfaceShader(shaderPath, material, record);
            break;
        case ShaderChoice::OmniHair:
            WriteOmniHairShader(shaderPath, material, record);
            break;
        case ShaderChoice::EyeCornea:
            WriteEyeCorneaShader(shaderPath, material, record);
            break;
        case ShaderChoice::PreviewSurface:
            WritePreviewSurface(previewPath, material, record, materialPath);
            break;
    }
    // The preview mode has written the network already; writing it again would change
    // nothing.
    if (options.addPreviewSurface != 0 && choice != ShaderChoice::PreviewSurface)
        WritePreviewSurface(previewPath, material, record, materialPath);
}

}  // namespace exporter
