#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/material.h"
#include "usd/sdf/types.h"
#include "usd/tf/token.h"
#include "usd/usdShade/shader.h"
#include "writer/core_names.h"

namespace exporter {

// The inputs every shader writer forms the same way from a host material: texture assets
// and their colour spaces, UV transforms, the UV set, the opacity multiplier and the
// animated values.

// The material's texture entries; a null array reads as empty.
std::span<const HostTextureEntry> TextureEntries(const HostMaterial* record);
// A texture file path that can be written: present, and text an asset path can hold
// (no control characters, valid UTF-8). Entries failing this are skipped like a null path.
bool HasUsableFilePath(const HostTextureEntry& entry);
// What the MDL writers also ask: a name that is a valid identifier.
bool IsUsableMdlTexture(const HostTextureEntry& entry);

// The host's file path exactly as given: no resolution, no separator change.
SdfAssetPath MakeTextureAssetPath(const std::string& filePath);

// The channel rule: "sRGB" for the diffuse map, and for channel 63 of the Eye kind;
// "raw" for everything else.
TfToken GetTextureColorSpace(uint32_t channel, uint32_t kind);
// The slot rule: "sRGB" when the slot's srgb switch is above 0, else "raw".
TfToken GetSlotColorSpace(const HostMaterial* record, uint32_t slot);

// An asset input set to the texture file, its attribute tagged with the colour space.
void WriteTextureInput(const UsdShadeShader& shader, const TfToken& inputName, const char* filePath,
                       const TfToken& colorSpace);

struct TextureTransformNames {
    TfToken translate;
    TfToken scale;
    TfToken rotate;
};
// The three UV transform input names of a slot; slot 6 and slots past the last give empty
// tokens.
TextureTransformNames GetTextureTransformTokens(uint32_t slot);

// The slot's scale, translate and rotate inputs, each only when it differs from identity
// (a NaN counts as different).
void SetTextureTransformInputs(const UsdShadeShader& shader, const HostMaterial* record,
                               uint32_t slot);
// SetTextureTransformInputs for every slot that has a channel, in slot order.
void WriteTextureTransforms(const UsdShadeShader& shader, const HostMaterial* record);
// "uv_space_index" when the material samples a UV set other than 0.
void WriteUvSpaceIndex(const UsdShadeShader& shader, const HostMaterial* record);
// "opacity_multiplier" for a see-through material, then the opacity keys on it.
void WriteOpacityMultiplier(const UsdShadeShader& shader, const HostMaterial* record);

// The material's key arrays as time samples on an input, thinned by the sparse writer;
// the first key becomes the default value. Nothing without keys.
void SetDiffuseColorSamples(const UsdShadeInput& input, const HostMaterial* record);
void SetDiffuseStrengthSamples(const UsdShadeInput& input, const HostMaterial* record);
void SetEmissiveStrengthSamples(const UsdShadeInput& input, const HostMaterial* record);
void SetOpacityMapStrengthSamples(const UsdShadeInput& input, const HostMaterial* record);
// Creates the float input itself, and only when the material has opacity keys.
void SetOpacitySamples(const UsdShadeShader& shader, const TfToken& inputName,
                       const HostMaterial* record);

}  // namespace exporter
