#pragma once

#include "usd/tf/token.h"
#include "usd/vt/type_id.h"
#include "usd/vt/value.h"

namespace usdcore {

// Which objects a metadata field may be set on.
enum UsdMetadataTarget : unsigned {
    UsdMetadataOnLayer = 1u << 0,
    UsdMetadataOnPrim = 1u << 1,
    UsdMetadataOnAttribute = 1u << 2,
    UsdMetadataOnRelationship = 1u << 3,
};

struct UsdMetadataField {
    TfToken name;
    VtTypeId type;
    unsigned targets;
    VtValue fallback;  // read when nothing is authored; empty for most fields
};

// The registered field `key` that `target` may carry, or null: metadata outside this
// table (or the structural fields, which have calls of their own) is refused.
const UsdMetadataField* UsdFindMetadataField(const TfToken& key, UsdMetadataTarget target);

// Posts the coding error and returns false when `value` cannot be stored as `key` on
// `target` (unknown key, or a value of another type).
bool UsdCheckMetadataValue(const TfToken& key, const VtValue& value, UsdMetadataTarget target,
                           const char* objectDescription);

}  // namespace usdcore
