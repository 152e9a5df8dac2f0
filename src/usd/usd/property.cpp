/*
 * Tells how a property stands between its authored entry in the root layer and its schema
 * definition. The two are looked up separately, so a builtin can have a definition and no entry
 * until SetCustom or another write creates one.
 */
#include "usd/usd/property.h"

#include "usd/sdf/field_keys.h"
#include "usd/usd/layer_entry_access.h"

namespace usdcore {

const UsdPropertyDefinition* UsdProperty::GetBuiltin() const {
    SdfLayerRefPtr layer = GetLayer();
    const SdfSpec* primSpec = layer ? UsdFindPrimSpec(*layer, primPath_) : nullptr;
    const UsdPropertyDefinition* builtin =
        primSpec ? UsdFindBuiltinProperty(*primSpec, propName_) : nullptr;
    // A definition of the other kind is ignored, so an attribute handle does not pick up a
    // relationship's definition.
    if (!builtin || builtin->isRelationship != (objType_ == UsdObjType::Relationship))
        return nullptr;
    return builtin;
}

bool UsdProperty::IsAuthored() const {
    SdfLayerRefPtr layer = GetLayer();
    return layer && GetAuthoredSpec(*layer);
}

// Without an entry, or without the field, the property is not custom.
bool UsdProperty::IsCustom() const {
    SdfLayerRefPtr layer = GetLayer();
    const SdfSpec* spec = layer ? GetAuthoredSpec(*layer) : nullptr;
    const VtValue* custom = spec ? spec->GetField(SdfFieldKeys().custom) : nullptr;
    return custom && custom->Get<bool>();
}

bool UsdProperty::SetCustom(bool custom) const {
    SdfLayerRefPtr layer = GetLayer();
    // Setting false on a builtin creates its entry too. An invalid property returns false here
    // without an error being posted by this method.
    SdfSpec* spec = layer && IsValid() ? EnsureSpec(*layer) : nullptr;
    if (!spec) return false;
    spec->SetField(SdfFieldKeys().custom, VtValue(custom));
    return true;
}

}  // namespace usdcore
