/*
 * Wraps an attribute as a shading input and forwards reads, writes and connections to it. The
 * constructor filters by namespace, so the methods work on either an "inputs:" attribute or an
 * invalid one. The connecting overloads lead to the static functions of UsdShadeConnectableAPI,
 * with this input's attribute as the sink.
 */
#include "usd/usdShade/input.h"

#include "usd/usdShade/connectable_api.h"
#include "usd/usdShade/output.h"
#include "usd/usdShade/tokens.h"

namespace usdcore {
namespace {

// Returns an invalid attribute in place of one from another namespace: "outputs:rgb" makes an
// input that tests false instead of one that edits an output.
UsdAttribute OnlyInputs(const UsdAttribute& attribute) {
    if (UsdShadeUtils::GetBaseNameAndType(attribute.GetName()).second !=
        UsdShadeAttributeType::Input)
        return UsdAttribute();
    return attribute;
}

}  // namespace

UsdShadeInput::UsdShadeInput(const UsdAttribute& attribute) : attribute_(OnlyInputs(attribute)) {}

// The name without its namespace: "inputs:roughness" gives "roughness".
TfToken UsdShadeInput::GetBaseName() const {
    return UsdShadeUtils::GetBaseNameAndType(attribute_.GetName()).first;
}

bool UsdShadeInput::Set(const VtValue& value, UsdTimeCode time) const {
    return attribute_.Set(value, time);
}

bool UsdShadeInput::ConnectToSource(const UsdShadeConnectableAPI& source, const TfToken& sourceName,
                                    UsdShadeAttributeType sourceType,
                                    SdfValueTypeName typeName) const {
    return UsdShadeConnectableAPI::ConnectToSource(attribute_, source, sourceName, sourceType,
                                                   typeName);
}

// Passes the source output's own type along, so a source attribute that must first be created gets
// that type rather than this input's.
bool UsdShadeInput::ConnectToSource(const UsdShadeOutput& sourceOutput) const {
    return ConnectToSource(UsdShadeConnectableAPI(sourceOutput.GetPrim()),
                           sourceOutput.GetBaseName(), UsdShadeAttributeType::Output,
                           sourceOutput.GetTypeName());
}

// Connects input to input, as when a shader's input takes its value from an input on the enclosing
// node graph. The type must be given as Input here, because the default would look for "outputs:"
// instead.
bool UsdShadeInput::ConnectToSource(const UsdShadeInput& sourceInput) const {
    return ConnectToSource(UsdShadeConnectableAPI(sourceInput.GetPrim()), sourceInput.GetBaseName(),
                           UsdShadeAttributeType::Input, sourceInput.GetTypeName());
}

bool UsdShadeInput::ConnectToSource(const SdfPath& sourcePath) const {
    return UsdShadeConnectableAPI::ConnectToSource(attribute_, sourcePath);
}

bool UsdShadeInput::HasConnectedSource() const {
    return UsdShadeConnectableAPI::HasConnectedSource(attribute_);
}

bool UsdShadeInput::SetConnectability(const TfToken& connectability) const {
    return attribute_.SetMetadata(UsdShadeTokens->connectability, VtValue(connectability));
}

TfToken UsdShadeInput::GetConnectability() const {
    TfToken connectability;
    // Without stored metadata the answer is "full", so callers get a usable token even on an input
    // where nobody has set connectability.
    if (attribute_.GetMetadata(UsdShadeTokens->connectability, &connectability))
        return connectability;
    return UsdShadeTokens->full;
}

}  // namespace usdcore
