/*
 * Builds a UsdPreviewSurface network for a host material: one surface shader, a texture prim per
 * named texture and a UV reader under each texture. WritePreviewSurface filters the textures by
 * path and channel, asks PreviewTextureNames for a prim name, then wires reader to texture to
 * surface. The namer lives for one call, so its names are unique within one material's network and
 * its state depends on the order of the textures.
 */
#include "material/preview_surface_network.h"

#include "material/material_stage_writer.h"
#include "material/material_tokens.h"
#include "material/shared_material_inputs.h"
#include "usd/usdShade/tokens.h"
#include "writer/naming.h"

namespace exporter {
namespace {

using P = PreviewSurfaceTokensType;
using PreviewToken = const TfToken P::*;
using TypeName = SdfValueTypeName SdfValueTypeNamesType::*;
using Types = SdfValueTypeNamesType;

// Holds pointers to members, not tokens, so that the table can be constexpr while the token and
// type objects exist only at run time. GetPreviewSurfaceChannel applies the pointers to those
// objects.
struct PreviewChannelRow {
    uint32_t channel;
    PreviewToken previewInput;
    TypeName previewInputType;
    PreviewToken textureOutput;
    TypeName textureOutputType;
    PreviewToken colorSpace;
};

// The colour space depends on the channel alone.
constexpr PreviewChannelRow kPreviewChannels[] = {
    {32, &P::diffuseColor, &Types::Color3f, &P::rgb, &Types::Float3, &P::sRGB},
    {33, &P::opacity, &Types::Float, &P::r, &Types::Float, &P::raw},
    {48, &P::metallic, &Types::Float, &P::r, &Types::Float, &P::raw},
    {49, &P::roughness, &Types::Float, &P::r, &Types::Float, &P::raw},
};

// Prim names beside the texture prims that a texture must not take over.
constexpr const char* kShaderPrimNames[] = {"PreviewSurface", "Shader"};

constexpr const char* kTexCoordReaderName = "TexCoordReader";

// The comparison is exact, so "Shader" is refused but "Shader_0" is allowed. A texture whose valid
// name is "Shader" therefore becomes "Shader_0".
bool IsShaderPrimName(const std::string& name) {
    for (const char* reserved : kShaderPrimNames)
        if (name == reserved) return true;
    return false;
}

// Candidate `position` of the chain of `base`: the base itself, then "<base>_0", ...
std::string ChainCandidate(const std::string& base, uint64_t position) {
    return position == 0 ? base : base + "_" + std::to_string(position - 1);
}

struct SuffixedName {
    std::string base;
    uint64_t candidate;  // its position in the base's chain
};

// The chain that `name` is a suffixed candidate of: "Tex_12" is candidate 13 of "Tex".
// Suffixes are written without leading zeros, so "Tex_012" belongs to no chain but its own.
std::optional<SuffixedName> SplitSuffix(const std::string& name) {
    // Eighteen digits stay below 10^18, so neither the sum nor the final + 1 can overflow
    // uint64_t.
    constexpr size_t kMaxDigits = 18;
    // Only the last underscore counts: "A_0_1" is candidate 2 of "A_0", not a member of the chain
    // of "A".
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    const std::string digits = name.substr(underscore + 1);
    // The leading-zero test keeps this the exact inverse of ChainCandidate, which would never
    // produce "Tex_012". A lone "0" is valid, and "Tex_0" gives candidate 1.
    if (digits.empty() || digits.size() > kMaxDigits || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    uint64_t suffix = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        suffix = suffix * 10 + static_cast<uint64_t>(c - '0');
    }
    return SuffixedName{name.substr(0, underscore), suffix + 1};
}

}  // namespace

std::optional<PreviewSurfaceChannel> GetPreviewSurfaceChannel(uint32_t channel) {
    const PreviewSurfaceTokensType& tokens = *PreviewSurfaceTokens;
    const SdfValueTypeNamesType& types = *SdfValueTypeNames.operator->();
    for (const PreviewChannelRow& row : kPreviewChannels) {
        if (row.channel != channel) continue;
        return PreviewSurfaceChannel{tokens.*row.previewInput, types.*row.previewInputType,
                                     tokens.*row.textureOutput, types.*row.textureOutputType,
                                     tokens.*row.colorSpace};
    }
    return std::nullopt;
}

// Finds the first free candidate, then prefers an earlier name the channel already owns. On a new
// object, ("Tex", 32) gives "Tex" and ("Tex", 49) finds it taken and claims "Tex_0". A second
// ("Tex", 49) moves firstUnclaimed on to 2, sees that the channel owns candidate 1 and returns
// "Tex_0" again.
TfToken PreviewTextureNames::Assign(const std::string& validName, uint32_t channel) {
    Chain& chain = chains_[validName];
    std::string candidate = ChainCandidate(validName, chain.firstUnclaimed);
    // The position is advanced in the stored chain, so later calls resume here. That is sound only
    // because a claimed name is never released.
    while (IsShaderPrimName(candidate) || channelOfName_.count(candidate) != 0)
        candidate = ChainCandidate(validName, ++chain.firstUnclaimed);
    const auto owned = chain.firstOwned.find(channel);
    // An owned name beyond the first free one does not count. If channel 33 owns just "Tex_5",
    // candidate 6, a request for "Tex" still claims the free "Tex".
    if (owned != chain.firstOwned.end() && owned->second < chain.firstUnclaimed)
        return TfToken(ChainCandidate(validName, owned->second));
    Claim(candidate, channel);
    return TfToken(candidate);
}

// Must be called only with a free name: emplace would keep the old channel of a taken one, and the
// maps would disagree.
void PreviewTextureNames::Claim(const std::string& name, uint32_t channel) {
    channelOfName_.emplace(name, channel);
    // The name heads its own chain and may be a suffixed candidate of one more.
    chains_[name].firstOwned[channel] = 0;
    const std::optional<SuffixedName> suffixed = SplitSuffix(name);
    if (!suffixed) return;
    const auto [it, inserted] =
        chains_[suffixed->base].firstOwned.try_emplace(channel, suffixed->candidate);
    // Keeps the lowest position, as names can be claimed out of order: "Tex_5" and then "Tex_2" on
    // one channel lowers the entry from 6 to 3.
    if (!inserted && suffixed->candidate < it->second) it->second = suffixed->candidate;
}

void MaterialStageWriter::WritePreviewSurface(const SdfPath& shaderPath,
                                              const UsdShadeMaterial& material,
                                              const HostMaterial* record,
                                              const SdfPath& materialPath) {
    const PreviewSurfaceTokensType& tokens = *PreviewSurfaceTokens;
    const UsdStageRefPtr stage = Stage();
    UsdShadeShader surface = UsdShadeShader::Define(stage, shaderPath);
    if (!surface) return;
    surface.CreateIdAttr(VtValue(tokens.UsdPreviewSurface));
    material.CreateSurfaceOutput().ConnectToSource(surface.ConnectableAPI(),
                                                   UsdShadeTokens->surface);

    PreviewTextureNames names;
    for (const HostTextureEntry& entry : TextureEntries(record)) {
        const uint32_t channelValue = static_cast<uint32_t>(entry.channel);
        const std::optional<PreviewSurfaceChannel> channel = GetPreviewSurfaceChannel(channelValue);
        // Filtering comes before naming, so a skipped texture does not use up a name and push a
        // later one to a suffix.
        if (!HasUsableFilePath(entry) || !channel) continue;

        const SdfPath texturePath =
            materialPath.AppendChild(names.Assign(MakeValidName(&entry), channelValue));
        const SdfPath readerPath = texturePath.AppendChild(TfToken(kTexCoordReaderName));

        // Defining the reader first also creates its parent prim; the Define of the texture below
        // then gives that parent its shader type.
        UsdShadeShader reader = UsdShadeShader::Define(stage, readerPath);
        reader.CreateIdAttr(VtValue(tokens.UsdPrimvarReader_float2));
        // The set index is always appended to the text of the st token, index 0 included, so the
        // mesh primvars must be named the same way.
        reader.CreateInput(tokens.varname, SdfValueTypeNames->Token)
            .Set(TfToken(tokens.st.GetString() + std::to_string(entry.uvSetIndex)));

        UsdShadeShader texture = UsdShadeShader::Define(stage, texturePath);
        texture.CreateIdAttr(VtValue(tokens.UsdUVTexture));
        texture.CreateInput(tokens.file, SdfValueTypeNames->Asset)
            .Set(MakeTextureAssetPath(entry.filePath));
        texture.CreateInput(tokens.st, SdfValueTypeNames->Float2)
            .ConnectToSource(reader.ConnectableAPI(), tokens.result);
        texture.CreateInput(tokens.sourceColorSpace, SdfValueTypeNames->Token)
            .Set(channel->colorSpace);
        texture.CreateOutput(channel->textureOutput, channel->textureOutputType);

        // When two textures share a channel, the later connection replaces the earlier one, so the
        // last usable texture drives the surface input.
        surface.CreateInput(channel->previewInput, channel->previewInputType)
            .ConnectToSource(texture.ConnectableAPI(), channel->textureOutput);
    }
}

}  // namespace exporter
