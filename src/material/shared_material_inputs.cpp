/*
 * Turns the fields of a host material record into inputs and time samples on a UsdShade shader.
 * Static values go through CreateInput and Set, while key arrays go through WriteKeySamples, which
 * pairs each key with the frame at the same index and leaves the thinning to the sparse writer.
 * One slot table drives both the lookup of UV transform names and the loop that writes them, so
 * names and writing order can't drift apart. Nothing is kept between calls: the record is only
 * read, and the shader receives the results.
 */
#include "material/shared_material_inputs.h"

#include <algorithm>

#include "host/counted_array.h"
#include "material/material_tokens.h"
#include "usd/gf/vec.h"
#include "usd/sdf/path.h"
#include "usd/sdf/text_escape.h"
#include "usd/usdUtils/sparse_value_writer.h"

namespace exporter {
namespace {

constexpr uint32_t kDiffuseChannel = 32;
constexpr uint32_t kScleraChannel = 63;
constexpr uint32_t kEyeKind = 6;

using TransformToken = const TfToken TextureTransformTokensType::*;
using T = TextureTransformTokensType;

// The UV transform inputs of each slot that has a channel, in the order they are written;
// slot 6 has none.
struct SlotTransformRow {
    uint32_t slot;
    TransformToken translate;
    TransformToken scale;
    TransformToken rotate;
};
// Pointers to members let the table be constexpr although the tokens themselves exist only at run
// time; they are applied to the token table in GetTextureTransformTokens. The row order is the
// order in which WriteTextureTransforms creates inputs.
constexpr SlotTransformRow kSlotTransforms[] = {
    {0, &T::uv_translate, &T::uv_scale, &T::uv_rotate},
    {1, &T::opacity_uv_translate, &T::opacity_uv_scale, &T::opacity_uv_rotate},
    {2, &T::normal_uv_translate, &T::normal_uv_scale, &T::normal_uv_rotate},
    {3, &T::ao_uv_translate, &T::ao_uv_scale, &T::ao_uv_rotate},
    {4, &T::metal_uv_translate, &T::metal_uv_scale, &T::metal_uv_rotate},
    {5, &T::rough_uv_translate, &T::rough_uv_scale, &T::rough_uv_rotate},
    {7, &T::emissive_uv_translate, &T::emissive_uv_scale, &T::emissive_uv_rotate},
    {8, &T::blend_uv_translate, &T::blend_uv_scale, &T::blend_uv_rotate},
};

// The frames of the key arrays. A key array is read only as far as the frame table
// reaches, so a host that gives fewer frames than keys loses the extra keys rather than
// having memory past its array read.
std::span<const uint32_t> KeyFrames(const HostMaterial* record) {
    return HostArray(record->keyFrames, record->keyFrameCount);
}

// Writes keys[i] at frame i through the sparse writer, the first key as the default.
template <class Key, class ToValue>
void WriteKeySamples(const UsdAttribute& attribute, const Key* keys, uint32_t keyCount,
                     const HostMaterial* record, ToValue toValue) {
    const std::span<const uint32_t> frames = KeyFrames(record);
    // The shorter of the two arrays decides: 5 keys with 3 frames give 3 samples, and a missing
    // frame table gives none. The test that follows must come before keys[0] is read for the
    // writer's default.
    const size_t count = std::min<size_t>(HostArray(keys, keyCount).size(), frames.size());
    if (count == 0 || !attribute) return;
    UsdUtilsSparseAttrValueWriter writer(attribute, toValue(keys[0]));
    // The sparse writer expects increasing times, so the frame table has to be in ascending order.
    // Keys 1, 1, 2 at frames 0, 5, 10 leave samples at 5 and 10 only: the run of equal values is
    // held by the default and closed just before the change.
    for (size_t i = 0; i < count; ++i)
        writer.SetTimeSample(toValue(keys[i]), UsdTimeCode(static_cast<double>(frames[i])));
}

VtValue FloatValue(const float& key) { return VtValue(key); }
// The VtValue must hold the type the attribute was declared with, so a colour key becomes a
// GfVec3f, not the host's own triple.
VtValue ColorValue(const HostFloat3& key) { return VtValue(GfVec3f(key[0], key[1], key[2])); }

bool DiffersFrom(float value, float identity) { return !(value == identity); }

}  // namespace

std::span<const HostTextureEntry> TextureEntries(const HostMaterial* record) {
    return HostArray(record->textures, record->textureCount);
}

bool HasUsableFilePath(const HostTextureEntry& entry) {
    return entry.filePath != nullptr && SdfIsValidAssetPathText(entry.filePath);
}

bool IsUsableMdlTexture(const HostTextureEntry& entry) {
    // The null tests come first because the identifier and path checks need real text.
    return entry.name != nullptr && SdfPath::IsValidIdentifier(entry.name) &&
           HasUsableFilePath(entry);
}

SdfAssetPath MakeTextureAssetPath(const std::string& filePath) { return SdfAssetPath(filePath); }

TfToken GetTextureColorSpace(uint32_t channel, uint32_t kind) {
    const bool colorData =
        channel == kDiffuseChannel || (channel == kScleraChannel && kind == kEyeKind);
    return colorData ? MdlInputTokens->sRGB : MdlInputTokens->raw;
}

TfToken GetSlotColorSpace(const HostMaterial* record, uint32_t slot) {
    // The bound is tested before the array is read, so a slot past the last one gives raw instead
    // of reading beyond srgb.
    const bool colorData = slot < kHostChannelSlotCount && record->srgb[slot] > 0;
    return colorData ? MdlInputTokens->sRGB : MdlInputTokens->raw;
}

void WriteTextureInput(const UsdShadeShader& shader, const TfToken& inputName, const char* filePath,
                       const TfToken& colorSpace) {
    UsdShadeInput input = shader.CreateInput(inputName, SdfValueTypeNames->Asset);
    // The path becomes a std::string here, so filePath must not be null; callers check the entry
    // with HasUsableFilePath first.
    input.Set(MakeTextureAssetPath(filePath));
    input.GetAttr().SetColorSpace(colorSpace);
}

TextureTransformNames GetTextureTransformTokens(uint32_t slot) {
    const TextureTransformTokensType& tokens = *TextureTransformTokens;
    for (const SlotTransformRow& row : kSlotTransforms)
        if (row.slot == slot) return {tokens.*row.translate, tokens.*row.scale, tokens.*row.rotate};
    // Empty tokens are the signal for a slot without transform inputs, which
    // SetTextureTransformInputs tests.
    return {};
}

void SetTextureTransformInputs(const UsdShadeShader& shader, const HostMaterial* record,
                               uint32_t slot) {
    const TextureTransformNames names = GetTextureTransformTokens(slot);
    // Has to stay ahead of the array reads below: it stops slot numbers that have no row,
    // including those past the last, before they index uvTransforms and uvRotations.
    if (names.scale.IsEmpty()) return;
    // Four floats per slot: translate U and V, then scale U and V.
    const float* transform = record->uvTransforms[slot];
    const float translateU = transform[0], translateV = transform[1];
    const float scaleU = transform[2], scaleV = transform[3];
    const float rotation = record->uvRotations[slot];
    // The two components are written together when either differs, so a scale of 2 by 1 is stored
    // as (2, 1), while 1 by 1 creates no input.
    if (DiffersFrom(scaleU, 1.0f) || DiffersFrom(scaleV, 1.0f))
        shader.CreateInput(names.scale, SdfValueTypeNames->Float2).Set(GfVec2f(scaleU, scaleV));
    if (DiffersFrom(translateU, 0.0f) || DiffersFrom(translateV, 0.0f))
        shader.CreateInput(names.translate, SdfValueTypeNames->Float2)
            .Set(GfVec2f(translateU, translateV));
    if (DiffersFrom(rotation, 0.0f))
        shader.CreateInput(names.rotate, SdfValueTypeNames->Float).Set(rotation);
}

void WriteTextureTransforms(const UsdShadeShader& shader, const HostMaterial* record) {
    for (const SlotTransformRow& row : kSlotTransforms)
        SetTextureTransformInputs(shader, record, row.slot);
}

void WriteUvSpaceIndex(const UsdShadeShader& shader, const HostMaterial* record) {
    if (record->uvSpaceIndex == 0) return;
    shader.CreateInput(TextureTransformTokens->uv_space_index, SdfValueTypeNames->Int)
        .Set(static_cast<int>(record->uvSpaceIndex));
}

void WriteOpacityMultiplier(const UsdShadeShader& shader, const HostMaterial* record) {
    const float opacity = record->opacity[0];
    // An opacity of 1 or more creates no input here. The keys are still handled below, so a
    // material with opacity 1 and opacity keys gets the input from SetOpacitySamples. With opacity
    // 0.5 and a first key of 0.8, the default ends as 0.8.
    if (opacity < 1.0f)
        shader.CreateInput(MdlInputTokens->opacity_multiplier, SdfValueTypeNames->Float)
            .Set(opacity);
    SetOpacitySamples(shader, MdlInputTokens->opacity_multiplier, record);
}

void SetDiffuseColorSamples(const UsdShadeInput& input, const HostMaterial* record) {
    WriteKeySamples(input.GetAttr(), record->diffuseColorKeys, record->diffuseColorKeyCount, record,
                    ColorValue);
}

void SetDiffuseStrengthSamples(const UsdShadeInput& input, const HostMaterial* record) {
    WriteKeySamples(input.GetAttr(), record->diffuseStrengthKeys, record->diffuseStrengthKeyCount,
                    record, FloatValue);
}

void SetEmissiveStrengthSamples(const UsdShadeInput& input, const HostMaterial* record) {
    WriteKeySamples(input.GetAttr(), record->emissiveStrengthKeys, record->emissiveStrengthKeyCount,
                    record, FloatValue);
}

void SetOpacityMapStrengthSamples(const UsdShadeInput& input, const HostMaterial* record) {
    WriteKeySamples(input.GetAttr(), record->opacityMapStrengthKeys,
                    record->opacityMapStrengthKeyCount, record, FloatValue);
}

void SetOpacitySamples(const UsdShadeShader& shader, const TfToken& inputName,
                       const HostMaterial* record) {
    // The same count as in WriteKeySamples, taken before CreateInput, so that a material without
    // usable keys is not left with an input that has no value. When WriteOpacityMultiplier has
    // already made the input, CreateInput returns that same one.
    const size_t keyCount = std::min(HostArray(record->opacityKeys, record->opacityKeyCount).size(),
                                     KeyFrames(record).size());
    if (keyCount == 0) return;
    UsdShadeInput input = shader.CreateInput(inputName, SdfValueTypeNames->Float);
    WriteKeySamples(input.GetAttr(), record->opacityKeys, record->opacityKeyCount, record,
                    FloatValue);
}

}  // namespace exporter
