#pragma once

#include <vector>

#include "usd/tf/token.h"
#include "writer/core_names.h"

namespace exporter {

// The names the skeletal animation writer gives its own prims, shared by the whole
// process: created on first use, never replaced, never destroyed before exit.
struct AnimationTokensType {
    TfToken Animation{"Animation"};
    std::vector<TfToken> allTokens{Animation};
};

// Builds a table and publishes it unless another thread published one first; either way
// returns the published table.
const AnimationTokensType* CreateAnimationTokens();

// AnimationTokens->Animation, creating the table when nobody has yet.
struct AnimationTokensAccessor {
    const AnimationTokensType* operator->() const;
};
inline constexpr AnimationTokensAccessor AnimationTokens{};

}  // namespace exporter
