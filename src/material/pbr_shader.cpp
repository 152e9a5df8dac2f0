/*
 * Writes two related shaders for a host material, the PBR module and the OmniPBR modules, each
 * driven by its own channel table. The PBR path looks up a row per usable texture and lets the
 * shared row code write it, then adds colour, opacity, UV and transform inputs. The OmniPBR path
 * must look through the textures before it defines the shader, because an opacity map decides
 * which module the prim names.
 */
#include "material/pbr_shader.h"

#include "material/material_stage_writer.h"
#include "material/material_tokens.h"
#include "material/mdl_shader_prim.h"
#include "material/shared_material_inputs.h"
#include "usd/gf/vec.h"

namespace exporter {
namespace {

using V = CompanionValue;
using S = CompanionSamples;
constexpr RowCondition kAlways = RowCondition::Always;

constexpr uint32_t kOpacityChannel = 33;

// Channel, kinds, condition, colour-space slot, image input, companions before the image.
const TextureChannelRow kPbrChannelRows[] = {
    {32,
     kAllKinds,
     kAlways,
     0,
     "diffuse_texture",
     {{{"diffuse_texture_strength", V::SlotStrength, 0, S::DiffuseStrength}}}},
    {33,
     kAllKinds,
     kAlways,
     1,
     "opacity_texture",
     {{{"opacity_map_strength", V::SlotStrength, 1, S::OpacityMapStrength}}}},
    {34,
     kAllKinds,
     kAlways,
     8,
     "blend_map",
     {{{"blend_map_strength", V::SlotStrength, 8}, {"blend_map_mode", V::BlendMapMode}}}},
    {37,
     kAllKinds,
     kAlways,
     2,
     "normalmap_texture",
     {{{"normal_map_strength", V::SlotStrength, 2}, {"flip_normal_y", V::FlipNormalY}}}},
    {38,
     kAllKinds,
     kAlways,
     7,
     "emissive_texture",
     {{{"emissive_map_strength", V::SlotStrength, 7, S::EmissiveStrength},
       {"emissive_color", V::EmissiveColor}}}},
    {48, kAllKinds, kAlways, 4, "metallic_texture", {}},
    {49, kAllKinds, kAlways, 5, "reflectionroughness_texture", {}},
    {50, kAllKinds, kAlways, 3, "ao_texture", {}},
};

// Channels 34 and 38 have rows in the PBR table but none here, so OmniPBR gets no blend or
// emissive map.
constexpr OmniPbrChannelRow kOmniPbrChannelRows[] = {
    {32, nullptr, "diffuse_texture"},
    {33, nullptr, "opacity_texture"},
    {37, nullptr, "normalmap_texture"},
    {48, "metallic_texture_influence", "metallic_texture"},
    {49, "reflection_roughness_texture_influence", "reflectionroughness_texture"},
    {50, nullptr, "ao_texture"},
};

}  // namespace

std::span<const TextureChannelRow> PbrChannelRows() { return kPbrChannelRows; }
std::span<const OmniPbrChannelRow> OmniPbrChannelRows() { return kOmniPbrChannelRows; }

void MaterialStageWriter::WritePbrShader(const SdfPath& shaderPath,
                                         const UsdShadeMaterial& material,
                                         const HostMaterial* record, bool disableOpacityCutout) {
    // An invalid prim ends the write before any input is authored.
    UsdShadeShader shader = DefineMdlShader(Stage(), shaderPath, material, kPbrModule);
    if (!shader) return;
    const HairMaterialSettings& hairSettings = Context().hairSettings;
    for (const HostTextureEntry& entry : TextureEntries(record)) {
        if (!IsUsableMdlTexture(entry)) continue;
        // A null row means that the table has nothing for this texture, which is then skipped
        // without stopping the loop.
        if (const TextureChannelRow* row =
                FindChannelRow(kPbrChannelRows, entry, record, hairSettings))
            WriteChannelRow(shader, *row, entry, record, hairSettings);
    }

    const MdlInputTokensType& tokens = *MdlInputTokens;
    UsdShadeInput diffuse =
        shader.CreateInput(tokens.diffuse_color_constant, SdfValueTypeNames->Color3f);
    // The constant colour is authored with or without a diffuse texture. The same input is then
    // passed on for its samples, so it has to exist first.
    diffuse.Set(GfVec3f(record->diffuseColor[0], record->diffuseColor[1], record->diffuseColor[2]));
    SetDiffuseColorSamples(diffuse, record);

    // The input is authored only to turn the cutout off. Otherwise it stays absent and the
    // module's own default applies, which is not the same as writing true.
    if (disableOpacityCutout)
        shader.CreateInput(tokens.enable_opacity_cutout, SdfValueTypeNames->Bool).Set(false);

    WriteOpacityMultiplier(shader, record);
    WriteUvSpaceIndex(shader, record);
    WriteTextureTransforms(shader, record);
}

void MaterialStageWriter::WriteOmniPbrShader(const SdfPath& shaderPath,
                                             const UsdShadeMaterial& material,
                                             const HostMaterial* record) {
    // One entry on the opacity channel is enough, and once set the flag stays true for the rest of
    // the scan.
    bool hasOpacityMap = false;
    for (const HostTextureEntry& entry : TextureEntries(record))
        hasOpacityMap = hasOpacityMap || static_cast<uint32_t>(entry.channel) == kOpacityChannel;

    // The two-part form is used instead of DefineMdlShader so that the opacity switch can be
    // authored between the source module and the connections. The switch is written only along
    // with the opacity module.
    UsdShadeShader shader = DefineMdlShaderSource(
        Stage(), shaderPath, hasOpacityMap ? kOmniPbrOpacityModule : kOmniPbrModule);
    if (!shader) return;
    if (hasOpacityMap)
        shader.CreateInput(MdlInputTokens->enable_opacity_texture, SdfValueTypeNames->Bool)
            .Set(true);
    ConnectMdlOutputs(shader, material);

    for (const HostTextureEntry& entry : TextureEntries(record)) {
        if (!IsUsableMdlTexture(entry)) continue;
        const uint32_t channel = static_cast<uint32_t>(entry.channel);
        // Channel 48 writes metallic_texture_influence as 1.0 and then metallic_texture; channel
        // 32 has a null influence and writes just diffuse_texture. A channel without a row matches
        // nothing and leaves the shader unchanged.
        for (const OmniPbrChannelRow& row : kOmniPbrChannelRows) {
            if (row.channel != channel) continue;
            if (row.influenceInput != nullptr)
                shader.CreateInput(TfToken(row.influenceInput), SdfValueTypeNames->Float).Set(1.0f);
            WriteTextureInput(shader, TfToken(row.imageInput), entry.filePath,
                              GetTextureColorSpace(channel, 0));
        }
    }
}

}  // namespace exporter
