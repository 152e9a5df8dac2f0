/*
 * Builds the MDL shader of a character material: the material's kind picks the module, and each
 * usable texture can then become an image input. A texture is first tried against the standard
 * channel rows, which also write companion inputs such as strengths; only when no row takes it is
 * a plain input name looked up, first the base name and then the kind's replacement. A texture
 * left without a name is skipped. Parameters, the UV set and the UV transforms follow once the
 * textures are done. The tables are constants, so the lookups keep no state between calls.
 */
#include "material/character_shaders.h"

#include "material/material_stage_writer.h"
#include "material/shared_material_inputs.h"

namespace exporter {
namespace {

using V = CompanionValue;
using S = CompanionSamples;
constexpr RowCondition kAlways = RowCondition::Always;

// The modules by kind: the Omni variant, the PBR variant, and their sub-identifiers.
struct CharacterModuleRow {
    uint32_t kind;
    const char* omniFile;
    const char* pbrFile;
    const char* omniSubIdentifier;
    const char* pbrSubIdentifier;
};

// Marks the catch-all row, which matches whatever kind reaches it. That row must stay last in the
// table, since a row placed after it would never be found.
constexpr uint32_t kOtherKinds = 0xFFFFFFFF;

// Searched from the top, and the first match wins. Kinds 5 and 11 have no row of their own and
// land on the last one: kind 5 gives Materials/OmniSurface.mdl for the Omni flavour and
// Materials/OmniZandrel_PBR.mdl otherwise. Kinds 6 to 10 repeat one module in both columns, so the
// flavour changes nothing for them.
constexpr CharacterModuleRow kCharacterModules[] = {
    {2, "Materials/OmniZandrel_SSS.mdl", "Materials/ZDSssPbr.mdl", "ZDSss", "ZDSss"},
    {3, "Materials/OmniZandrel_SSS.mdl", "Materials/ZDSssPbr.mdl", "ZDSss", "ZDSss"},
    {4, "Materials/OmniZandrel_QVHead.mdl", "Materials/ZDHeadPbr.mdl", "ZDHead", "ZDHead"},
    {6, "Materials/OmniZandrelEye.mdl", "Materials/OmniZandrelEye.mdl", "OmniZDEye", "OmniZDEye"},
    {7, "Materials/OmniZandrelEyeOcclusion.mdl", "Materials/OmniZandrelEyeOcclusion.mdl",
     "OmniZDEyeOcclusion", "OmniZDEyeOcclusion"},
    {8, "Materials/OmniZandrelEyeTearline.mdl", "Materials/OmniZandrelEyeTearline.mdl",
     "OmniZDEyeTearline", "OmniZDEyeTearline"},
    {9, "Materials/OmniZandrelTeethGum.mdl", "Materials/OmniZandrelTeethGum.mdl", "OmniZDTeethGum",
     "OmniZDTeethGum"},
    {10, "Materials/OmniZandrelTongue.mdl", "Materials/OmniZandrelTongue.mdl", "OmniZDTongue",
     "OmniZDTongue"},
    {kOtherKinds, "Materials/OmniSurface.mdl", "Materials/OmniZandrel_PBR.mdl", "OmniSurface",
     "OmniZDPbr"},
};

// Channel, kinds, condition, colour-space slot, image input, companions before the image.
const TextureChannelRow kStandardChannelRows[] = {
    {32,
     kAllKinds,
     kAlways,
     0,
     "diffuse_reflection_color_image",
     {{{"diffuse_reflection_weight", V::SlotStrength, 0, S::DiffuseStrength},
       {"subsurface_transmission_color_image", V::SameTexture, 0, S::None, Kinds({3, 4, 9, 10})}}}},
    {33, Kinds({2}), kAlways, 1, "geometry_opacity_image", {}},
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
     "geometry_normal_image",
     {{{"geometry_normal_strength", V::SlotStrength, 2},
       {"geometry_normal_image_flip_g_channel", V::FlipNormalY}}}},
    {38,
     kAllKinds,
     kAlways,
     7,
     "emission_color_image",
     {{{"emission_weight", V::SlotStrength, 7, S::EmissiveStrength}}}},
    {48, kAllKinds, kAlways, 4, "metalness_image", {}},
    {49, kAllKinds, kAlways, 5, "specular_reflection_roughness_image", {}},
    {50, Kinds({2, 6, 9, 10}), kAlways, 3, "ao_image", {}},
};

// The base image input names; a channel with no row, or whose row leaves out the kind,
// has none.
struct BaseNameRow {
    uint32_t channel;
    KindSet kinds;
    const char* name;
};

// Keep one row per channel, because the lookup stops at the first row with the channel and does
// not go on to a second one for other kinds. Channel 33 is geometry_opacity_color_image here but
// geometry_opacity_image in the standard rows, which cover it for kind 2 only.
constexpr BaseNameRow kBaseTextureNames[] = {
    {32, kAllKinds, "diffuse_reflection_color_image"},
    {33, kAllKinds, "geometry_opacity_color_image"},
    {34, kAllKinds, "blend_map"},
    {37, kAllKinds, "geometry_normal_image"},
    {38, kAllKinds, "emission_color_image"},
    {48, kAllKinds, "metalness_image"},
    {49, kAllKinds, "specular_reflection_roughness_image"},
    {50, Kinds({2, 6, 9, 10}), "ao_image"},
};

// The kinds' own names for the kind-specific maps. Columns: SkinTransmissive and Skin,
// Head, Eye, EyeOcclusion, Tearline, Teeth, Tongue; null keeps the base name.
enum OverrideColumn {
    // The enumerators index OverrideRow::byKind, so their order has to match the order of the
    // names in the rows below.
    kSkinColumn,
    kHeadColumn,
    kEyeColumn,
    kEyeOcclusionColumn,
    kTearlineColumn,
    kTeethColumn,
    kTongueColumn,
    // Serves both as the array size and as the answer for a kind that has no column.
    kOverrideColumns
};

struct OverrideRow {
    uint32_t channel;
    const char* byKind[kOverrideColumns];
};

// None of these channels occurs in kBaseTextureNames, so a null here leaves the name empty and the
// texture is not written. Channel 57 gives tx2d_Iris_Normal for kind 6 and tx2d_Eye_Occlusion for
// kind 7, but nothing for kind 8.
constexpr OverrideRow kKindTextureNames[] = {
    {52,
     {nullptr, "specular_reflection_weight_image", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {53,
     {"specular_transmission_weight_image", "specular_transmission_weight_image", nullptr, nullptr,
      nullptr, nullptr, nullptr}},
    {54,
     {"rgba_area_mask_image", "Mouth_Cavity_Mask_and_AO_Image", nullptr, nullptr, nullptr, nullptr,
      nullptr}},
    {55,
     {"subsurface_weight_image", "subsurface_weight_image", nullptr, nullptr, nullptr, nullptr,
      nullptr}},
    {56, {"micro_normal_image", "micro_normal_image", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {57,
     {nullptr, "Cheek_Fore_UpperLip_Chin_Mask_Image", "tx2d_Iris_Normal", "tx2d_Eye_Occlusion",
      nullptr, nullptr, nullptr}},
    {58,
     {nullptr, "Ear_Neck_Mask_Image", "tx2d_Sclera_Normal", nullptr, nullptr, nullptr, nullptr}},
    {59,
     {nullptr, "Nose_Mouth_UpperInnerLid_Mask_Image", "tx2d_Iris_Displacement", nullptr, nullptr,
      "tx2d_MicroNormal", "tx2d_MicroNormal"}},
    {60,
     {nullptr, "BaseColor_Blend2_Image", "tx2d_EyeBlendMap2", nullptr, nullptr, "tx2d_Gradient_AO",
      "tx2d_Gradient_AO"}},
    {61,
     {nullptr, "NormalMap_Blend_Image", "tx2d_Inner_Iris_Mask", nullptr, nullptr, "tx2d_Gums_Mask",
      nullptr}},
    {62, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {63,
     {"micro_normal_mask_image", "micro_normal_mask_image", "tx2d_Sclera", nullptr, nullptr,
      nullptr, nullptr}},
    {92, {nullptr, nullptr, nullptr, nullptr, "tx2d_Normal", nullptr, nullptr}},
};

struct KindColumn {
    uint32_t kind;
    OverrideColumn column;
};

// Kinds 2 and 3 share a column, so a name changed there changes for both.
constexpr KindColumn kKindColumns[] = {
    {2, kSkinColumn},         {3, kSkinColumn},     {4, kHeadColumn},  {6, kEyeColumn},
    {7, kEyeOcclusionColumn}, {8, kTearlineColumn}, {9, kTeethColumn}, {10, kTongueColumn},
};

// The override column of a kind; kOverrideColumns for kinds without overrides.
OverrideColumn ColumnOfKind(uint32_t kind) {
    for (const KindColumn& entry : kKindColumns)
        if (entry.kind == kind) return entry.column;
    return kOverrideColumns;
}

}  // namespace

// The record must not be null, as its kind is read at once. The cast turns a negative kind into a
// large unsigned number, which ends at the catch-all row like other unlisted kinds.
MdlModule GetMdlSourceForKind(const HostMaterial* record, bool omniFlavour) {
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    for (const CharacterModuleRow& row : kCharacterModules) {
        if (row.kind != kind && row.kind != kOtherKinds) continue;
        return omniFlavour ? MdlModule{row.omniFile, row.omniSubIdentifier}
                           : MdlModule{row.pbrFile, row.pbrSubIdentifier};
    }
    return kPbrModule;
}

// The span views a table of static duration, so it stays valid for the whole run.
std::span<const TextureChannelRow> CharacterStandardChannelRows() { return kStandardChannelRows; }

std::string GetBaseTextureInputName(uint32_t channel, uint32_t kind) {
    // The first row with the channel decides, even when it leaves out the kind: channel 50 is
    // ao_image for kind 9 and empty for kind 4.
    for (const BaseNameRow& row : kBaseTextureNames)
        if (row.channel == channel) return KindSetHolds(row.kinds, kind) ? row.name : "";
    return "";
}

std::string GetCharacterTextureInputName(uint32_t channel, uint32_t kind) {
    std::string name = GetBaseTextureInputName(channel, kind);
    const OverrideColumn column = ColumnOfKind(kind);
    // Has to come before the loop: kOverrideColumns is 7, while byKind has the valid indices 0 to
    // 6.
    if (column == kOverrideColumns) return name;
    for (const OverrideRow& row : kKindTextureNames)
        if (row.channel == channel && row.byKind[column] != nullptr) name = row.byKind[column];
    return name;
}

void MaterialStageWriter::WriteCharacterShader(const SdfPath& shaderPath,
                                               const UsdShadeMaterial& material,
                                               const HostMaterial* record, bool omniFlavour) {
    UsdShadeShader shader =
        DefineMdlShader(Stage(), shaderPath, material, GetMdlSourceForKind(record, omniFlavour));
    // Without a valid shader prim there is nothing to attach inputs to, so textures, parameters
    // and UV inputs are left out together.
    if (!shader) return;
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    for (const HostTextureEntry& entry : TextureEntries(record)) {
        if (!IsUsableMdlTexture(entry)) continue;
        // The standard rows go first because they carry the companion inputs, and a texture they
        // take must not get a plain input as well. Channel 33 on kind 2 ends here; on kind 4 no
        // row takes it, and it goes on to the base name geometry_opacity_color_image.
        if (WriteStandardTextureInput(shader, &entry, record)) continue;
        const uint32_t channel = static_cast<uint32_t>(entry.channel);
        const std::string name = GetCharacterTextureInputName(channel, kind);
        if (name.empty()) continue;
        WriteTextureInput(shader, TfToken(name), entry.filePath,
                          GetTextureColorSpace(channel, kind));
    }
    // These run once per shader, after the loop, and also for a material without textures.
    WriteCharacterParameters(shader, record);
    WriteUvSpaceIndex(shader, record);
    WriteTextureTransforms(shader, record);
}

bool MaterialStageWriter::WriteStandardTextureInput(const UsdShadeShader& shader,
                                                    const HostTextureEntry* entry,
                                                    const HostMaterial* record) {
    // The search and the writing get the same settings, so a row is written under the settings it
    // was chosen with.
    const HairMaterialSettings& hairSettings = Context().hairSettings;
    const TextureChannelRow* row =
        FindChannelRow(kStandardChannelRows, *entry, record, hairSettings);
    if (row == nullptr) return false;
    WriteChannelRow(shader, *row, *entry, record, hairSettings);
    return true;
}

}  // namespace exporter
