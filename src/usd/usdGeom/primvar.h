#pragma once

#include "usd/sdf/value_type_name.h"
#include "usd/usd/attribute.h"
#include "usd/vt/value.h"

namespace usdcore {

// An attribute in the "primvars:" namespace, with how it is spread over the geometry
// (interpolation), how many values make one element, and optionally an index array
// ("primvars:<name>:indices") that maps elements to its values.
class UsdGeomPrimvar {
  public:
    UsdGeomPrimvar() = default;
    explicit UsdGeomPrimvar(const UsdAttribute& attribute) : attribute_(attribute) {}

    static const TfToken& NamespacePrefix();  // "primvars:"
    // A "primvars:" name that does not end in ":indices".
    static bool IsValidPrimvarName(const TfToken& name);
    static bool IsPrimvar(const UsdAttribute& attribute);
    static bool IsValidInterpolation(const TfToken& interpolation);
    // "primvars:" + name, unless the name already starts with it.
    static TfToken MakeNamespaced(const TfToken& name);

    const UsdAttribute& GetAttr() const { return attribute_; }
    const TfToken& GetName() const { return attribute_.GetName(); }
    // The name without its "primvars:" prefix.
    TfToken GetPrimvarName() const;
    SdfValueTypeName GetTypeName() const { return attribute_.GetTypeName(); }
    bool IsDefined() const { return IsPrimvar(attribute_); }
    explicit operator bool() const { return IsDefined(); }

    // The authored interpolation, else "constant".
    TfToken GetInterpolation() const;
    // Refused (coding error, nothing written) for anything but constant, uniform, varying,
    // vertex and faceVarying.
    bool SetInterpolation(const TfToken& interpolation) const;
    bool HasAuthoredInterpolation() const;
    // The authored element size, else 1.
    int GetElementSize() const;
    // Refused (coding error) below 1.
    bool SetElementSize(int elementSize) const;
    bool HasAuthoredElementSize() const;

    bool Set(const VtValue& value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return attribute_.Set(value, time);
    }
    template <class T>
    bool Set(const T& value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return attribute_.Set(VtValue(value), time);
    }
    template <class T>
    bool Get(T* value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return attribute_.Get(value, time);
    }

    // Invalid until created.
    UsdAttribute GetIndicesAttr() const;
    UsdAttribute CreateIndicesAttr() const;
    // Only array-valued primvars take indices. An empty array is authored as it is, and
    // makes the primvar indexed with no elements.
    bool SetIndices(const VtIntArray& indices, UsdTimeCode time = UsdTimeCode::Default()) const;
    bool GetIndices(VtIntArray* indices, UsdTimeCode time = UsdTimeCode::Default()) const;
    // True when the indices attribute has an authored value.
    bool IsIndexed() const;

  private:
    TfToken IndicesAttrName() const;

    UsdAttribute attribute_;
};

}  // namespace usdcore
