/*
 * Writes an OmniHair shader for a host material and maps texture channels to its image inputs.
 * WriteOmniHairShader defines the prim, hands each usable texture to WriteOmniHairTexture, then
 * authors the diffuse colour and the settings held by the context. The texture step picks a row of
 * the channel table and leaves the writing to the shared row code, while the name lookup answers
 * from a smaller table of its own.
 */
#include "material/omni_hair_shader.h"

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

// Channel, kinds, condition, colour-space slot, image input, companions before the image.
const TextureChannelRow kHairChannelRows[] = {
    {32,
     kAllKinds,
     kAlways,
     0,
     "base_color_image",
     {{{"diffuse_reflection_color_image", V::SameTexture},
       {"diffuse_reflection_weight", V::HairDiffuseWeight}}}},
    {33,
     kAllKinds,
     kAlways,
     1,
     "geometry_opacity_image",
     {{{"enable_opacity", V::True},
       {"geometry_opacity", V::Opacity, 0, S::Opacity},
       {"geometry_opacity_image_alpha_mode", V::AlphaModeSeven}}}},
    {37,
     kAllKinds,
     kAlways,
     2,
     "geometry_normal_image",
     {{{"geometry_normal_strength", V::SlotStrength, 2},
       {"geometry_normal_image_flip_g_channel", V::FlipNormalY}}}},
    {38,
     kAllKinds,
     kAlways,
     7,
     "emission_color_image",
     {{{"emission_weight", V::SlotStrength, 7}}}},
    {49,
     kAllKinds,
     RowCondition::RoughnessMapConnected,
     5,
     "specular_reflection_roughness_image",
     {{{"specular_reflection_roughness_image_alpha_mode", V::AlphaModeSeven}}}},
};

struct HairNameRow {
    uint32_t channel;
    const char* name;
};

// Kept apart from the channel rows, so a renamed input has to change in both tables. Channel 49
// has a conditional row above but no entry here, so asking for its name gives an empty string.
constexpr HairNameRow kHairTextureNames[] = {
    {32, "base_color_image"},
    {33, "geometry_opacity_image"},
    {37, "geometry_normal_image"},
    {38, "emission_color_image"},
};

}  // namespace

std::span<const TextureChannelRow> HairChannelRows() { return kHairChannelRows; }

std::string GetHairTextureInputName(uint32_t channel) {
    for (const HairNameRow& row : kHairTextureNames)
        if (row.channel == channel) return row.name;
    return "";
}

void MaterialStageWriter::WriteOmniHairShader(const SdfPath& shaderPath,
                                              const UsdShadeMaterial& material,
                                              const HostMaterial* record) {
    UsdShadeShader shader = DefineMdlShader(Stage(), shaderPath, material, kOmniHairModule);
    if (!shader) return;
    for (const HostTextureEntry& entry : TextureEntries(record))
        if (IsUsableMdlTexture(entry)) WriteOmniHairTexture(shader, &entry, record);

    const MdlInputTokensType& tokens = *MdlInputTokens;
    // The record must not be null here, since its colour is read directly.
    const GfVec3f color(record->diffuseColor[0], record->diffuseColor[1], record->diffuseColor[2]);
    // Both inputs get the same constant and go through the same sampling call, so base colour and
    // diffuse reflection stay in step whether or not a texture was written.
    for (const TfToken& name : {tokens.base_color, tokens.diffuse_reflection_color}) {
        UsdShadeInput input = shader.CreateInput(name, SdfValueTypeNames->Color3f);
        input.Set(color);
        SetDiffuseColorSamples(input, record);
    }

    // These values come from the context and do not vary with the record. They are authored even
    // when no texture was usable.
    const HairMaterialSettings& hair = Context().hairSettings;
    shader.CreateInput(tokens.base_color_weight, SdfValueTypeNames->Float)
        .Set(hair.base_color_weight);
    shader.CreateInput(tokens.melanin_concentration, SdfValueTypeNames->Float)
        .Set(hair.melanin_concentration);
    shader.CreateInput(tokens.specular_reflection_roughness, SdfValueTypeNames->Float)
        .Set(hair.specular_reflection_roughness);
    shader.CreateInput(tokens.specular_reflection_anisotropic_roughness, SdfValueTypeNames->Bool)
        .Set(hair.specular_reflection_anisotropic_roughness);
    shader.CreateInput(tokens.specular_reflection_azimuthal_roughness, SdfValueTypeNames->Float)
        .Set(hair.specular_reflection_azimuthal_roughness);
    shader.CreateInput(tokens.specular_reflection_shift, SdfValueTypeNames->Float)
        .Set(hair.specular_reflection_shift);
}

bool MaterialStageWriter::WriteOmniHairTexture(const UsdShadeShader& shader,
                                               const HostTextureEntry* entry,
                                               const HostMaterial* record) {
    const HairMaterialSettings& hairSettings = Context().hairSettings;
    // The lookup needs the record and the settings besides the entry because a row can be
    // conditional: channel 49 depends on RoughnessMapConnected, the other rows are bound to
    // Always.
    const TextureChannelRow* row = FindChannelRow(kHairChannelRows, *entry, record, hairSettings);
    // False means that no row applied and nothing was written; WriteOmniHairShader ignores the
    // result and goes on with the next texture.
    if (row == nullptr) return false;
    WriteChannelRow(shader, *row, *entry, record, hairSettings);
    return true;
}

}  // namespace exporter
