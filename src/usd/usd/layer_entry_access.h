#pragma once

#include "usd/sdf/layer.h"
#include "usd/sdf/value_type_name.h"
#include "usd/usd/schema_registry.h"

namespace usdcore {

// Reading and creating the root layer's entries the way every usd object needs to.

// The prim entry at `primPath` (the pseudo-root's for "/"), or null.
const SdfSpec* UsdFindPrimSpec(const SdfLayer& layer, const SdfPath& primPath);
TfToken UsdGetPrimTypeName(const SdfSpec& primSpec);
SdfSpecifier UsdGetPrimSpecifier(const SdfSpec& primSpec);
// The composed "apiSchemas" of the entry.
TfTokenVector UsdGetAppliedSchemas(const SdfSpec& primSpec);
// What the prim's type, then its applied API schemas, declare under `name`.
const UsdPropertyDefinition* UsdFindBuiltinProperty(const SdfSpec& primSpec, const TfToken& name);

// A new attribute entry with the fields every attribute carries.
SdfSpec* UsdCreateAttributeSpec(SdfLayer& layer, const SdfPath& path,
                                const SdfValueTypeName& typeName, bool custom,
                                SdfVariability variability);
// A new relationship entry; relationships are always uniform, and say "custom" only when so.
SdfSpec* UsdCreateRelationshipSpec(SdfLayer& layer, const SdfPath& path, bool custom);

// A list-op field of an entry, or an empty (non-explicit) list op.
template <class ListOp>
ListOp UsdGetListOpField(const SdfSpec* spec, const TfToken& key) {
    if (!spec) return ListOp();
    const VtValue* value = spec->GetField(key);
    return value && value->IsHolding<ListOp>() ? value->UncheckedGet<ListOp>() : ListOp();
}

}  // namespace usdcore
