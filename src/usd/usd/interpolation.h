#pragma once

#include "usd/vt/value.h"

namespace usdcore {

// The value `alpha` of the way from `lower` to `upper` (0 gives lower): linear for
// floating-point scalars, vectors and matrices, spherical for quaternions, element by
// element for arrays of equal size. False for values that are only ever held.
bool UsdInterpolateLinear(const VtValue& lower, const VtValue& upper, double alpha,
                          VtValue* result);

}  // namespace usdcore
