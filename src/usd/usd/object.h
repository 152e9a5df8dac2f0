#pragma once

#include <string>

#include "usd/sdf/layer.h"
#include "usd/sdf/path.h"
#include "usd/usd/common.h"
#include "usd/vt/dictionary.h"
#include "usd/vt/value.h"

namespace usdcore {

enum class UsdObjType { Object, Prim, Attribute, Relationship };

// What prims, attributes and relationships share: the stage they live on, their path and
// their metadata. Objects are cheap handles; one outliving its stage is simply invalid.
// Everything is read from and written to the stage's root layer.
class UsdObject {
  public:
    UsdObject() = default;

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }

    UsdStageRefPtr GetStage() const { return stage_.lock(); }
    // The prim path, or the property path ("/A.visibility").
    const SdfPath& GetPath() const { return objType_ == UsdObjType::Prim ? primPath_ : propPath_; }
    const SdfPath& GetPrimPath() const { return primPath_; }
    UsdPrim GetPrim() const;
    TfToken GetName() const;
    UsdObjType GetObjType() const { return objType_; }

    // Metadata registered for this kind of object ("kind", "customData", "colorSpace"...);
    // setting it on a builtin property gives the property an entry first.
    bool SetMetadata(const TfToken& key, const VtValue& value) const;
    bool GetMetadata(const TfToken& key, VtValue* value) const;
    template <class T>
    bool GetMetadata(const TfToken& key, T* value) const {
        VtValue held;
        if (!GetMetadata(key, &held) || !held.IsHolding<T>()) return false;
        *value = held.UncheckedGet<T>();
        return true;
    }
    bool HasAuthoredMetadata(const TfToken& key) const;
    bool ClearMetadata(const TfToken& key) const;

    VtDictionary GetCustomData() const;
    bool SetCustomData(const VtDictionary& customData) const;
    // keyPath is ':'-separated into nested dictionaries.
    bool SetCustomDataByKey(const TfToken& keyPath, const VtValue& value) const;
    std::string GetDocumentation() const;
    bool SetDocumentation(const std::string& documentation) const;

    friend bool operator==(const UsdObject& a, const UsdObject& b) {
        return a.objType_ == b.objType_ && a.GetPath() == b.GetPath() &&
               !a.stage_.owner_before(b.stage_) && !b.stage_.owner_before(a.stage_);
    }
    friend bool operator!=(const UsdObject& a, const UsdObject& b) { return !(a == b); }

  protected:
    UsdObject(UsdObjType objType, UsdStageWeakPtr stage, SdfPath primPath,
              TfToken propertyName = TfToken());

    // The root layer while the stage lives, else null.
    SdfLayerRefPtr GetLayer() const;
    // This object's own entry in the root layer, when it has one of the right kind.
    const SdfSpec* GetAuthoredSpec(const SdfLayer& layer) const;
    // Gives a valid object its entry (creating a builtin property's from its definition).
    SdfSpec* EnsureSpec(SdfLayer& layer) const;

    UsdObjType objType_ = UsdObjType::Object;
    UsdStageWeakPtr stage_;
    SdfPath primPath_;
    TfToken propName_;
    SdfPath propPath_;
};

}  // namespace usdcore
