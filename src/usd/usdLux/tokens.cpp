#include "usd/usdLux/tokens.h"

namespace usdcore {

const UsdLuxTokensType* UsdLuxTokensAccessor::operator->() const {
    // Built on first use (thread-safe) and never destroyed, so tokens outlive every user.
    static const UsdLuxTokensType* tokens = new UsdLuxTokensType;
    return tokens;
}

}  // namespace usdcore
