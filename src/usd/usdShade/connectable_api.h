#pragma once

#include <vector>

#include "usd/usd/schema_base.h"
#include "usd/usdShade/input.h"
#include "usd/usdShade/output.h"

namespace usdcore {

// A prim seen as a node of a shading network: its inputs, its outputs and the connections
// between them. Any valid prim can be a connection's source.
class UsdShadeConnectableAPI : public UsdAPISchemaBase {
    USDCORE_API_SCHEMA(UsdShadeConnectableAPI, UsdAPISchemaBase, "ConnectableAPI")

  public:
    // "inputs:<name>". An attribute the prim already has (an entry or a builtin) is
    // returned as it is, keeping its type; otherwise a new one, not custom, varying.
    UsdShadeInput CreateInput(const TfToken& name, const SdfValueTypeName& typeName) const;
    // An invalid input when the prim has no such attribute.
    UsdShadeInput GetInput(const TfToken& name) const;
    std::vector<UsdShadeInput> GetInputs() const;

    // "outputs:<name>", by the same rule as CreateInput.
    UsdShadeOutput CreateOutput(const TfToken& name, const SdfValueTypeName& typeName) const;
    UsdShadeOutput GetOutput(const TfToken& name) const;
    std::vector<UsdShadeOutput> GetOutputs() const;

    // Connects `sink` to the source's attribute of that base name and type, replacing any
    // earlier connection (an explicit list of one path). A missing source attribute is
    // created, not custom, with `typeName` when it is valid, else with the sink's type;
    // an existing one is used whatever its type. False for an invalid source prim.
    static bool ConnectToSource(const UsdAttribute& sink, const UsdShadeConnectableAPI& source,
                                const TfToken& sourceName,
                                UsdShadeAttributeType sourceType = UsdShadeAttributeType::Output,
                                SdfValueTypeName typeName = SdfValueTypeName());
    // The source named by a property path ("/M/T.outputs:rgb").
    static bool ConnectToSource(const UsdAttribute& sink, const SdfPath& sourcePath,
                                SdfValueTypeName typeName = SdfValueTypeName());
    static bool HasConnectedSource(const UsdAttribute& sink);
};

}  // namespace usdcore
