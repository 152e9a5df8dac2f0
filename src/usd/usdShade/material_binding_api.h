#pragma once

#include "usd/usd/schema_base.h"
#include "usd/usdShade/material.h"
#include "usd/usdShade/tokens.h"

namespace usdcore {

// Binds materials to geometry through the relationship "material:binding" (or
// "material:binding:<purpose>"). Binding does not apply the schema; Apply does that.
class UsdShadeMaterialBindingAPI : public UsdAPISchemaBase {
    USDCORE_APPLIED_API_SCHEMA(UsdShadeMaterialBindingAPI, UsdAPISchemaBase, "MaterialBindingAPI")

  public:
    // Creates the purpose's binding relationship (not custom), sets its strength and makes
    // its targets exactly the material. The fallback strength authors nothing on a fresh
    // relationship.
    bool Bind(const UsdShadeMaterial& material,
              const TfToken& bindingStrength = UsdShadeTokens->fallbackStrength,
              const TfToken& materialPurpose = UsdShadeTokens->allPurpose) const;
    bool UnbindDirectBinding(const TfToken& materialPurpose = UsdShadeTokens->allPurpose) const;

    UsdRelationship GetDirectBindingRel(
        const TfToken& materialPurpose = UsdShadeTokens->allPurpose) const;
    // The material the purpose's binding targets, or an invalid one.
    UsdShadeMaterial GetDirectlyBoundMaterial(
        const TfToken& materialPurpose = UsdShadeTokens->allPurpose) const;

    // "material:binding" or "material:binding:<purpose>".
    static TfToken GetDirectBindingRelName(
        const TfToken& materialPurpose = UsdShadeTokens->allPurpose);
    // For fallbackStrength, "bindMaterialAs" is rewritten only when it holds a strength
    // other than weakerThanDescendants; any other strength is always written.
    static bool SetMaterialBindingStrength(const UsdRelationship& bindingRel,
                                           const TfToken& bindingStrength);
    static TfToken GetMaterialBindingStrength(const UsdRelationship& bindingRel);
};

}  // namespace usdcore
