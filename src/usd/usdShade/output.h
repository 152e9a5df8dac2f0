#pragma once

#include "usd/sdf/value_type_name.h"
#include "usd/usd/attribute.h"
#include "usd/usdShade/utils.h"

namespace usdcore {

class UsdShadeConnectableAPI;
class UsdShadeInput;

// A shading output: the attribute "outputs:<name>". A material's terminal outputs are
// sinks that connect to a shader's outputs.
class UsdShadeOutput {
  public:
    UsdShadeOutput() = default;
    // Invalid unless the attribute's name lies in the "outputs:" namespace.
    explicit UsdShadeOutput(const UsdAttribute& attribute);

    const UsdAttribute& GetAttr() const { return attribute_; }
    UsdPrim GetPrim() const { return attribute_.GetPrim(); }
    const TfToken& GetFullName() const { return attribute_.GetName(); }
    TfToken GetBaseName() const;
    SdfValueTypeName GetTypeName() const { return attribute_.GetTypeName(); }
    explicit operator bool() const { return attribute_.IsValid(); }

    bool Set(const VtValue& value, UsdTimeCode time = UsdTimeCode::Default()) const;

    // As UsdShadeInput::ConnectToSource.
    bool ConnectToSource(const UsdShadeConnectableAPI& source, const TfToken& sourceName,
                         UsdShadeAttributeType sourceType = UsdShadeAttributeType::Output,
                         SdfValueTypeName typeName = SdfValueTypeName()) const;
    bool ConnectToSource(const UsdShadeOutput& sourceOutput) const;
    bool ConnectToSource(const SdfPath& sourcePath) const;
    bool HasConnectedSource() const;

  private:
    UsdAttribute attribute_;
};

}  // namespace usdcore
