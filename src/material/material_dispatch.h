#pragma once

#include <cstdint>

namespace exporter {

// The shader network a material gets.
enum class ShaderChoice {
    Pbr,               // the PBR module
    PbrWithoutCutout,  // the PBR module with opacity cut-out switched off
    CharacterOmni,     // the character module, Omni variant
    CharacterPbr,      // the character module, PBR variant
    OmniSurface,
    OmniHair,
    EyeCornea,
    PreviewSurface,  // the UsdPreviewSurface network alone
};

// The choice for the export's material mode (every value from 4 on, negative ones as
// signed included, is the preview mode) and the material's kind.
ShaderChoice ChooseShader(uint32_t materialMode, uint32_t kind);

}  // namespace exporter
