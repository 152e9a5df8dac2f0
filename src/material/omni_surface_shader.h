#pragma once

#include <cstdint>
#include <string>

namespace exporter {

// The OmniSurface image input a texture feeds: the character base names, with the
// subsurface weight map added and no metalness map. Empty for no input.
std::string GetOmniSurfaceTextureInputName(uint32_t channel, uint32_t kind);

}  // namespace exporter
