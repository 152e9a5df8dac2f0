/*
 * Answers questions about a prim and edits it by looking up its entry in the stage's root layer on
 * each call. Definedness, abstractness and activity are worked out by walking up the ancestors,
 * and GetChildren filters on all three. Properties come from two sources, authored entries and the
 * definitions of the prim's type and applied API schemas, and the create calls consult them in
 * that order. Property handles are built without checks, so a caller finds out from IsValid
 * whether the property exists.
 */
#include "usd/usd/prim.h"

#include <algorithm>

#include "usd/sdf/field_keys.h"
#include "usd/tf/diagnostic.h"
#include "usd/tf/dictionary_less_than.h"
#include "usd/usd/layer_entry_access.h"
#include "usd/usd/list_edit.h"
#include "usd/usd/references.h"
#include "usd/usd/schema_registry.h"
#include "usd/usd/stage.h"

namespace usdcore {

const SdfSpec* UsdPrim::GetPrimSpec() const {
    SdfLayerRefPtr layer = GetLayer();
    return layer ? UsdFindPrimSpec(*layer, primPath_) : nullptr;
}

TfToken UsdPrim::GetTypeName() const {
    const SdfSpec* spec = GetPrimSpec();
    return spec ? UsdGetPrimTypeName(*spec) : TfToken();
}

bool UsdPrim::HasAuthoredTypeName() const {
    const SdfSpec* spec = GetPrimSpec();
    return spec && spec->HasField(SdfFieldKeys().typeName);
}

// Needs an entry for the prim in the root layer; this call does not create one.
bool UsdPrim::SetTypeName(const TfToken& typeName) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !primPath_.IsPrimPath() || !UsdFindPrimSpec(*layer, primPath_)) {
        TfCodingError("Cannot set the type of invalid prim <" + primPath_.GetString() + ">");
        return false;
    }
    // An empty name removes the field instead of storing an empty token, so HasAuthoredTypeName
    // turns false afterwards.
    if (typeName.IsEmpty())
        layer->EraseField(primPath_, SdfFieldKeys().typeName);
    else
        layer->SetField(primPath_, SdfFieldKeys().typeName, VtValue(typeName));
    return true;
}

// A prim without an entry reports Over, the specifier that IsDefined treats as undefined.
SdfSpecifier UsdPrim::GetSpecifier() const {
    const SdfSpec* spec = GetPrimSpec();
    return spec ? UsdGetPrimSpecifier(*spec) : SdfSpecifier::Over;
}

bool UsdPrim::IsDefined() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !UsdFindPrimSpec(*layer, primPath_)) return false;
    // One Over anywhere on the way up is enough to fail. For a "def" /A/B below an "over" /A, the
    // first pass accepts B, the second meets A and returns false. The walk goes on until the
    // parent path is empty, not just while it is a prim path.
    for (SdfPath path = primPath_; !path.IsEmpty(); path = path.GetParentPath()) {
        const SdfSpec* spec = UsdFindPrimSpec(*layer, path);
        if (!spec || UsdGetPrimSpecifier(*spec) == SdfSpecifier::Over) return false;
    }
    return true;
}

bool UsdPrim::IsAbstract() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer) return false;
    // A class passes its abstractness down: with /C a class and /C/D a "def", D is abstract
    // because the second pass finds C. Ancestors without an entry are skipped.
    for (SdfPath path = primPath_; path.IsPrimPath(); path = path.GetParentPath()) {
        const SdfSpec* spec = UsdFindPrimSpec(*layer, path);
        if (spec && UsdGetPrimSpecifier(*spec) == SdfSpecifier::Class) return true;
    }
    return false;
}

bool UsdPrim::IsActive() const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !UsdFindPrimSpec(*layer, primPath_)) return false;
    // An inactive ancestor wins over whatever its descendants author: with active = false on /A
    // and active = true on /A/B, B is still inactive.
    for (SdfPath path = primPath_; path.IsPrimPath(); path = path.GetParentPath()) {
        const SdfSpec* spec = UsdFindPrimSpec(*layer, path);
        static const TfToken activeKey("active");
        const VtValue* active = spec ? spec->GetField(activeKey) : nullptr;
        // Only an authored bool of false deactivates; a missing field or a value of another type
        // counts as active.
        if (active && active->IsHolding<bool>() && !active->UncheckedGet<bool>()) return false;
    }
    return true;
}

bool UsdPrim::IsA(const TfToken& schemaTypeName) const {
    return UsdSchemaRegistry::GetInstance().IsA(GetTypeName(), schemaTypeName);
}

// The pseudo-root has no parent, so it gives the same invalid default prim as an invalid handle
// does.
UsdPrim UsdPrim::GetParent() const {
    if (!IsValid() || primPath_.IsAbsoluteRootPath()) return UsdPrim();
    return UsdPrim(stage_, primPath_.GetParentPath());
}

UsdPrim UsdPrim::GetChild(const TfToken& name) const {
    if (!IsValid()) return UsdPrim();
    // The child is not looked up, so the handle may be invalid; test it before use.
    return UsdPrim(stage_, primPath_.AppendChild(name));
}

std::vector<UsdPrim> UsdPrim::GetAllChildren() const {
    std::vector<UsdPrim> children;
    const SdfSpec* spec = GetPrimSpec();
    if (!spec) return children;
    for (const TfToken& name : spec->GetPrimChildren())
        children.emplace_back(stage_, primPath_.AppendChild(name));
    return children;
}

std::vector<UsdPrim> UsdPrim::GetChildren() const {
    std::vector<UsdPrim> children = GetAllChildren();
    // These tests look at the ancestors too, not just the child. Called on a class, or on any prim
    // below one, this returns an empty list, since every child is then abstract; the same goes for
    // an inactive prim. Use GetAllChildren there.
    std::erase_if(children, [](const UsdPrim& child) {
        return !child.IsDefined() || child.IsAbstract() || !child.IsActive();
    });
    return children;
}

const UsdPropertyDefinition* UsdPrim::GetBuiltinProperty(const TfToken& name) const {
    const SdfSpec* spec = GetPrimSpec();
    return spec ? UsdFindBuiltinProperty(*spec, name) : nullptr;
}

UsdAttribute UsdPrim::GetAttribute(const TfToken& name) const {
    return UsdAttribute(stage_, primPath_, name);
}

UsdRelationship UsdPrim::GetRelationship(const TfToken& name) const {
    return UsdRelationship(stage_, primPath_, name);
}

// True for a builtin attribute with no entry as well, since IsValid accepts a matching schema
// definition.
bool UsdPrim::HasAttribute(const TfToken& name) const { return GetAttribute(name).IsValid(); }

bool UsdPrim::HasRelationship(const TfToken& name) const { return GetRelationship(name).IsValid(); }

namespace {

// Why a property of `name` cannot be created on the prim at `primPath`, or null; the
// prim's entry in *primSpec when it can.
const char* PropertyRefusal(const SdfLayer* layer, const SdfPath& primPath, const SdfPath& propPath,
                            const SdfSpec** primSpec) {
    *primSpec = layer && primPath.IsPrimPath() ? UsdFindPrimSpec(*layer, primPath) : nullptr;
    // The prim is tested before the name because a bad prim path leaves the property path empty
    // too, and the message would then blame the name.
    if (!*primSpec) return "the prim is invalid";
    if (propPath.IsEmpty()) return "the name is no namespaced identifier";
    return nullptr;
}

}  // namespace

UsdAttribute UsdPrim::CreateAttribute(const TfToken& name, const SdfValueTypeName& typeName,
                                      bool custom, SdfVariability variability) const {
    // The handle is built first for its path; it is handed back only once an entry of the right
    // kind exists.
    UsdAttribute attribute(stage_, primPath_, name);
    SdfLayerRefPtr layer = GetLayer();
    const SdfSpec* primSpec = nullptr;
    if (const char* why = PropertyRefusal(layer.get(), primPath_, attribute.GetPath(), &primSpec)) {
        TfCodingError("Cannot create attribute '" + name.GetString() + "' on <" +
                      primPath_.GetString() + ">: " + why);
        return UsdAttribute();
    }
    const SdfPath& path = attribute.GetPath();
    // An existing attribute is returned even if its type or variability differs from the
    // arguments, so callers that depend on those must check them.
    if (const SdfSpec* existing = layer->GetSpec(path)) {
        if (existing->GetType() == SdfSpecType::Attribute) return attribute;
        TfRuntimeError("Cannot create attribute <" + path.GetString() +
                       ">: a relationship of that name exists");
        return UsdAttribute();
    }
    // Consulted before anything is created, so that a new entry cannot contradict the kind the
    // schema declares for the name.
    if (const UsdPropertyDefinition* builtin = UsdFindBuiltinProperty(*primSpec, name)) {
        if (builtin->isRelationship) {
            TfRuntimeError("Cannot create attribute <" + path.GetString() +
                           ">: the schema declares a relationship of that name");
            return UsdAttribute();
        }
        // A builtin's entry always follows its definition, whatever was asked for.
        if (!UsdCreateAttributeSpec(*layer, path, builtin->typeName, false, builtin->variability))
            return UsdAttribute();
        return attribute;
    }
    // The type is tested this late because existing and builtin attributes do not need it:
    // creating a builtin with an invalid typeName still works.
    if (!typeName) {
        TfCodingError("Cannot create attribute <" + path.GetString() + "> without a valid type");
        return UsdAttribute();
    }
    if (!UsdCreateAttributeSpec(*layer, path, typeName, custom, variability)) return UsdAttribute();
    return attribute;
}

UsdRelationship UsdPrim::CreateRelationship(const TfToken& name, bool custom) const {
    UsdRelationship relationship(stage_, primPath_, name);
    SdfLayerRefPtr layer = GetLayer();
    const SdfSpec* primSpec = nullptr;
    if (const char* why =
            PropertyRefusal(layer.get(), primPath_, relationship.GetPath(), &primSpec)) {
        TfCodingError("Cannot create relationship '" + name.GetString() + "' on <" +
                      primPath_.GetString() + ">: " + why);
        return UsdRelationship();
    }
    const SdfPath& path = relationship.GetPath();
    if (const SdfSpec* existing = layer->GetSpec(path)) {
        if (existing->GetType() == SdfSpecType::Relationship) return relationship;
        TfRuntimeError("Cannot create relationship <" + path.GetString() +
                       ">: an attribute of that name exists");
        return UsdRelationship();
    }
    if (const UsdPropertyDefinition* builtin = UsdFindBuiltinProperty(*primSpec, name)) {
        if (!builtin->isRelationship) {
            TfRuntimeError("Cannot create relationship <" + path.GetString() +
                           ">: the schema declares an attribute of that name");
            return UsdRelationship();
        }
        // A builtin is declared by its schema, so the caller's choice is dropped before the shared
        // creation call below.
        custom = false;
    }
    if (!UsdCreateRelationshipSpec(*layer, path, custom)) return UsdRelationship();
    return relationship;
}

TfTokenVector UsdPrim::GetAuthoredPropertyNames() const {
    const SdfSpec* spec = GetPrimSpec();
    return spec ? spec->GetProperties() : TfTokenVector();
}

TfTokenVector UsdPrim::GetPropertyNames() const {
    const SdfSpec* spec = GetPrimSpec();
    // Entries that are not of the Prim type list no properties here.
    if (!spec || spec->GetType() != SdfSpecType::Prim) return {};
    TfTokenVector names = spec->GetProperties();
    const UsdSchemaRegistry& registry = UsdSchemaRegistry::GetInstance();
    const auto addAll = [&names](const UsdPrimDefinition* definition) {
        // A null definition adds nothing, so a name the registry does not know is no error.
        if (!definition) return;
        for (const UsdPropertyDefinition& property : definition->GetProperties())
            names.push_back(property.name);
    };
    addAll(registry.FindTypedDefinition(UsdGetPrimTypeName(*spec)));
    for (const TfToken& schema : UsdGetAppliedSchemas(*spec))
        addAll(registry.FindAppliedAPIDefinition(schema));
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Authored b
    // and a plus builtin b are collected as b, a, b, sorted to a, b, b and cut to a, b.
    std::sort(names.begin(), names.end(), TfDictionaryLessThan());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool UsdPrim::HasProperty(const TfToken& name) const {
    return HasAttribute(name) || HasRelationship(name);
}

std::vector<UsdAttribute> UsdPrim::GetAttributes() const {
    std::vector<UsdAttribute> attributes;
    // The names cover both kinds of property. A relationship's name gives an invalid attribute
    // handle, which the test drops.
    for (const TfToken& name : GetPropertyNames())
        if (UsdAttribute attribute = GetAttribute(name)) attributes.push_back(attribute);
    return attributes;
}

std::vector<UsdRelationship> UsdPrim::GetRelationships() const {
    std::vector<UsdRelationship> relationships;
    for (const TfToken& name : GetPropertyNames())
        if (UsdRelationship relationship = GetRelationship(name))
            relationships.push_back(relationship);
    return relationships;
}

UsdReferences UsdPrim::GetReferences() const { return UsdReferences(*this); }

// Asks the stored list op whether it has keys instead of testing whether the field is present.
bool UsdPrim::HasAuthoredReferences() const {
    return UsdGetListOpField<SdfReferenceListOp>(GetPrimSpec(), SdfFieldKeys().references)
        .HasKeys();
}

bool UsdPrim::ApplyAPI(const TfToken& schemaName) const {
    SdfLayerRefPtr layer = GetLayer();
    if (!layer || !primPath_.IsPrimPath() || !UsdFindPrimSpec(*layer, primPath_)) {
        TfCodingError("Cannot apply " + schemaName.GetString() + " to invalid prim <" +
                      primPath_.GetString() + ">");
        return false;
    }
    const UsdPrimDefinition* definition =
        UsdSchemaRegistry::GetInstance().FindDefinition(schemaName);
    // A schema name the registry does not know is accepted; only a known definition of another
    // kind is refused.
    if (schemaName.IsEmpty() ||
        (definition && definition->GetKind() != UsdSchemaKind::SingleApplyAPI)) {
        TfCodingError("'" + schemaName.GetString() + "' is not an applied API schema");
        return false;
    }
    const TfToken& key = SdfFieldKeys().apiSchemas;
    // The edit is made on a local list op and takes effect only when SetField stores it at the
    // end.
    SdfTokenListOp schemas = UsdGetListOpField<SdfTokenListOp>(layer->GetSpec(primPath_), key);
    const auto holds = [&schemaName](const TfTokenVector& items) {
        return std::find(items.begin(), items.end(), schemaName) != items.end();
    };
    // An applied schema stays where it is: applying again authors nothing.
    if (schemas.IsExplicit()) {
        // An explicit list op is extended in its explicit items, which keeps it explicit.
        if (holds(schemas.GetExplicitItems())) return true;
        TfTokenVector items = schemas.GetExplicitItems();
        items.push_back(schemaName);
        schemas.SetExplicitItems(std::move(items));
    } else {
        // Both lists are searched, or a schema already in the appended items would be listed a
        // second time. A new one goes last among the prepended items: [A] becomes [A, B].
        if (holds(schemas.GetPrependedItems()) || holds(schemas.GetAppendedItems())) return true;
        TfTokenVector items = schemas.GetPrependedItems();
        items.push_back(schemaName);
        schemas.SetPrependedItems(std::move(items));
    }
    return layer->SetField(primPath_, key, VtValue(std::move(schemas)));
}

// Searches the resolved list of applied schemas, not the raw list op, and matches the whole name.
bool UsdPrim::HasAPI(const TfToken& schemaName) const {
    const TfTokenVector applied = GetAppliedSchemas();
    return std::find(applied.begin(), applied.end(), schemaName) != applied.end();
}

TfTokenVector UsdPrim::GetAppliedSchemas() const {
    const SdfSpec* spec = GetPrimSpec();
    return spec ? UsdGetAppliedSchemas(*spec) : TfTokenVector();
}

}  // namespace usdcore
