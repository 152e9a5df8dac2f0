#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "usd/sdf/types.h"
#include "usd/sdf/value_type_name.h"
#include "usd/tf/token.h"
#include "usd/vt/value.h"

namespace usdcore {

enum class UsdSchemaKind { AbstractTyped, ConcreteTyped, SingleApplyAPI, NonAppliedAPI };

// One builtin property of a schema: what a prim of the type has without any entry.
struct UsdPropertyDefinition {
    TfToken name;
    SdfValueTypeName typeName;  // invalid for a relationship
    SdfVariability variability = SdfVariability::Varying;
    VtValue fallback;  // empty when the schema declares none
    bool isRelationship = false;
};

// A schema's builtin properties, its own and (for a typed schema) its ancestors'.
class UsdPrimDefinition {
  public:
    UsdPrimDefinition(TfToken name, TfToken base, UsdSchemaKind kind)
        : name_(name), base_(base), kind_(kind) {}

    const TfToken& GetSchemaName() const { return name_; }
    // The schema it inherits from ("Xformable" for "Xform"); empty for API schemas and Typed.
    const TfToken& GetBaseName() const { return base_; }
    UsdSchemaKind GetKind() const { return kind_; }
    const std::vector<UsdPropertyDefinition>& GetProperties() const { return properties_; }
    const UsdPropertyDefinition* FindProperty(const TfToken& name) const;

    // Adds the property, replacing an inherited one of the same name in place.
    void AddProperty(UsdPropertyDefinition property);

  private:
    TfToken name_;
    TfToken base_;
    UsdSchemaKind kind_;
    std::vector<UsdPropertyDefinition> properties_;
    std::unordered_map<TfToken, size_t, TfToken::HashFunctor> index_;
};

// The schemas the core knows, by the type names layers use ("Mesh", "SkelBindingAPI").
// Built once on first use and read-only afterwards, so any thread may read it.
class UsdSchemaRegistry {
  public:
    static const UsdSchemaRegistry& GetInstance();

    const UsdPrimDefinition* FindDefinition(const TfToken& schemaName) const;
    // A typed schema, concrete or abstract; null for API schemas and unknown names.
    const UsdPrimDefinition* FindTypedDefinition(const TfToken& typeName) const;
    const UsdPrimDefinition* FindAppliedAPIDefinition(const TfToken& schemaName) const;

    // True when `typeName` is `schemaName` or inherits from it. The empty type is nothing.
    bool IsA(const TfToken& typeName, const TfToken& schemaName) const;
    bool IsConcrete(const TfToken& typeName) const;
    bool IsAppliedAPISchema(const TfToken& schemaName) const;

  private:
    UsdSchemaRegistry();
    std::unordered_map<TfToken, std::unique_ptr<UsdPrimDefinition>, TfToken::HashFunctor> schemas_;
};

}  // namespace usdcore
