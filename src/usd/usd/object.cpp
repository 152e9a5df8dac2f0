/*
 * Reads and writes metadata through handles that hold a weak stage pointer and paths, so entries
 * are looked up by path on each call instead of being cached. Reads try the object's own entry in
 * the root layer first and then the fallback in the field table. Writes test validity, then the
 * key and value, and only then call EnsureSpec, which may create a builtin property's entry. The
 * custom data and documentation calls are thin layers over SetMetadata and GetMetadata.
 */
#include "usd/usd/object.h"

#include "usd/sdf/field_keys.h"
#include "usd/tf/diagnostic.h"
#include "usd/usd/layer_entry_access.h"
#include "usd/usd/layer_stack.h"
#include "usd/usd/metadata_fields.h"
#include "usd/usd/prim.h"
#include "usd/usd/stage.h"

namespace usdcore {
namespace {

// Any kind but Attribute comes out as Relationship, so callers have to deal with prims before they
// ask.
SdfSpecType SpecTypeOf(UsdObjType objType) {
    return objType == UsdObjType::Attribute ? SdfSpecType::Attribute : SdfSpecType::Relationship;
}

}  // namespace

UsdObject::UsdObject(UsdObjType objType, UsdStageWeakPtr stage, SdfPath primPath,
                     TfToken propertyName)
    : objType_(objType), stage_(std::move(stage)), primPath_(primPath), propName_(propertyName) {
    // A name that is no namespaced identifier leaves the path empty: the object is invalid.
    if (objType_ != UsdObjType::Prim && primPath_.IsPrimPath())
        propPath_ = primPath_.AppendProperty(propName_);
}

// Null once the stage is gone, so callers test the result before they use it.
SdfLayerRefPtr UsdObject::GetLayer() const {
    UsdStageRefPtr stage = stage_.lock();
    return stage ? stage->GetRootLayer() : nullptr;
}

const SdfSpec* UsdObject::GetAuthoredSpec(const SdfLayer& layer) const {
    if (objType_ == UsdObjType::Prim) return UsdFindPrimSpec(layer, primPath_);
    if (propPath_.IsEmpty()) return nullptr;
    const SdfSpec* spec = layer.GetSpec(propPath_);
    // An entry of the other kind counts as none: an attribute handle whose path holds a
    // relationship reads nothing from it.
    return spec && spec->GetType() == SpecTypeOf(objType_) ? spec : nullptr;
}

bool UsdObject::IsValid() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer) return false;
    const SdfSpec* primSpec = UsdFindPrimSpec(*layer, primPath_);
    if (objType_ == UsdObjType::Prim)
        return primSpec || UsdFindPrimSpecInLayerStack(*layer, primPath_);
    if (!primSpec) return false;
    if (propPath_.IsEmpty()) return false;
    // An authored entry settles the matter by its kind. The schema is asked only when there is no
    // entry, which makes a builtin property valid before anything is authored on it.
    if (const SdfSpec* spec = layer->GetSpec(propPath_))
        return spec->GetType() == SpecTypeOf(objType_);
    const UsdPropertyDefinition* builtin = UsdFindBuiltinProperty(*primSpec, propName_);
    return builtin && builtin->isRelationship == (objType_ == UsdObjType::Relationship);
}

// For properties this builds a handle of the concrete class from the same stage, path and name,
// because creating the entry is that class's work. A prim's entry is not created here: without one
// in the root layer the result is null.
SdfSpec* UsdObject::EnsureSpec(SdfLayer& layer) const {
    switch (objType_) {
        case UsdObjType::Prim:
            return UsdFindPrimSpec(layer, primPath_) ? layer.GetSpecForEdit(primPath_) : nullptr;
        case UsdObjType::Attribute:
            return UsdAttribute(stage_, primPath_, propName_).EnsureAttributeSpec(layer);
        case UsdObjType::Relationship:
            return UsdRelationship(stage_, primPath_, propName_).EnsureRelationshipSpec(layer);
        case UsdObjType::Object:
            break;
    }
    return nullptr;
}

UsdPrim UsdObject::GetPrim() const { return UsdPrim(stage_, primPath_); }

TfToken UsdObject::GetName() const {
    return objType_ == UsdObjType::Prim ? primPath_.GetNameToken() : propName_;
}

namespace {

UsdMetadataTarget TargetOf(UsdObjType objType, const SdfPath& primPath) {
    switch (objType) {
        case UsdObjType::Attribute:
            return UsdMetadataOnAttribute;
        case UsdObjType::Relationship:
            return UsdMetadataOnRelationship;
        default:
            // The pseudo-root's metadata is the layer's.
            return primPath.IsAbsoluteRootPath() ? UsdMetadataOnLayer : UsdMetadataOnPrim;
    }
}

}  // namespace

bool UsdObject::SetMetadata(const TfToken& key, const VtValue& value) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) {
        TfCodingError("Cannot set metadata '" + key.GetString() + "' on invalid object <" +
                      GetPath().GetString() + ">");
        return false;
    }
    const std::string description = "<" + GetPath().GetString() + ">";
    // Checked before EnsureSpec, so a refused key or value does not leave a new, empty entry
    // behind on a builtin property.
    if (!UsdCheckMetadataValue(key, value, TargetOf(objType_, primPath_), description.c_str()))
        return false;
    SdfSpec* spec = EnsureSpec(*layer);
    if (!spec) return false;
    spec->SetField(key, value);
    return true;
}

bool UsdObject::GetMetadata(const TfToken& key, VtValue* value) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !value) return false;
    // An authored value is returned without consulting the field table; registration matters only
    // for the fallback below.
    if (const SdfSpec* spec = GetAuthoredSpec(*layer))
        if (const VtValue* held = spec->GetField(key)) {
            *value = *held;
            return true;
        }
    const UsdMetadataField* field = UsdFindMetadataField(key, TargetOf(objType_, primPath_));
    // The validity test keeps a handle to a missing object from reporting a fallback as if the
    // object existed.
    if (!field || field->fallback.IsEmpty() || !IsValid()) return false;
    *value = field->fallback;
    return true;
}

bool UsdObject::HasAuthoredMetadata(const TfToken& key) const {
    SdfLayerRefPtr layer = GetLayer();
    const SdfSpec* spec = layer ? GetAuthoredSpec(*layer) : nullptr;
    return spec && spec->HasField(key);
}

bool UsdObject::ClearMetadata(const TfToken& key) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !IsValid()) return false;
    if (!UsdFindMetadataField(key, TargetOf(objType_, primPath_))) {
        TfCodingError("Metadata '" + key.GetString() + "' is not registered for <" +
                      GetPath().GetString() + ">");
        return false;
    }
    // Clearing a field that is not authored succeeds and changes nothing; in particular it gives a
    // builtin property no entry.
    if (HasAuthoredMetadata(key)) layer->EraseField(GetPath(), key);
    return true;
}

VtDictionary UsdObject::GetCustomData() const {
    VtDictionary customData;
    GetMetadata(SdfFieldKeys().customData, &customData);
    return customData;
}

bool UsdObject::SetCustomData(const VtDictionary& customData) const {
    return SetMetadata(SdfFieldKeys().customData, VtValue(customData));
}

bool UsdObject::SetCustomDataByKey(const TfToken& keyPath, const VtValue& value) const {
    if (keyPath.IsEmpty() || value.IsEmpty()) {
        TfCodingError("Custom data needs a key and a value on <" + GetPath().GetString() + ">");
        return false;
    }
    // The whole dictionary is read, changed and written back, so the other keys survive. With {a:
    // 1} stored, setting "b:c" to 2 writes {a: 1, b: {c: 2}}.
    VtDictionary customData = GetCustomData();
    customData.SetValueAtPath(keyPath.GetString(), value);
    return SetCustomData(customData);
}

std::string UsdObject::GetDocumentation() const {
    std::string documentation;
    GetMetadata(SdfFieldKeys().documentation, &documentation);
    return documentation;
}

bool UsdObject::SetDocumentation(const std::string& documentation) const {
    return SetMetadata(SdfFieldKeys().documentation, VtValue(documentation));
}

}  // namespace usdcore
