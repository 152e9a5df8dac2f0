/*
 * Chooses a material's shader network from a constant table, with the material kind as the row and
 * the export's material mode as the column.
 */
#include "material/material_dispatch.h"

#include <array>

namespace exporter {
namespace {

using enum ShaderChoice;

constexpr uint32_t kPreviewMode = 4;
constexpr uint32_t kPlainKinds = 0xFFFFFFFF;  // 0, 1 and 12 on

// One row per material kind, one column per material mode 0 to 4.
struct DispatchRow {
    uint32_t kind;
    // A row with too few entries still compiles, and the missing ones become Pbr, the enumerator
    // with value 0. A new mode therefore needs a column in each row as well as a higher
    // kPreviewMode.
    std::array<ShaderChoice, kPreviewMode + 1> byMode;
};

constexpr DispatchRow kDispatch[] = {
    //            Pbr  Character         OmniSurface  CharacterPbr   PreviewSurface
    {2, {Pbr, CharacterOmni, OmniSurface, CharacterPbr, PreviewSurface}},  // SkinTransmissive
    {3, {Pbr, CharacterOmni, OmniSurface, CharacterPbr, PreviewSurface}},  // Skin
    {4, {Pbr, CharacterOmni, OmniSurface, CharacterPbr, PreviewSurface}},  // Head
    {5, {Pbr, OmniHair, OmniHair, Pbr, PreviewSurface}},                   // Hair
    {6, {Pbr, CharacterOmni, Pbr, CharacterPbr, PreviewSurface}},          // Eye
    {7, {Pbr, CharacterOmni, Pbr, CharacterPbr, PreviewSurface}},          // EyeOcclusion
    {8, {Pbr, CharacterOmni, Pbr, CharacterPbr, PreviewSurface}},          // Tearline
    {9, {Pbr, CharacterOmni, Pbr, CharacterPbr, PreviewSurface}},          // Teeth
    {10, {Pbr, CharacterOmni, Pbr, CharacterPbr, PreviewSurface}},         // Tongue
    {11, {Pbr, EyeCornea, Pbr, EyeCornea, PreviewSurface}},                // Cornea
    {kPlainKinds, {Pbr, PbrWithoutCutout, Pbr, Pbr, PreviewSurface}},
};

}  // namespace

// Mode 7, or -1 cast to unsigned, is clamped to column 4. Kind 5 in mode 1 gives OmniHair; kind 0
// has no row and takes the last one, which gives PbrWithoutCutout.
ShaderChoice ChooseShader(uint32_t materialMode, uint32_t kind) {
    const uint32_t column = materialMode < kPreviewMode ? materialMode : kPreviewMode;
    for (const DispatchRow& row : kDispatch)
        if (row.kind == kind || row.kind == kPlainKinds) return row.byMode[column];
    return Pbr;
}

}  // namespace exporter
