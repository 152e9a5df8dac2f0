/*
 * Writes and reads the relationship that ties a prim to its material. The purpose selects the
 * relationship by name, the material's path is its single target, and the binding strength is
 * metadata on that same relationship. Bind and UnbindDirectBinding edit it, while
 * GetDirectlyBoundMaterial follows it back to a prim on the stage.
 */
#include "usd/usdShade/material_binding_api.h"

#include "usd/tf/diagnostic.h"
#include "usd/usd/stage.h"

namespace usdcore {

TfToken UsdShadeMaterialBindingAPI::GetDirectBindingRelName(const TfToken& materialPurpose) {
    // An empty purpose means all purposes and keeps the plain name; "preview" gives
    // "material:binding:preview".
    if (materialPurpose.IsEmpty()) return UsdShadeTokens->materialBinding;
    return TfToken(UsdShadeTokens->materialBinding.GetString() + ":" + materialPurpose.GetString());
}

UsdRelationship UsdShadeMaterialBindingAPI::GetDirectBindingRel(
    const TfToken& materialPurpose) const {
    return GetPrim().GetRelationship(GetDirectBindingRelName(materialPurpose));
}

bool UsdShadeMaterialBindingAPI::SetMaterialBindingStrength(const UsdRelationship& bindingRel,
                                                            const TfToken& bindingStrength) {
    if (bindingStrength == UsdShadeTokens->fallbackStrength) {
        // A relationship that already holds strongerThanDescendants has to be overwritten, or
        // binding again with the fallback would keep the old strength. With no strength stored, or
        // the weaker one, nothing is written and the call still succeeds.
        const TfToken current = GetMaterialBindingStrength(bindingRel);
        if (!current.IsEmpty() && current != UsdShadeTokens->weakerThanDescendants)
            return bindingRel.SetMetadata(UsdShadeTokens->bindMaterialAs,
                                          VtValue(UsdShadeTokens->weakerThanDescendants));
        return true;
    }
    return bindingRel.SetMetadata(UsdShadeTokens->bindMaterialAs, VtValue(bindingStrength));
}

TfToken UsdShadeMaterialBindingAPI::GetMaterialBindingStrength(const UsdRelationship& bindingRel) {
    TfToken strength;
    // The token stays empty when no strength is stored, which is how SetMaterialBindingStrength
    // recognises a fresh relationship.
    bindingRel.GetMetadata(UsdShadeTokens->bindMaterialAs, &strength);
    return strength;
}

bool UsdShadeMaterialBindingAPI::Bind(const UsdShadeMaterial& material,
                                      const TfToken& bindingStrength,
                                      const TfToken& materialPurpose) const {
    // The relationship must exist before its metadata and targets can be set.
    UsdRelationship rel =
        GetPrim().CreateRelationship(GetDirectBindingRelName(materialPurpose), false);
    if (!rel) return false;
    SetMaterialBindingStrength(rel, bindingStrength);
    return rel.SetTargets({material.GetPath()});
}

bool UsdShadeMaterialBindingAPI::UnbindDirectBinding(const TfToken& materialPurpose) const {
    // Creates the relationship even if the prim has none, so that an explicit empty target list
    // can be authored. That list also overrides a binding from a weaker layer, which merely
    // removing the local opinion would let through. The stored strength is left alone.
    UsdRelationship rel =
        GetPrim().CreateRelationship(GetDirectBindingRelName(materialPurpose), false);
    return rel && rel.SetTargets({});
}

UsdShadeMaterial UsdShadeMaterialBindingAPI::GetDirectlyBoundMaterial(
    const TfToken& materialPurpose) const {
    SdfPathVector targets;
    UsdRelationship rel = GetDirectBindingRel(materialPurpose);
    // Anything but exactly one target counts as unbound, so both an unbound relationship with none
    // and one with two give an invalid material. Ancestors and other purposes are not consulted.
    if (!rel || !rel.GetTargets(&targets) || targets.size() != 1) return UsdShadeMaterial();
    UsdStageRefPtr stage = GetPrim().GetStage();
    return stage ? UsdShadeMaterial(stage->GetPrimAtPath(targets.front())) : UsdShadeMaterial();
}

}  // namespace usdcore
