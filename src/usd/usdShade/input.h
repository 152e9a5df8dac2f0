#pragma once

#include "usd/sdf/value_type_name.h"
#include "usd/usd/attribute.h"
#include "usd/usdShade/utils.h"

namespace usdcore {

class UsdShadeConnectableAPI;
class UsdShadeOutput;

// A shading input: the attribute "inputs:<name>" of a shader, node graph or material.
class UsdShadeInput {
  public:
    UsdShadeInput() = default;
    // Invalid unless the attribute's name lies in the "inputs:" namespace.
    explicit UsdShadeInput(const UsdAttribute& attribute);

    const UsdAttribute& GetAttr() const { return attribute_; }
    UsdPrim GetPrim() const { return attribute_.GetPrim(); }
    const TfToken& GetFullName() const { return attribute_.GetName(); }
    TfToken GetBaseName() const;
    SdfValueTypeName GetTypeName() const { return attribute_.GetTypeName(); }
    explicit operator bool() const { return attribute_.IsValid(); }

    bool Set(const VtValue& value, UsdTimeCode time = UsdTimeCode::Default()) const;
    template <class T>
    bool Set(const T& value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return Set(VtValue(value), time);
    }
    template <class T>
    bool Get(T* value, UsdTimeCode time = UsdTimeCode::Default()) const {
        return attribute_.Get(value, time);
    }

    // Connects this input to the source's "outputs:<sourceName>" (or "inputs:" for an
    // Input source), replacing any earlier connection. A missing source attribute is
    // created with `typeName` when valid, else with this input's type.
    bool ConnectToSource(const UsdShadeConnectableAPI& source, const TfToken& sourceName,
                         UsdShadeAttributeType sourceType = UsdShadeAttributeType::Output,
                         SdfValueTypeName typeName = SdfValueTypeName()) const;
    bool ConnectToSource(const UsdShadeOutput& sourceOutput) const;
    bool ConnectToSource(const UsdShadeInput& sourceInput) const;
    // The attribute at `sourcePath` (a property path), created with this input's type
    // when missing.
    bool ConnectToSource(const SdfPath& sourcePath) const;
    bool HasConnectedSource() const;

    // "full" or "interfaceOnly"; stored as the attribute's metadata.
    bool SetConnectability(const TfToken& connectability) const;
    TfToken GetConnectability() const;

  private:
    UsdAttribute attribute_;
};

}  // namespace usdcore
