/*
 * Builds the token table on first use and never frees it.
 */
#include "usd/usdGeom/tokens.h"

namespace usdcore {

const UsdGeomTokensType* UsdGeomTokensAccessor::operator->() const {
    static const UsdGeomTokensType* tokens = new UsdGeomTokensType;
    return tokens;
}

}  // namespace usdcore
