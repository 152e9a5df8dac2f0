/*
 * Gives the other usd code one way to read prim entries, with a defined answer for missing fields,
 * and to create property entries with their basic fields filled in. UsdFindBuiltinProperty
 * combines the type name and applied schemas read here with the schema registry to find what a
 * prim declares without authoring.
 */
#include "usd/usd/layer_entry_access.h"

#include "usd/sdf/field_keys.h"
#include "usd/sdf/shared_values.h"
#include "usd/usd/list_edit.h"

namespace usdcore {

const SdfSpec* UsdFindPrimSpec(const SdfLayer& layer, const SdfPath& primPath) {
    const SdfSpec* spec = layer.GetSpec(primPath);
    if (!spec) return nullptr;
    const SdfSpecType type = spec->GetType();
    // A property entry at this path yields null, so callers can rely on getting a prim or the
    // pseudo-root.
    return type == SdfSpecType::Prim || type == SdfSpecType::PseudoRoot ? spec : nullptr;
}

TfToken UsdGetPrimTypeName(const SdfSpec& primSpec) {
    const VtValue* value = primSpec.GetField(SdfFieldKeys().typeName);
    return value ? value->Get<TfToken>() : TfToken();
}

SdfSpecifier UsdGetPrimSpecifier(const SdfSpec& primSpec) {
    // The pseudo-root counts as defined, and its fields are not consulted.
    if (primSpec.GetType() == SdfSpecType::PseudoRoot) return SdfSpecifier::Def;
    const VtValue* value = primSpec.GetField(SdfFieldKeys().specifier);
    // An entry without a specifier reads as "over", as USD reads it.
    return value && value->IsHolding<SdfSpecifier>() ? value->UncheckedGet<SdfSpecifier>()
                                                     : SdfSpecifier::Over;
}

TfTokenVector UsdGetAppliedSchemas(const SdfSpec& primSpec) {
    return UsdComposeListOp(
        UsdGetListOpField<SdfTokenListOp>(&primSpec, SdfFieldKeys().apiSchemas));
}

const UsdPropertyDefinition* UsdFindBuiltinProperty(const SdfSpec& primSpec, const TfToken& name) {
    if (primSpec.GetType() != SdfSpecType::Prim) return nullptr;
    const UsdSchemaRegistry& registry = UsdSchemaRegistry::GetInstance();
    // The first match wins: the typed schema comes before applied ones, and an earlier applied
    // schema before a later one. An unknown type name just moves the search on to the applied
    // schemas.
    if (const UsdPrimDefinition* typed = registry.FindTypedDefinition(UsdGetPrimTypeName(primSpec)))
        if (const UsdPropertyDefinition* property = typed->FindProperty(name)) return property;
    // Spares prims without applied schemas the cost of composing an empty list.
    if (!primSpec.HasField(SdfFieldKeys().apiSchemas)) return nullptr;
    for (const TfToken& schema : UsdGetAppliedSchemas(primSpec))
        if (const UsdPrimDefinition* api = registry.FindAppliedAPIDefinition(schema))
            if (const UsdPropertyDefinition* property = api->FindProperty(name)) return property;
    return nullptr;
}

SdfSpec* UsdCreateAttributeSpec(SdfLayer& layer, const SdfPath& path,
                                const SdfValueTypeName& typeName, bool custom,
                                SdfVariability variability) {
    // A null from the layer is passed on before any field is set, so callers must check the
    // result.
    SdfSpec* spec = layer.CreatePropertySpec(path, SdfSpecType::Attribute);
    if (!spec) return nullptr;
    spec->SetField(SdfFieldKeys().custom, SdfSharedValue(custom));
    spec->SetField(SdfFieldKeys().typeName, SdfSharedTokenValue(typeName.GetAsToken()));
    spec->SetField(SdfFieldKeys().variability, SdfSharedValue(variability));
    return spec;
}

SdfSpec* UsdCreateRelationshipSpec(SdfLayer& layer, const SdfPath& path, bool custom) {
    SdfSpec* spec = layer.CreatePropertySpec(path, SdfSpecType::Relationship);
    if (!spec) return nullptr;
    if (custom) spec->SetField(SdfFieldKeys().custom, SdfSharedValue(true));
    spec->SetField(SdfFieldKeys().variability, SdfSharedValue(SdfVariability::Uniform));
    return spec;
}

}  // namespace usdcore
