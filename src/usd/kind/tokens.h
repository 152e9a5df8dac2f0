#pragma once

#include "usd/tf/token.h"

namespace usdcore {

// The model kinds: KindTokens->component is "component".
struct KindTokensType {
    TfToken model{"model"};
    TfToken component{"component"};
    TfToken group{"group"};
    TfToken assembly{"assembly"};
    TfToken subcomponent{"subcomponent"};
};

struct KindTokensAccessor {
    const KindTokensType* operator->() const;
};
inline constexpr KindTokensAccessor KindTokens{};

// Whether `kind` is `baseKind` or derives from it: component and group are models, an
// assembly is a group; subcomponent stands alone. Unknown kinds are only themselves.
bool KindIsA(const TfToken& kind, const TfToken& baseKind);

}  // namespace usdcore
