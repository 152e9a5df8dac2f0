/*
 * Writes an OmniSurface shader for a host material, choosing each image input by channel and
 * material kind. The name lookup tries a short list of exceptions before the shared base names,
 * and the writer skips a texture whose name comes back empty. Subsurface inputs and the normal
 * flip follow once the textures are done.
 */
#include "material/omni_surface_shader.h"

#include "material/character_shaders.h"
#include "material/material_stage_writer.h"
#include "material/material_tokens.h"
#include "material/mdl_shader_prim.h"
#include "material/shared_material_inputs.h"

namespace exporter {
namespace {

constexpr uint32_t kDiffuseChannel = 32;

// Where OmniSurface differs from the base names; "" means no input.
struct OmniSurfaceNameRow {
    uint32_t channel;
    const char* name;
};

constexpr OmniSurfaceNameRow kOmniSurfaceNameChanges[] = {
    {55, "subsurface_weight_image"},
    {48, ""},
};

}  // namespace

std::string GetOmniSurfaceTextureInputName(uint32_t channel, uint32_t kind) {
    // A match ends the search even when its name is empty. Channel 48 thus returns "" here and
    // never reaches the base names, while channel 32 matches no row and falls through to them.
    for (const OmniSurfaceNameRow& row : kOmniSurfaceNameChanges)
        if (row.channel == channel) return row.name;
    return GetBaseTextureInputName(channel, kind);
}

void MaterialStageWriter::WriteOmniSurfaceShader(const SdfPath& shaderPath,
                                                 const UsdShadeMaterial& material,
                                                 const HostMaterial* record) {
    UsdShadeShader shader = DefineMdlShader(Stage(), shaderPath, material, kOmniSurfaceModule);
    if (!shader) return;
    const MdlInputTokensType& tokens = *MdlInputTokens;
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    for (const HostTextureEntry& entry : TextureEntries(record)) {
        if (!IsUsableMdlTexture(entry)) continue;
        const uint32_t channel = static_cast<uint32_t>(entry.channel);
        const std::string name = GetOmniSurfaceTextureInputName(channel, kind);
        if (name.empty()) continue;
        // OmniSurface takes its colour spaces from the channel alone.
        WriteTextureInput(shader, TfToken(name), entry.filePath, GetTextureColorSpace(channel, 0));
        // The diffuse map is used a second time as the transmission colour, with sRGB fixed
        // instead of looked up.
        if (channel == kDiffuseChannel)
            WriteTextureInput(shader, tokens.subsurface_transmission_color_image, entry.filePath,
                              tokens.sRGB);
    }
    WriteSubsurfaceInputs(shader, record);
    // Authored for every material, with or without a normal map.
    shader.CreateInput(tokens.geometry_normal_image_flip_g_channel, SdfValueTypeNames->Bool)
        .Set(true);
}

}  // namespace exporter
