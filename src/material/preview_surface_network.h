#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "usd/sdf/value_type_name.h"
#include "usd/tf/token.h"
#include "writer/core_names.h"

namespace exporter {

// How a texture of a supported channel feeds the UsdPreviewSurface shader.
struct PreviewSurfaceChannel {
    TfToken previewInput;
    SdfValueTypeName previewInputType;
    TfToken textureOutput;
    SdfValueTypeName textureOutputType;
    TfToken colorSpace;
};

// The channel's connection; none for a channel the preview network does not take.
std::optional<PreviewSurfaceChannel> GetPreviewSurfaceChannel(uint32_t channel);

// Names the texture prims of one preview network. A texture keeps its valid name unless
// that is the name of a shader beside it or of a texture of another channel; then it
// takes the first free "<name>_<i>", i counting from 0. Textures of one channel share a
// name, the later one rewriting the prim.
class PreviewTextureNames {
  public:
    TfToken Assign(const std::string& validName, uint32_t channel);

  private:
    std::unordered_map<std::string, uint32_t> channelOfName_;
};

}  // namespace exporter
