#pragma once

#include <vector>

#include "usd/sdf/value_type_name.h"
#include "usd/usd/attribute.h"
#include "usd/usd/object.h"
#include "usd/usd/relationship.h"

namespace usdcore {

class UsdReferences;
struct UsdPropertyDefinition;

// A prim of a stage: valid while the root layer holds its entry (the pseudo-root "/" is
// always valid). Its type name, applied API schemas and authored entries decide which
// properties it has.
class UsdPrim : public UsdObject {
  public:
    UsdPrim() : UsdObject(UsdObjType::Prim, {}, SdfPath()) {}
    UsdPrim(UsdStageWeakPtr stage, const SdfPath& path)
        : UsdObject(UsdObjType::Prim, std::move(stage), path) {}

    bool IsPseudoRoot() const { return IsValid() && primPath_.IsAbsoluteRootPath(); }
    TfToken GetName() const { return primPath_.GetNameToken(); }
    TfToken GetTypeName() const;
    bool SetTypeName(const TfToken& typeName) const;
    bool HasAuthoredTypeName() const;
    SdfSpecifier GetSpecifier() const;
    // True when this prim and all its ancestors are "def" (or "class").
    bool IsDefined() const;
    bool IsAbstract() const;
    bool IsActive() const;

    // Whether the prim's type is `schemaTypeName` or derives from it ("Xformable").
    bool IsA(const TfToken& schemaTypeName) const;
    template <class Schema>
    bool IsA() const {
        return IsA(Schema::SchemaTypeName());
    }

    UsdPrim GetParent() const;
    UsdPrim GetChild(const TfToken& name) const;
    // The defined, active, non-abstract children in order; GetAllChildren also gives overs.
    std::vector<UsdPrim> GetChildren() const;
    std::vector<UsdPrim> GetAllChildren() const;

    bool HasAttribute(const TfToken& name) const;
    UsdAttribute GetAttribute(const TfToken& name) const;
    // An entry of that name is returned as it is; a builtin gets its entry from the
    // definition (type and variability, not custom) whatever is asked; otherwise a new
    // entry gets the arguments.
    UsdAttribute CreateAttribute(const TfToken& name, const SdfValueTypeName& typeName,
                                 bool custom = true,
                                 SdfVariability variability = SdfVariability::Varying) const;
    std::vector<UsdAttribute> GetAttributes() const;

    bool HasRelationship(const TfToken& name) const;
    UsdRelationship GetRelationship(const TfToken& name) const;
    UsdRelationship CreateRelationship(const TfToken& name, bool custom = true) const;
    std::vector<UsdRelationship> GetRelationships() const;

    // Authored and builtin names in the order text layers list them; authored names in
    // creation order.
    TfTokenVector GetPropertyNames() const;
    TfTokenVector GetAuthoredPropertyNames() const;
    bool HasProperty(const TfToken& name) const;

    UsdReferences GetReferences() const;
    bool HasAuthoredReferences() const;

    // Adds the schema to the prim's "apiSchemas" list op; applying twice authors once.
    bool ApplyAPI(const TfToken& schemaName) const;
    bool HasAPI(const TfToken& schemaName) const;
    TfTokenVector GetAppliedSchemas() const;

    // The property the prim's type or one of its applied API schemas declares, or null.
    const UsdPropertyDefinition* GetBuiltinProperty(const TfToken& name) const;

  private:
    friend class UsdStage;
    const SdfSpec* GetPrimSpec() const;
};

}  // namespace usdcore
