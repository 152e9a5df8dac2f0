#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "host/material.h"
#include "usd/usdShade/shader.h"
#include "writer/core_names.h"
#include "writer/export_context.h"

namespace exporter {

// A set of material kinds as a bit mask over the kind values; kAllKinds also covers the
// plain kinds 0, 1 and 12 on.
using KindSet = uint32_t;
inline constexpr KindSet kAllKinds = 0;
constexpr KindSet Kinds(std::initializer_list<uint32_t> kinds) {
    KindSet set = 0;
    for (uint32_t kind : kinds)
        if (kind < 32) set |= 1u << kind;
    return set;
}
constexpr bool KindSetHolds(KindSet set, uint32_t kind) {
    return set == kAllKinds || (kind < 32 && (set & (1u << kind)) != 0);
}

// What a companion input of a texture holds.
enum class CompanionValue {
    SlotStrength,       // float: strengths[slot]
    BlendMapMode,       // int: blendMapMode
    FlipNormalY,        // bool: flipNormalY > 0
    EmissiveColor,      // color3f: emissiveColor
    SameTexture,        // asset: the texture's file, with the texture's colour space
    HairDiffuseWeight,  // float: the hair settings' diffuse reflection weight
    True,               // bool: true
    Opacity,            // float: opacity
    AlphaModeSeven,     // int: 7
};

// The key array whose samples follow a companion's value.
enum class CompanionSamples {
    None,
    DiffuseStrength,
    EmissiveStrength,
    OpacityMapStrength,
    Opacity
};

// An input written beside a texture's image input, before it.
struct CompanionInput {
    const char* name = nullptr;  // null ends a row's companions
    CompanionValue value = CompanionValue::SlotStrength;
    uint32_t slot = 0;  // for SlotStrength
    CompanionSamples samples = CompanionSamples::None;
    KindSet kinds = kAllKinds;  // the kinds that get it
};

// When a row applies beyond its kinds.
enum class RowCondition { Always, RoughnessMapConnected };

// The inputs a texture of one channel writes on an MDL shader: companions in order, then
// the image input, whose colour space is the slot rule for `colorSpaceSlot`.
struct TextureChannelRow {
    uint32_t channel;
    KindSet kinds;
    RowCondition condition;
    uint32_t colorSpaceSlot;
    const char* imageInput;
    std::array<CompanionInput, 3> companions;
};

// The row of `table` for the entry's channel that applies to the material; null when none.
const TextureChannelRow* FindChannelRow(std::span<const TextureChannelRow> table,
                                        const HostTextureEntry& entry, const HostMaterial* record,
                                        const HairMaterialSettings& hairSettings);

// Writes the row's companions and image input for the entry.
void WriteChannelRow(const UsdShadeShader& shader, const TextureChannelRow& row,
                     const HostTextureEntry& entry, const HostMaterial* record,
                     const HairMaterialSettings& hairSettings);

}  // namespace exporter
