#include "usd/usdSkel/tokens.h"

namespace usdcore {

const UsdSkelTokensType* UsdSkelTokensAccessor::operator->() const {
    // Built on first use (thread-safe) and never destroyed, so tokens outlive every user.
    static const UsdSkelTokensType* tokens = new UsdSkelTokensType;
    return tokens;
}

}  // namespace usdcore
