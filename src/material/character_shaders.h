#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/material.h"
#include "material/mdl_shader_prim.h"
#include "material/texture_channel_rows.h"

namespace exporter {

// The character module of the material's kind: the Omni or the PBR variant for the skin
// and head kinds, the one module of every other character kind.
MdlModule GetMdlSourceForKind(const HostMaterial* record, bool omniFlavour);

// The standard channels' image and companion inputs on the character modules.
std::span<const TextureChannelRow> CharacterStandardChannelRows();

// The image input a texture feeds on the character modules when it is not a standard
// channel of the kind: the base name, replaced by the kind's own name where it has one.
// Empty for no input.
std::string GetCharacterTextureInputName(uint32_t channel, uint32_t kind);
// The base names, shared with the OmniSurface shader. Empty for no input.
std::string GetBaseTextureInputName(uint32_t channel, uint32_t kind);

}  // namespace exporter
