#include "usd/usdShade/tokens.h"

namespace usdcore {

const UsdShadeTokensType* UsdShadeTokensAccessor::operator->() const {
    // A function-local static is built once even when threads race to first use.
    static const UsdShadeTokensType* tokens = new UsdShadeTokensType;
    return tokens;
}

}  // namespace usdcore
