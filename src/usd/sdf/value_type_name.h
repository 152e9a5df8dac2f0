/*
 * Describes attribute types by name and offers them as members of one shared table, reached with
 * SdfValueTypeNames->. A type name is a small value that stores the names of its scalar and array
 * forms, not the forms themselves, and looks them up when asked. One macro list drives both the
 * declaration of the table's members and the code that fills them, so the two cannot drift apart.
 */
#pragma once

#include "usd/tf/token.h"
#include "usd/vt/type_id.h"

namespace usdcore {

// An attribute's type as USD names it ("point3f[]"): the value type it holds plus a role.
class SdfValueTypeName {
public:
    // The invalid type name: empty name, Empty type id, false when tested as a bool.
    SdfValueTypeName() = default;
    SdfValueTypeName(TfToken name, VtTypeId type, TfToken role, TfToken scalarName, TfToken arrayName)
        : name_(name), type_(type), role_(role), scalarName_(scalarName), arrayName_(arrayName) {}

    explicit operator bool() const { return !name_.IsEmpty(); }
    const TfToken& GetAsToken() const { return name_; }
    VtTypeId GetTypeId() const { return type_; }
    const TfToken& GetRole() const { return role_; }
    bool IsArray() const { return VtIsArrayTypeId(type_); }
    SdfValueTypeName GetScalarType() const;
    SdfValueTypeName GetArrayType() const;

    // The name alone decides, so "point3f" and "vector3f" differ although both hold Vec3f.
    friend bool operator==(const SdfValueTypeName& a, const SdfValueTypeName& b) {
        return a.name_ == b.name_;
    }
    friend bool operator!=(const SdfValueTypeName& a, const SdfValueTypeName& b) { return !(a == b); }

private:
    TfToken name_;
    VtTypeId type_ = VtTypeId::Empty;
    TfToken role_;
    // Kept as tokens because a class cannot contain members of its own type.
    TfToken scalarName_;
    TfToken arrayName_;
};

// The type names by USD's C++ names: SdfValueTypeNames->Point3fArray.
struct SdfValueTypeNamesType {
// Each entry pairs a member name with its text. A new entry also needs a row in kTypeNames;
// without one it still compiles, but both of its members come out invalid.
#define USDCORE_SDF_VALUE_TYPE_NAMES(X)                                                     \
    X(Bool, "bool") X(UChar, "uchar") X(Int, "int") X(UInt, "uint") X(Int64, "int64")       \
    X(UInt64, "uint64") X(Half, "half") X(Float, "float") X(Double, "double")               \
    X(String, "string") X(Token, "token") X(Asset, "asset") X(Int2, "int2") X(Int3, "int3") \
    X(Int4, "int4") X(Half2, "half2") X(Half3, "half3") X(Half4, "half4") X(Float2, "float2") \
    X(Float3, "float3") X(Float4, "float4") X(Double2, "double2") X(Double3, "double3")     \
    X(Double4, "double4") X(Point3h, "point3h") X(Point3f, "point3f") X(Point3d, "point3d") \
    X(Vector3h, "vector3h") X(Vector3f, "vector3f") X(Vector3d, "vector3d")                 \
    X(Normal3h, "normal3h") X(Normal3f, "normal3f") X(Normal3d, "normal3d")                 \
    X(Color3h, "color3h") X(Color3f, "color3f") X(Color3d, "color3d") X(Color4h, "color4h") \
    X(Color4f, "color4f") X(Color4d, "color4d") X(Quath, "quath") X(Quatf, "quatf")         \
    X(Quatd, "quatd") X(Matrix4d, "matrix4d") X(Frame4d, "frame4d")                         \
    X(TexCoord2h, "texCoord2h") X(TexCoord2f, "texCoord2f") X(TexCoord2d, "texCoord2d")     \
    X(TexCoord3h, "texCoord3h") X(TexCoord3f, "texCoord3f") X(TexCoord3d, "texCoord3d")
// One entry makes two members: X(Int, "int") declares Int and IntArray. `text` is unused here.
#define USDCORE_SDF_DECLARE_TYPE_NAME(member, text) \
    SdfValueTypeName member;                        \
    SdfValueTypeName member##Array;
    USDCORE_SDF_VALUE_TYPE_NAMES(USDCORE_SDF_DECLARE_TYPE_NAME)
#undef USDCORE_SDF_DECLARE_TYPE_NAME

    // The type name spelled `name` ("float3[]"), or an invalid one.
    SdfValueTypeName Find(const TfToken& name) const;

    SdfValueTypeNamesType();
};

// Has no state; its arrow operator builds the table on first use, so the table can be reached even
// from initializers that run before main.
struct SdfValueTypeNamesAccessor {
    const SdfValueTypeNamesType* operator->() const;
};
inline constexpr SdfValueTypeNamesAccessor SdfValueTypeNames{};

}  // namespace usdcore
