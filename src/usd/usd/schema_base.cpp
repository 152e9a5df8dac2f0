/*
 * Backs the schema classes that the header's macros generate. The Create calls first look the
 * property up in the registry, so its type and variability come from the schema's declaration and
 * not from the caller. The prim then does the authoring. The two free functions add a null check
 * on the stage for Get and Define.
 */
#include "usd/usd/schema_base.h"

#include "usd/tf/diagnostic.h"
#include "usd/usd/schema_registry.h"
#include "usd/usd/stage.h"

namespace usdcore {
namespace {

// The kind must match as well as the name: asking for "proxyPrim" of Imageable as an attribute is
// a coding error and gives null.
const UsdPropertyDefinition* FindDeclared(const TfToken& schemaName, const TfToken& name,
                                          bool relationship) {
    const UsdPrimDefinition* schema = UsdSchemaRegistry::GetInstance().FindDefinition(schemaName);
    const UsdPropertyDefinition* property = schema ? schema->FindProperty(name) : nullptr;
    if (property && property->isRelationship == relationship) return property;
    TfCodingError("Schema " + schemaName.GetString() + " declares no " +
                  (relationship ? "relationship '" : "attribute '") + name.GetString() + "'");
    return nullptr;
}

}  // namespace

const TfToken& UsdSchemaBase::GetSchemaTypeName() const {
    static const TfToken none;
    return none;
}

UsdAttribute UsdSchemaBase::CreateSchemaAttr(const TfToken& schemaName, const TfToken& attrName,
                                             const VtValue& defaultValue,
                                             bool writeSparsely) const {
    const UsdPropertyDefinition* declared = FindDeclared(schemaName, attrName, false);
    if (!declared) return UsdAttribute();
    if (writeSparsely) {
        UsdAttribute attribute = prim_.GetAttribute(attrName);
        // The handle is returned without creating an entry for it.
        if (defaultValue.IsEmpty()) return attribute;
        VtValue fallback;
        // The authored check has to come first. If visibility is authored as "invisible", a
        // default of "inherited" equals the fallback but must still be written to replace that
        // opinion; with nothing authored it is skipped.
        if (!attribute.HasAuthoredValue() && attribute.Get(&fallback) && fallback == defaultValue)
            return attribute;
    }
    UsdAttribute attribute =
        prim_.CreateAttribute(attrName, declared->typeName, false, declared->variability);
    if (attribute && !defaultValue.IsEmpty()) attribute.Set(defaultValue);
    return attribute;
}

// An undeclared name yields an invalid relationship and leaves the prim alone.
UsdRelationship UsdSchemaBase::CreateSchemaRel(const TfToken& schemaName,
                                               const TfToken& relName) const {
    if (!FindDeclared(schemaName, relName, true)) return UsdRelationship();
    return prim_.CreateRelationship(relName, false);
}

const TfToken& UsdTyped::SchemaTypeName() {
    static const TfToken name("Typed");
    return name;
}

UsdPrim UsdSchemaGetPrim(const UsdStageRefPtr& stage, const SdfPath& path) {
    if (!stage) {
        TfCodingError("Invalid stage");
        return UsdPrim();
    }
    return stage->GetPrimAtPath(path);
}

UsdPrim UsdSchemaDefinePrim(const UsdStageRefPtr& stage, const SdfPath& path,
                            const TfToken& typeName) {
    if (!stage) {
        TfCodingError("Invalid stage");
        return UsdPrim();
    }
    return stage->DefinePrim(path, typeName);
}

}  // namespace usdcore
