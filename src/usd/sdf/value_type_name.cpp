/*
 * Turns type names such as "color3f[]" into SdfValueTypeName objects. A constant table of scalar
 * names is expanded once, on first use, into a hash map that also holds the array names. Find
 * reads that map, and both the named members of SdfValueTypeNamesType and the scalar/array
 * conversions go through Find. The order of setup follows from this: the accessor builds the
 * members, whose constructor builds the map.
 */
#include "usd/sdf/value_type_name.h"

#include <unordered_map>

namespace usdcore {
namespace {

// The role separates names that share a value type: "point3f" and "normal3f" both hold Vec3f.
struct TypeNameRow {
    const char* name;
    VtTypeId type;
    const char* role;
};

// One row per scalar type name; every row also gives its "[]" array type.
constexpr TypeNameRow kTypeNames[] = {
    {"bool", VtTypeId::Bool, ""},           {"uchar", VtTypeId::UChar, ""},
    {"int", VtTypeId::Int, ""},             {"uint", VtTypeId::UInt, ""},
    {"int64", VtTypeId::Int64, ""},         {"uint64", VtTypeId::UInt64, ""},
    {"half", VtTypeId::Half, ""},           {"float", VtTypeId::Float, ""},
    {"double", VtTypeId::Double, ""},       {"string", VtTypeId::String, ""},
    {"token", VtTypeId::Token, ""},         {"asset", VtTypeId::AssetPath, ""},
    {"int2", VtTypeId::Vec2i, ""},          {"int3", VtTypeId::Vec3i, ""},
    {"int4", VtTypeId::Vec4i, ""},          {"half2", VtTypeId::Vec2h, ""},
    {"half3", VtTypeId::Vec3h, ""},         {"half4", VtTypeId::Vec4h, ""},
    {"float2", VtTypeId::Vec2f, ""},        {"float3", VtTypeId::Vec3f, ""},
    {"float4", VtTypeId::Vec4f, ""},        {"double2", VtTypeId::Vec2d, ""},
    {"double3", VtTypeId::Vec3d, ""},       {"double4", VtTypeId::Vec4d, ""},
    {"point3h", VtTypeId::Vec3h, "Point"},  {"point3f", VtTypeId::Vec3f, "Point"},
    {"point3d", VtTypeId::Vec3d, "Point"},  {"vector3h", VtTypeId::Vec3h, "Vector"},
    {"vector3f", VtTypeId::Vec3f, "Vector"}, {"vector3d", VtTypeId::Vec3d, "Vector"},
    {"normal3h", VtTypeId::Vec3h, "Normal"}, {"normal3f", VtTypeId::Vec3f, "Normal"},
    {"normal3d", VtTypeId::Vec3d, "Normal"}, {"color3h", VtTypeId::Vec3h, "Color"},
    {"color3f", VtTypeId::Vec3f, "Color"},  {"color3d", VtTypeId::Vec3d, "Color"},
    {"color4h", VtTypeId::Vec4h, "Color"},  {"color4f", VtTypeId::Vec4f, "Color"},
    {"color4d", VtTypeId::Vec4d, "Color"},  {"quath", VtTypeId::Quath, ""},
    {"quatf", VtTypeId::Quatf, ""},         {"quatd", VtTypeId::Quatd, ""},
    {"matrix4d", VtTypeId::Matrix4d, ""},   {"frame4d", VtTypeId::Matrix4d, "Frame"},
    {"texCoord2h", VtTypeId::Vec2h, "TextureCoordinate"},
    {"texCoord2f", VtTypeId::Vec2f, "TextureCoordinate"},
    {"texCoord2d", VtTypeId::Vec2d, "TextureCoordinate"},
    {"texCoord3h", VtTypeId::Vec3h, "TextureCoordinate"},
    {"texCoord3f", VtTypeId::Vec3f, "TextureCoordinate"},
    {"texCoord3d", VtTypeId::Vec3d, "TextureCoordinate"},
};

struct TypeNameIndex {
    std::unordered_map<TfToken, SdfValueTypeName, TfToken::HashFunctor> byName;
};

// The initializer of a function-local static runs once, even with several threads calling. The map
// is never deleted, so it stays usable while other static objects are being destroyed.
const TypeNameIndex& Index() {
    static const TypeNameIndex* index = [] {
        auto* built = new TypeNameIndex;
        for (const TypeNameRow& row : kTypeNames) {
            const TfToken scalar(row.name);
            const TfToken array(std::string(row.name) + "[]");
            const TfToken role(row.role);
            // Both entries carry both names, so either converts to the other: the row "point3f"
            // yields "point3f" with Vec3f and "point3f[]" with the matching array type, each with
            // role "Point".
            built->byName[scalar] = SdfValueTypeName(scalar, row.type, role, scalar, array);
            built->byName[array] =
                SdfValueTypeName(array, VtArrayTypeIdOf(row.type), role, scalar, array);
        }
        return built;
    }();
    return *index;
}

}  // namespace

// Looks the stored name up again; on a scalar type this gives an equal type back.
SdfValueTypeName SdfValueTypeName::GetScalarType() const {
    return SdfValueTypeNames->Find(scalarName_);
}

SdfValueTypeName SdfValueTypeName::GetArrayType() const { return SdfValueTypeNames->Find(arrayName_); }

SdfValueTypeName SdfValueTypeNamesType::Find(const TfToken& name) const {
    const auto& byName = Index().byName;
    auto it = byName.find(name);
    // An unknown name is not reported: the caller gets an invalid type name and has to test it.
    return it == byName.end() ? SdfValueTypeName() : it->second;
}

// Find uses Index() and none of the members, so it can be called while they are still being
// filled. Going through SdfValueTypeNames here would re-enter the static that is under
// construction.
SdfValueTypeNamesType::SdfValueTypeNamesType() {
// `text "[]"` joins two string literals, so `text` must be a literal: Point3f is looked up as
// "point3f" and Point3fArray as "point3f[]".
#define USDCORE_SDF_FILL_TYPE_NAME(member, text) \
    member = Find(TfToken(text));                \
    member##Array = Find(TfToken(text "[]"));
    USDCORE_SDF_VALUE_TYPE_NAMES(USDCORE_SDF_FILL_TYPE_NAME)
#undef USDCORE_SDF_FILL_TYPE_NAME
}

const SdfValueTypeNamesType* SdfValueTypeNamesAccessor::operator->() const {
    static const SdfValueTypeNamesType* names = new SdfValueTypeNamesType;
    return names;
}

}  // namespace usdcore
