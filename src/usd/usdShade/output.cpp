/*
 * Wraps an attribute as a shading output and forwards writes and connections to it. The
 * constructor lets just the "outputs:" namespace through, and the connecting overloads hand the
 * attribute as sink to the static functions of UsdShadeConnectableAPI.
 */
#include "usd/usdShade/output.h"

#include "usd/usdShade/connectable_api.h"

namespace usdcore {
namespace {

// An attribute such as "inputs:roughness" is replaced by an invalid one, so the wrapper tests
// false.
UsdAttribute OnlyOutputs(const UsdAttribute& attribute) {
    if (UsdShadeUtils::GetBaseNameAndType(attribute.GetName()).second !=
        UsdShadeAttributeType::Output)
        return UsdAttribute();
    return attribute;
}

}  // namespace

UsdShadeOutput::UsdShadeOutput(const UsdAttribute& attribute)
    : attribute_(OnlyOutputs(attribute)) {}

TfToken UsdShadeOutput::GetBaseName() const {
    return UsdShadeUtils::GetBaseNameAndType(attribute_.GetName()).first;
}

bool UsdShadeOutput::Set(const VtValue& value, UsdTimeCode time) const {
    return attribute_.Set(value, time);
}

// Here the output is the sink, as when a material's "outputs:surface" takes its value from a
// shader's output.
bool UsdShadeOutput::ConnectToSource(const UsdShadeConnectableAPI& source,
                                     const TfToken& sourceName, UsdShadeAttributeType sourceType,
                                     SdfValueTypeName typeName) const {
    return UsdShadeConnectableAPI::ConnectToSource(attribute_, source, sourceName, sourceType,
                                                   typeName);
}

// Hands over the source's type, which is used if the source attribute has to be created first.
bool UsdShadeOutput::ConnectToSource(const UsdShadeOutput& sourceOutput) const {
    return ConnectToSource(UsdShadeConnectableAPI(sourceOutput.GetPrim()),
                           sourceOutput.GetBaseName(), UsdShadeAttributeType::Output,
                           sourceOutput.GetTypeName());
}

// No type is passed, so a missing source attribute is created with this output's type.
bool UsdShadeOutput::ConnectToSource(const SdfPath& sourcePath) const {
    return UsdShadeConnectableAPI::ConnectToSource(attribute_, sourcePath);
}

bool UsdShadeOutput::HasConnectedSource() const {
    return UsdShadeConnectableAPI::HasConnectedSource(attribute_);
}

}  // namespace usdcore
