#pragma once

#include <vector>

#include "usd/sdf/value_type_name.h"
#include "usd/usd/list_position.h"
#include "usd/usd/property.h"
#include "usd/usd/time_code.h"

namespace usdcore {

// A typed value of a prim: a default, time samples, connections and metadata. Values are
// checked against the attribute's type exactly; nothing is converted.
class UsdAttribute : public UsdProperty {
  public:
    UsdAttribute() : UsdProperty(UsdObjType::Attribute, {}, SdfPath(), TfToken()) {}
    UsdAttribute(UsdStageWeakPtr stage, const SdfPath& primPath, const TfToken& name)
        : UsdProperty(UsdObjType::Attribute, std::move(stage), primPath, name) {}

    // The authored type name, else the definition's.
    SdfValueTypeName GetTypeName() const;
    SdfVariability GetVariability() const;

    // Refused ("Type mismatch", nothing written) unless the value holds exactly the C++
    // type of the attribute's type name. The Default time sets the default value.
    bool Set(const VtValue& value, UsdTimeCode time = UsdTimeCode::Default()) const;
    template <class T>
    bool Set(const T& value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return Set(VtValue(value), time);
    }
    bool Set(const char* value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return Set(VtValue(std::string(value ? value : "")), time);
    }

    // At Default: the authored default, else the fallback. At a numeric time: the samples
    // (held or interpolated), else the default, else the fallback.
    bool Get(VtValue* value, UsdTimeCode time = UsdTimeCode::Default()) const;
    template <class T>
    bool Get(T* value, UsdTimeCode time = UsdTimeCode::Default()) const {
        VtValue held;
        if (!value || !Get(&held, time) || !held.IsHolding<T>()) return false;
        *value = held.UncheckedGet<T>();
        return true;
    }

    // An authored default (not a block) or time samples.
    bool HasAuthoredValue() const;
    bool HasValue() const;
    bool HasFallbackValue() const;
    bool GetTimeSamples(std::vector<double>* times) const;
    size_t GetNumTimeSamples() const;
    // Removes the default and every time sample.
    bool Clear() const;
    bool ClearDefault() const;
    // Authors a value block as the default.
    bool Block() const;

    bool SetColorSpace(const TfToken& colorSpace) const;
    TfToken GetColorSpace() const;
    bool HasColorSpace() const;

    // Replaces every edit with the explicit list `sources`.
    bool SetConnections(const SdfPathVector& sources) const;
    bool AddConnection(const SdfPath& source,
                       UsdListPosition position = UsdListPositionBackOfPrependList) const;
    bool GetConnections(SdfPathVector* sources) const;
    bool HasAuthoredConnections() const;
    bool ClearConnections() const;

  private:
    friend class UsdObject;
    friend class UsdPrim;
    SdfSpec* EnsureAttributeSpec(SdfLayer& layer) const;
};

}  // namespace usdcore

// UsdObject::GetPrim returns a UsdPrim: complete it for callers that include only this file.
#include "usd/usd/prim.h"  // IWYU pragma: export
