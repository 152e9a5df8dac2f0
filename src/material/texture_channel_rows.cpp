/*
 * Maps one host texture to a group of MDL shader inputs by way of a table supplied by the caller.
 * FindChannelRow picks the row for the texture's channel and the material's kind, and
 * WriteChannelRow then carries it out: companions first, each with its value and then its key
 * samples, and the image input last. What is written is decided by the row's data, so a new
 * combination of existing values needs a table change and no new code here.
 */
#include "material/texture_channel_rows.h"

#include "material/shared_material_inputs.h"
#include "usd/gf/vec.h"

namespace exporter {
namespace {

constexpr int kAlphaModeSeven = 7;

// Adds the animated keys after the companion's static value is set, so where there are keys the
// first one replaces that value as the default.
void WriteSamples(const UsdShadeShader& shader, const UsdShadeInput& input,
                  CompanionSamples samples, const HostMaterial* record) {
    switch (samples) {
        case CompanionSamples::None:
            break;
        case CompanionSamples::DiffuseStrength:
            SetDiffuseStrengthSamples(input, record);
            break;
        case CompanionSamples::EmissiveStrength:
            SetEmissiveStrengthSamples(input, record);
            break;
        case CompanionSamples::OpacityMapStrength:
            SetOpacityMapStrengthSamples(input, record);
            break;
        case CompanionSamples::Opacity:
            // SetOpacitySamples creates its input by name. Passing the base name leads it back to
            // the companion's own input, which must therefore be a float.
            SetOpacitySamples(shader, input.GetBaseName(), record);
            break;
    }
}

UsdShadeInput WriteCompanionValue(const UsdShadeShader& shader, const CompanionInput& companion,
                                  const HostTextureEntry& entry, const TfToken& colorSpace,
                                  const HostMaterial* record,
                                  const HairMaterialSettings& hairSettings) {
    const TfToken name(companion.name);
    auto create = [&](const SdfValueTypeName& type) { return shader.CreateInput(name, type); };
    UsdShadeInput input;
    switch (companion.value) {
        case CompanionValue::SlotStrength:
            input = create(SdfValueTypeNames->Float);
            // The slot comes straight from the table and is not checked here, so a row must name a
            // valid index of strengths.
            input.Set(record->strengths[companion.slot]);
            break;
        case CompanionValue::BlendMapMode:
            input = create(SdfValueTypeNames->Int);
            input.Set(static_cast<int>(record->blendMapMode));
            break;
        case CompanionValue::FlipNormalY:
            input = create(SdfValueTypeNames->Bool);
            input.Set(record->flipNormalY > 0);
            break;
        case CompanionValue::EmissiveColor:
            input = create(SdfValueTypeNames->Color3f);
            input.Set(GfVec3f(record->emissiveColor[0], record->emissiveColor[1],
                              record->emissiveColor[2]));
            break;
        case CompanionValue::SameTexture:
            // WriteTextureInput makes the input itself, so the handle returned for this case stays
            // empty. Such a companion belongs with CompanionSamples::None, as there is no
            // attribute here for keys to go to.
            WriteTextureInput(shader, name, entry.filePath, colorSpace);
            break;
        case CompanionValue::HairDiffuseWeight:
            input = create(SdfValueTypeNames->Float);
            input.Set(hairSettings.diffuse_reflection_weight);
            break;
        case CompanionValue::True:
            input = create(SdfValueTypeNames->Bool);
            input.Set(true);
            break;
        case CompanionValue::Opacity:
            input = create(SdfValueTypeNames->Float);
            input.Set(record->opacity[0]);
            break;
        case CompanionValue::AlphaModeSeven:
            input = create(SdfValueTypeNames->Int);
            input.Set(kAlphaModeSeven);
            break;
    }
    return input;
}

}  // namespace

const TextureChannelRow* FindChannelRow(std::span<const TextureChannelRow> table,
                                        const HostTextureEntry& entry, const HostMaterial* record,
                                        const HairMaterialSettings& hairSettings) {
    const uint32_t channel = static_cast<uint32_t>(entry.channel);
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    // The first matching row wins, so a row for particular kinds must stand before a row for all
    // kinds of the same channel. A kinds mask of 64 (1 << 6) matches kind 6 alone; a mask of 0
    // matches every kind.
    for (const TextureChannelRow& row : table) {
        if (row.channel != channel || !KindSetHolds(row.kinds, kind)) continue;
        // An unmet condition moves on to the next row instead of ending the search, so a later row
        // for the same channel can act as the fallback.
        if (row.condition == RowCondition::RoughnessMapConnected &&
            !hairSettings.connect_roughness_map)
            continue;
        return &row;
    }
    return nullptr;
}

void WriteChannelRow(const UsdShadeShader& shader, const TextureChannelRow& row,
                     const HostTextureEntry& entry, const HostMaterial* record,
                     const HairMaterialSettings& hairSettings) {
    const TfToken colorSpace = GetSlotColorSpace(record, row.colorSpaceSlot);
    const uint32_t kind = static_cast<uint32_t>(record->kind);
    for (const CompanionInput& companion : row.companions) {
        // Rows with fewer than three companions leave the rest default-made with a null name. A
        // null name ends the list, whereas a companion for other kinds is merely skipped, so used
        // entries must come first without gaps.
        if (companion.name == nullptr) break;
        if (!KindSetHolds(companion.kinds, kind)) continue;
        UsdShadeInput input =
            WriteCompanionValue(shader, companion, entry, colorSpace, record, hairSettings);
        WriteSamples(shader, input, companion.samples, record);
    }
    // entry.filePath must have passed HasUsableFilePath; the colour space is the one the
    // SameTexture companions received.
    WriteTextureInput(shader, TfToken(row.imageInput), entry.filePath, colorSpace);
}

}  // namespace exporter
