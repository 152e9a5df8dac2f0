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

bool IsShaderPrimName(const std::string& name) {
    for (const char* reserved : kShaderPrimNames)
        if (name == reserved) return true;
    return false;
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

TfToken PreviewTextureNames::Assign(const std::string& validName, uint32_t channel) {
    std::string candidate = validName;
    for (unsigned suffix = 0;; ++suffix) {
        if (!IsShaderPrimName(candidate)) {
            auto [it, inserted] = channelOfName_.try_emplace(candidate, channel);
            if (inserted || it->second == channel) return TfToken(candidate);
        }
        candidate = validName + "_" + std::to_string(suffix);
    }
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
        if (!HasUsableFilePath(entry) || !channel) continue;

        const SdfPath texturePath =
            materialPath.AppendChild(names.Assign(MakeValidName(&entry), channelValue));
        const SdfPath readerPath = texturePath.AppendChild(TfToken(kTexCoordReaderName));

        UsdShadeShader reader = UsdShadeShader::Define(stage, readerPath);
        reader.CreateIdAttr(VtValue(tokens.UsdPrimvarReader_float2));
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

        surface.CreateInput(channel->previewInput, channel->previewInputType)
            .ConnectToSource(texture.ConnectableAPI(), channel->textureOutput);
    }
}

}  // namespace exporter
