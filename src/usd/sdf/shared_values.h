#pragma once

#include "usd/sdf/types.h"
#include "usd/vt/value.h"

namespace usdcore {

// Values that nearly every spec holds, made once and shared: a copy costs a reference
// count instead of an allocation. Values are immutable, so sharing them is safe; a field
// changed in place detaches first.
const VtValue& SdfSharedValue(bool value);
const VtValue& SdfSharedValue(SdfSpecifier specifier);
const VtValue& SdfSharedValue(SdfVariability variability);
// The token as a value, one per token for the process (type names, schema names).
VtValue SdfSharedTokenValue(const TfToken& token);

}  // namespace usdcore
