#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "material/texture_channel_rows.h"

namespace exporter {

// The hair shader's inputs per texture channel.
std::span<const TextureChannelRow> HairChannelRows();

// The hair shader's image input of a channel; empty for no input. The hair texture rows
// carry these names themselves.
std::string GetHairTextureInputName(uint32_t channel);

}  // namespace exporter
