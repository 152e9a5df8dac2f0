#pragma once

#include <vector>

#include "usd/tf/token.h"
#include "writer/core_names.h"

namespace exporter {

// The renderer's own attribute names, shared by the whole process: created on first use,
// never replaced, never destroyed before exit.
struct RtxAttributeTokensType {
    TfToken doNotCastShadows{"doNotCastShadows"};
    TfToken visibleInPrimaryRay{"visibleInPrimaryRay"};
    std::vector<TfToken> allTokens{doNotCastShadows, visibleInPrimaryRay};
};

// Builds a set and publishes it unless another thread published one first; either way
// returns the published set.
const RtxAttributeTokensType* CreateRtxAttributeTokens();

// RtxAttributeTokens->doNotCastShadows, creating the set when nobody has yet.
struct RtxAttributeTokensAccessor {
    const RtxAttributeTokensType* operator->() const;
};
inline constexpr RtxAttributeTokensAccessor RtxAttributeTokens{};

}  // namespace exporter
