#pragma once

#include "usd/usd/common.h"
#include "usd/usd/prim.h"

namespace usdcore {

// A schema object: a prim seen through one schema. It converts to true when the prim is
// valid and fits the schema (IsA the type, or has the API applied).
class UsdSchemaBase {
  public:
    UsdSchemaBase() = default;
    explicit UsdSchemaBase(const UsdPrim& prim) : prim_(prim) {}
    virtual ~UsdSchemaBase() = default;
    UsdSchemaBase(const UsdSchemaBase&) = default;
    UsdSchemaBase& operator=(const UsdSchemaBase&) = default;

    const UsdPrim& GetPrim() const { return prim_; }
    SdfPath GetPath() const { return prim_.GetPath(); }
    explicit operator bool() const { return prim_.IsValid() && IsCompatible(); }

    // The schema's name as layers spell it ("Mesh", "SkelBindingAPI").
    virtual const TfToken& GetSchemaTypeName() const;

  protected:
    virtual bool IsCompatible() const { return true; }

    // The shared Create<X>Attr rule. With writeSparsely nothing is authored for an empty
    // default, nor when the attribute has no authored value and its fallback equals the
    // default exactly (same C++ type, ==). Otherwise the attribute gets its entry, not
    // custom and typed as `schemaName` declares it, and the default is set when given.
    UsdAttribute CreateSchemaAttr(const TfToken& schemaName, const TfToken& attrName,
                                  const VtValue& defaultValue, bool writeSparsely) const;
    UsdRelationship CreateSchemaRel(const TfToken& schemaName, const TfToken& relName) const;

  private:
    UsdPrim prim_;
};

// A typed schema: true when the prim's type IsA the schema.
class UsdTyped : public UsdSchemaBase {
  public:
    using UsdSchemaBase::UsdSchemaBase;
    static const TfToken& SchemaTypeName();
    const TfToken& GetSchemaTypeName() const override { return SchemaTypeName(); }

  protected:
    bool IsCompatible() const override { return GetPrim().IsA(GetSchemaTypeName()); }
};

// An API schema. Non-applied ones fit any valid prim; applied ones (declared with
// USDCORE_APPLIED_API_SCHEMA) fit only once applied, though their Create calls author
// either way.
class UsdAPISchemaBase : public UsdSchemaBase {
  public:
    using UsdSchemaBase::UsdSchemaBase;
};

// For the macros below.
UsdPrim UsdSchemaGetPrim(const UsdStageRefPtr& stage, const SdfPath& path);
UsdPrim UsdSchemaDefinePrim(const UsdStageRefPtr& stage, const SdfPath& path,
                            const TfToken& typeName);

}  // namespace usdcore

// What every schema class declares: construction from a prim or from another schema
// object, its name, and Get (an invalid object for a missing prim or a null stage).
#define USDCORE_SCHEMA_COMMON(Class, Base, schemaName)                                             \
  public:                                                                                          \
    Class() = default;                                                                             \
    explicit Class(const ::usdcore::UsdPrim& prim) : Base(prim) {}                                 \
    explicit Class(const ::usdcore::UsdSchemaBase& schemaObject) : Base(schemaObject.GetPrim()) {} \
    static const ::usdcore::TfToken& SchemaTypeName() {                                            \
        static const ::usdcore::TfToken name(schemaName);                                          \
        return name;                                                                               \
    }                                                                                              \
    const ::usdcore::TfToken& GetSchemaTypeName() const override { return SchemaTypeName(); }      \
    static Class Get(const ::usdcore::UsdStageRefPtr& stage, const ::usdcore::SdfPath& path) {     \
        return Class(::usdcore::UsdSchemaGetPrim(stage, path));                                    \
    }

// An abstract typed schema (Imageable, Xformable): no Define.
#define USDCORE_TYPED_SCHEMA(Class, Base, typeName) USDCORE_SCHEMA_COMMON(Class, Base, typeName)

// A concrete typed schema: Define(stage, path) = stage->DefinePrim(path, typeName).
#define USDCORE_CONCRETE_SCHEMA(Class, Base, typeName)                                            \
    USDCORE_SCHEMA_COMMON(Class, Base, typeName)                                                  \
    static Class Define(const ::usdcore::UsdStageRefPtr& stage, const ::usdcore::SdfPath& path) { \
        return Class(::usdcore::UsdSchemaDefinePrim(stage, path, SchemaTypeName()));              \
    }

// A single-apply API schema: Apply(prim) adds it to the prim's "apiSchemas".
#define USDCORE_APPLIED_API_SCHEMA(Class, Base, schemaName)                           \
    USDCORE_SCHEMA_COMMON(Class, Base, schemaName)                                    \
    static Class Apply(const ::usdcore::UsdPrim& prim) {                              \
        return prim.ApplyAPI(SchemaTypeName()) ? Class(prim) : Class();               \
    }                                                                                 \
                                                                                      \
  protected:                                                                          \
    bool IsCompatible() const override { return GetPrim().HasAPI(SchemaTypeName()); } \
                                                                                      \
  public:

// A non-applied API schema (ModelAPI, XformCommonAPI): fits any valid prim.
#define USDCORE_API_SCHEMA(Class, Base, schemaName) USDCORE_SCHEMA_COMMON(Class, Base, schemaName)

// Get<Name>Attr() and Create<Name>Attr(default = {}, writeSparsely = false) for an
// attribute that the class's schema declares.
#define USDCORE_SCHEMA_ATTRIBUTE(Name, attrName)                                                   \
    static const ::usdcore::TfToken& Name##AttrName() {                                            \
        static const ::usdcore::TfToken name(attrName);                                            \
        return name;                                                                               \
    }                                                                                              \
    ::usdcore::UsdAttribute Get##Name##Attr() const {                                              \
        return GetPrim().GetAttribute(Name##AttrName());                                           \
    }                                                                                              \
    ::usdcore::UsdAttribute Create##Name##Attr(                                                    \
        const ::usdcore::VtValue& defaultValue = ::usdcore::VtValue(), bool writeSparsely = false) \
        const {                                                                                    \
        return CreateSchemaAttr(SchemaTypeName(), Name##AttrName(), defaultValue, writeSparsely);  \
    }

// Get<Name>Rel() and Create<Name>Rel() (not custom) for a declared relationship.
#define USDCORE_SCHEMA_RELATIONSHIP(Name, relName)                 \
    static const ::usdcore::TfToken& Name##RelName() {             \
        static const ::usdcore::TfToken name(relName);             \
        return name;                                               \
    }                                                              \
    ::usdcore::UsdRelationship Get##Name##Rel() const {            \
        return GetPrim().GetRelationship(Name##RelName());         \
    }                                                              \
    ::usdcore::UsdRelationship Create##Name##Rel() const {         \
        return CreateSchemaRel(SchemaTypeName(), Name##RelName()); \
    }
