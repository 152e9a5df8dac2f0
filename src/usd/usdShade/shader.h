#pragma once

#include <vector>

#include "usd/sdf/types.h"
#include "usd/usd/schema_base.h"
#include "usd/usdShade/connectable_api.h"

namespace usdcore {

// A shading node. It names its implementation either by an id ("UsdPreviewSurface") or by
// a source asset per source type ("info:mdl:sourceAsset" with a sub-identifier).
class UsdShadeShader : public UsdTyped {
    USDCORE_CONCRETE_SCHEMA(UsdShadeShader, UsdTyped, "Shader")
    USDCORE_SCHEMA_ATTRIBUTE(ImplementationSource, "info:implementationSource")
    USDCORE_SCHEMA_ATTRIBUTE(Id, "info:id")

  public:
    operator UsdShadeConnectableAPI() const { return UsdShadeConnectableAPI(GetPrim()); }
    UsdShadeConnectableAPI ConnectableAPI() const { return UsdShadeConnectableAPI(GetPrim()); }

    // Authors the implementation source "id" sparsely (so not at all while it is the
    // fallback), then "info:id".
    bool SetShaderId(const TfToken& id) const;
    bool GetShaderId(TfToken* id) const;
    // "sourceAsset" as the implementation source (always authored), then the uniform
    // asset "info:<sourceType>:sourceAsset" ("info:sourceAsset" for the universal type).
    bool SetSourceAsset(const SdfAssetPath& sourceAsset,
                        const TfToken& sourceType = TfToken()) const;
    bool GetSourceAsset(SdfAssetPath* sourceAsset, const TfToken& sourceType = TfToken()) const;
    // As SetSourceAsset, with the uniform token "info:<sourceType>:sourceAsset:subIdentifier".
    bool SetSourceAssetSubIdentifier(const TfToken& subIdentifier,
                                     const TfToken& sourceType = TfToken()) const;
    bool GetSourceAssetSubIdentifier(TfToken* subIdentifier,
                                     const TfToken& sourceType = TfToken()) const;
    TfToken GetImplementationSource() const;

    UsdShadeInput CreateInput(const TfToken& name, const SdfValueTypeName& typeName) const {
        return ConnectableAPI().CreateInput(name, typeName);
    }
    UsdShadeInput GetInput(const TfToken& name) const { return ConnectableAPI().GetInput(name); }
    std::vector<UsdShadeInput> GetInputs() const { return ConnectableAPI().GetInputs(); }
    UsdShadeOutput CreateOutput(const TfToken& name, const SdfValueTypeName& typeName) const {
        return ConnectableAPI().CreateOutput(name, typeName);
    }
    UsdShadeOutput GetOutput(const TfToken& name) const { return ConnectableAPI().GetOutput(name); }
    std::vector<UsdShadeOutput> GetOutputs() const { return ConnectableAPI().GetOutputs(); }
};

}  // namespace usdcore
