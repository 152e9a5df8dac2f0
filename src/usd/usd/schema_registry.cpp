/*
 * Turns the domain tables into one map of schema definitions and answers name, kind and
 * inheritance queries from it. The constructor gathers all tables, indexes them by name, then
 * builds each definition after its base, so a typed schema holds its ancestors' properties too.
 * The queries only read the finished map, and those that ask for a particular kind filter the
 * result of FindDefinition.
 */
#include "usd/usd/schema_registry.h"

#include "usd/tf/diagnostic.h"
#include "usd/usd/schema_tables.h"

namespace usdcore {
namespace {

UsdSchemaKind KindOf(UsdSchemaTable::Kind kind) {
    switch (kind) {
        case UsdSchemaTable::Kind::Abstract:
            return UsdSchemaKind::AbstractTyped;
        case UsdSchemaTable::Kind::Concrete:
            return UsdSchemaKind::ConcreteTyped;
        case UsdSchemaTable::Kind::AppliedAPI:
            return UsdSchemaKind::SingleApplyAPI;
        case UsdSchemaTable::Kind::NonAppliedAPI:
            return UsdSchemaKind::NonAppliedAPI;
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return UsdSchemaKind::NonAppliedAPI;
}

bool IsTyped(UsdSchemaKind kind) {
    return kind == UsdSchemaKind::AbstractTyped || kind == UsdSchemaKind::ConcreteTyped;
}

UsdPropertyDefinition MakeProperty(const UsdSchemaTable& table, const UsdSchemaPropertyRow& row) {
    UsdPropertyDefinition property;
    property.name = TfToken(row.name);
    property.variability = row.variability;
    property.fallback = row.fallback;
    // The string_view makes this compare characters; two const char pointers would compare
    // addresses.
    if (std::string_view(row.typeName) == kRelationship) {
        property.isRelationship = true;
        // Overrides the row's variability: proxyPrim's row says varying by default, yet its
        // definition is uniform. The type name stays invalid.
        property.variability = SdfVariability::Uniform;
        return property;
    }
    property.typeName = SdfValueTypeNames->Find(TfToken(row.typeName));
    if (!property.typeName)
        TfCodingError(std::string("Schema ") + table.name + " declares " + row.name +
                      " with unknown type '" + row.typeName + "'");
    return property;
}

}  // namespace

// The pointer leads into the properties_ vector, so a later AddProperty that grows the vector
// invalidates it.
const UsdPropertyDefinition* UsdPrimDefinition::FindProperty(const TfToken& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &properties_[it->second];
}

void UsdPrimDefinition::AddProperty(UsdPropertyDefinition property) {
    // The size before the push is the slot the new property will take. For DistantLight,
    // "intensity" already sits in slot 4, after Imageable's three properties and Xformable's one,
    // so its own row overwrites that slot and the order is kept.
    auto [it, added] = index_.emplace(property.name, properties_.size());
    if (added)
        properties_.push_back(std::move(property));
    else
        properties_[it->second] = std::move(property);
}

const UsdSchemaRegistry& UsdSchemaRegistry::GetInstance() {
    // The registry is never deleted, so definition pointers stay valid even while other static
    // objects are being destroyed at exit.
    static const UsdSchemaRegistry* registry = new UsdSchemaRegistry;
    return *registry;
}

UsdSchemaRegistry::UsdSchemaRegistry() {
    std::vector<UsdSchemaTable> tables;
    for (auto* domain :
         {&UsdGeomSchemaTables, &UsdSkelSchemaTables, &UsdShadeSchemaTables, &UsdLuxSchemaTables}) {
        std::vector<UsdSchemaTable> more = domain();
        tables.insert(tables.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
    }
    // Holds pointers into `tables`, so it is filled only once that vector has stopped growing.
    std::unordered_map<TfToken, const UsdSchemaTable*, TfToken::HashFunctor> byName;
    for (const UsdSchemaTable& table : tables) byName[TfToken(table.name)] = &table;

    // A typed schema starts from its base's flattened properties, so bases are built first.
    const auto build = [&](const auto& self, const TfToken& name) -> const UsdPrimDefinition* {
        // A base may have been built already on behalf of a derived schema; it is then reused.
        if (auto done = schemas_.find(name); done != schemas_.end()) return done->second.get();
        auto found = byName.find(name);
        if (found == byName.end()) return nullptr;
        const UsdSchemaTable& table = *found->second;
        auto definition =
            std::make_unique<UsdPrimDefinition>(name, TfToken(table.base), KindOf(table.kind));
        if (IsTyped(definition->GetKind()) && *table.base) {
            // The chain of bases must not loop, because a definition enters schemas_ only after
            // its base is complete.
            const UsdPrimDefinition* base = self(self, TfToken(table.base));
            if (!base)
                TfCodingError(std::string("Schema ") + table.name + " inherits unknown schema " +
                              table.base);
            else
                for (const UsdPropertyDefinition& p : base->GetProperties())
                    definition->AddProperty(p);
        }
        // Own rows go in after the inherited ones, which lets them replace a property of the same
        // name.
        for (const UsdSchemaPropertyRow& row : table.properties)
            definition->AddProperty(MakeProperty(table, row));
        return schemas_.emplace(name, std::move(definition)).first->second.get();
    };
    for (const UsdSchemaTable& table : tables) build(build, TfToken(table.name));
}

const UsdPrimDefinition* UsdSchemaRegistry::FindDefinition(const TfToken& schemaName) const {
    auto it = schemas_.find(schemaName);
    return it == schemas_.end() ? nullptr : it->second.get();
}

const UsdPrimDefinition* UsdSchemaRegistry::FindTypedDefinition(const TfToken& typeName) const {
    const UsdPrimDefinition* definition = FindDefinition(typeName);
    return definition && IsTyped(definition->GetKind()) ? definition : nullptr;
}

const UsdPrimDefinition* UsdSchemaRegistry::FindAppliedAPIDefinition(
    const TfToken& schemaName) const {
    const UsdPrimDefinition* definition = FindDefinition(schemaName);
    return definition && definition->GetKind() == UsdSchemaKind::SingleApplyAPI ? definition
                                                                                : nullptr;
}

bool UsdSchemaRegistry::IsA(const TfToken& typeName, const TfToken& schemaName) const {
    if (typeName.IsEmpty() || schemaName.IsEmpty()) return false;
    // Walks from the type towards its root: Mesh reaches Imageable through PointBased, Gprim,
    // Boundable and Xformable. An API schema name has no typed definition, so the answer is false
    // at once.
    for (const UsdPrimDefinition* d = FindTypedDefinition(typeName); d;
         d = FindTypedDefinition(d->GetBaseName())) {
        if (d->GetSchemaName() == schemaName) return true;
    }
    return false;
}

bool UsdSchemaRegistry::IsConcrete(const TfToken& typeName) const {
    const UsdPrimDefinition* definition = FindDefinition(typeName);
    return definition && definition->GetKind() == UsdSchemaKind::ConcreteTyped;
}

bool UsdSchemaRegistry::IsAppliedAPISchema(const TfToken& schemaName) const {
    return FindAppliedAPIDefinition(schemaName) != nullptr;
}

}  // namespace usdcore
