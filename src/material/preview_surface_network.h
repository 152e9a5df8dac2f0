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
//
// Names are never given back and never change channel, so each chain of candidates
// ("Tex", "Tex_0", "Tex_1", ...) remembers where its unclaimed names start and the first
// name each channel owns in it: a name costs a few lookups, not a walk over the textures
// named before it.
class PreviewTextureNames {
  public:
    TfToken Assign(const std::string& validName, uint32_t channel);

  private:
    // Candidate 0 of a chain is its base name, candidate p + 1 the base with "_p".
    struct Chain {
        uint64_t firstUnclaimed = 0;
        std::unordered_map<uint32_t, uint64_t> firstOwned;  // by channel
    };

    void Claim(const std::string& name, uint32_t channel);

    std::unordered_map<std::string, uint32_t> channelOfName_;
    std::unordered_map<std::string, Chain> chains_;
};

}  // namespace exporter
