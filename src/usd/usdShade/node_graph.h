/*
 * Gives node graphs, and the materials derived from them, the shading input and output methods of
 * UsdShadeConnectableAPI. Each call wraps the prim in a temporary connectable object and forwards
 * to it, so no shading state is kept here.
 */
#pragma once

#include <vector>

#include "usd/usd/schema_base.h"
#include "usd/usdShade/connectable_api.h"

namespace usdcore {

// A container of shading nodes with inputs and outputs of its own.
class UsdShadeNodeGraph : public UsdTyped {
    USDCORE_CONCRETE_SCHEMA(UsdShadeNodeGraph, UsdTyped, "NodeGraph")

  public:
    // Deliberately not explicit: a node graph or material can be passed straight to
    // ConnectToSource where a UsdShadeConnectableAPI is expected.
    operator UsdShadeConnectableAPI() const { return UsdShadeConnectableAPI(GetPrim()); }
    UsdShadeConnectableAPI ConnectableAPI() const { return UsdShadeConnectableAPI(GetPrim()); }

    UsdShadeInput CreateInput(const TfToken& name, const SdfValueTypeName& typeName) const {
        return ConnectableAPI().CreateInput(name, typeName);
    }
    UsdShadeInput GetInput(const TfToken& name) const { return ConnectableAPI().GetInput(name); }
    std::vector<UsdShadeInput> GetInputs() const { return ConnectableAPI().GetInputs(); }
    // UsdShadeMaterial builds its terminal outputs through this method.
    UsdShadeOutput CreateOutput(const TfToken& name, const SdfValueTypeName& typeName) const {
        return ConnectableAPI().CreateOutput(name, typeName);
    }
    UsdShadeOutput GetOutput(const TfToken& name) const { return ConnectableAPI().GetOutput(name); }
    std::vector<UsdShadeOutput> GetOutputs() const { return ConnectableAPI().GetOutputs(); }
};

}  // namespace usdcore
