#pragma once

#include "usd/vt/value.h"

namespace usdcore {

// Whether the sparse writers count two values as the same sample. Floating-point values
// (scalars, vectors, quaternions, double matrices and arrays of them) are close when every
// component differs by less than its type's epsilon: 1e-12 for double, 1e-6 for float,
// 1e-2 for half, all absolute, NaN never close. Arrays need equal sizes. Every other type
// compares with ==. Empty values and values of different types are never close.
bool UsdUtilsIsCloseValue(const VtValue& a, const VtValue& b);

}  // namespace usdcore
