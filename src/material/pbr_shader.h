#pragma once

#include <span>

#include "material/texture_channel_rows.h"

namespace exporter {

// The PBR module's inputs per texture channel, one row per channel.
std::span<const TextureChannelRow> PbrChannelRows();

// The OmniPBR modules' image input per texture channel, with the influence input some
// channels write first.
struct OmniPbrChannelRow {
    uint32_t channel;
    const char* influenceInput;  // float 1.0 before the image; null for none
    const char* imageInput;
};
std::span<const OmniPbrChannelRow> OmniPbrChannelRows();

}  // namespace exporter
