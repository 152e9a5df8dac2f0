/*
 * Maps between op names, op types, precisions and attribute value types, and wraps an attribute as
 * one op. The table kOpTypes is the single source for these mappings: the constructor reads the
 * type from the attribute name through it, and new names and value types are built from it. An op
 * and its inverse share one attribute and differ only in a flag, so Get on an inverse returns the
 * stored value, not an inverted one.
 */
#include "usd/usdGeom/xform_op.h"

#include "usd/tf/diagnostic.h"
#include "usd/tf/string_utils.h"

namespace usdcore {
namespace {

// Ties an op type to its name element and its value types.
struct OpTypeRow {
    UsdGeomXformOp::Type type;
    const char* name;
    // By precision: double, float, half. A transform is double only.
    const char* typeNames[3];
};

// Lookups search by type or by name, so the row order is free. Each type except TypeInvalid needs
// a row; without one its token would be empty and its value type name invalid.
constexpr OpTypeRow kOpTypes[] = {
    {UsdGeomXformOp::TypeTranslate, "translate", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeScale, "scale", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeRotateX, "rotateX", {"double", "float", "half"}},
    {UsdGeomXformOp::TypeRotateY, "rotateY", {"double", "float", "half"}},
    {UsdGeomXformOp::TypeRotateZ, "rotateZ", {"double", "float", "half"}},
    {UsdGeomXformOp::TypeRotateXYZ, "rotateXYZ", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeRotateXZY, "rotateXZY", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeRotateYXZ, "rotateYXZ", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeRotateYZX, "rotateYZX", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeRotateZXY, "rotateZXY", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeRotateZYX, "rotateZYX", {"double3", "float3", "half3"}},
    {UsdGeomXformOp::TypeOrient, "orient", {"quatd", "quatf", "quath"}},
    {UsdGeomXformOp::TypeTransform, "transform", {"matrix4d", "matrix4d", "matrix4d"}},
};

const OpTypeRow* FindRow(UsdGeomXformOp::Type type) {
    for (const OpTypeRow& row : kOpTypes)
        if (row.type == type) return &row;
    return nullptr;
}

// The second element of "xformOp:<type>[:<suffix>]", or empty.
std::string OpTypeElement(const std::string& attrName) {
    const std::string& prefix = UsdGeomXformOp::XformOpPrefix().GetString();
    if (!TfStringStartsWith(attrName, prefix)) return std::string();
    // In "xformOp:translate:pivot" the prefix is 8 long and the next colon is at 17, so 9
    // characters, "translate", are taken. Without a suffix the rest of the name is taken.
    const size_t end = attrName.find(':', prefix.size());
    return attrName.substr(prefix.size(), end == std::string::npos ? end : end - prefix.size());
}

}  // namespace

const TfToken& UsdGeomXformOp::XformOpPrefix() {
    static const TfToken prefix("xformOp:");
    return prefix;
}

const TfToken& UsdGeomXformOp::InvertPrefix() {
    static const TfToken prefix("!invert!");
    return prefix;
}

const TfToken& UsdGeomXformOp::ResetXformStackToken() {
    static const TfToken token("!resetXformStack!");
    return token;
}

// An invalid attribute gives an undefined op without an error; only a valid attribute with an
// unknown op type is reported.
UsdGeomXformOp::UsdGeomXformOp(const UsdAttribute& attribute, bool isInverseOp)
    : attribute_(attribute), isInverseOp_(isInverseOp) {
    if (!attribute_.IsValid()) return;
    opType_ = GetOpTypeEnum(TfToken(OpTypeElement(attribute_.GetName().GetString())));
    if (opType_ == TypeInvalid)
        TfCodingError("<" + attribute_.GetPath().GetString() + "> is not an xform op");
}

bool UsdGeomXformOp::IsXformOp(const UsdAttribute& attribute) {
    return attribute.IsValid() && IsXformOp(attribute.GetName());
}

// Tests the prefix alone, so "xformOp:foo" passes here although an op made from it is undefined. A
// name from the op order that starts with "!invert!" does not pass.
bool UsdGeomXformOp::IsXformOp(const TfToken& attrName) {
    return TfStringStartsWith(attrName.GetString(), XformOpPrefix().GetString());
}

TfToken UsdGeomXformOp::GetOpName(Type opType, const TfToken& suffix, bool inverse) {
    std::string name = (inverse ? InvertPrefix().GetString() : std::string()) +
                       XformOpPrefix().GetString() + GetOpTypeToken(opType).GetString();
    if (!suffix.IsEmpty()) name += ":" + suffix.GetString();
    return TfToken(name);
}

const TfToken& UsdGeomXformOp::GetOpTypeToken(Type opType) {
    static const std::vector<TfToken>* tokens = [] {
        // Indexed by the enum value, which requires TypeTransform to stay the last one. Entry 0,
        // TypeInvalid, has no row and keeps the empty token.
        auto* built = new std::vector<TfToken>(TypeTransform + 1);
        for (const OpTypeRow& row : kOpTypes) (*built)[row.type] = TfToken(row.name);
        return built;
    }();
    // A value outside the enum's range is treated as TypeInvalid and gives the empty token.
    return (*tokens)[opType >= TypeInvalid && opType <= TypeTransform ? opType : TypeInvalid];
}

UsdGeomXformOp::Type UsdGeomXformOp::GetOpTypeEnum(const TfToken& opTypeToken) {
    // The comparison is exact. The empty element of a name without the prefix matches no row and
    // so ends as TypeInvalid.
    for (const OpTypeRow& row : kOpTypes)
        if (opTypeToken == std::string_view(row.name)) return row.type;
    return TypeInvalid;
}

SdfValueTypeName UsdGeomXformOp::GetValueTypeName(Type opType, Precision precision) {
    const OpTypeRow* row = FindRow(opType);
    if (!row) return SdfValueTypeName();
    // The precision is used as the column index, so the Precision enum and typeNames must keep the
    // same order: double, float, half.
    return SdfValueTypeNames->Find(TfToken(row->typeNames[precision]));
}

bool UsdGeomXformOp::GetPrecisionFromValueTypeName(const SdfValueTypeName& typeName,
                                                   Precision* precision) {
    switch (typeName.GetTypeId()) {
        case VtTypeId::Double:
        case VtTypeId::Vec3d:
        case VtTypeId::Quatd:
        case VtTypeId::Matrix4d:
            *precision = PrecisionDouble;
            return true;
        case VtTypeId::Float:
        case VtTypeId::Vec3f:
        case VtTypeId::Quatf:
            *precision = PrecisionFloat;
            return true;
        case VtTypeId::Half:
        case VtTypeId::Vec3h:
        case VtTypeId::Quath:
            *precision = PrecisionHalf;
            return true;
        default:
            // *precision is left untouched here; GetPrecision depends on that to keep its starting
            // value of double.
            return false;
    }
}

UsdGeomXformOp::Precision UsdGeomXformOp::GetPrecision() const {
    Precision precision = PrecisionDouble;
    GetPrecisionFromValueTypeName(attribute_.GetTypeName(), &precision);
    return precision;
}

// This is the name as written in the op order, whereas GetName is the name of the attribute.
TfToken UsdGeomXformOp::GetOpName() const {
    if (!isInverseOp_) return attribute_.GetName();
    return TfToken(InvertPrefix().GetString() + attribute_.GetName().GetString());
}

std::vector<std::string> UsdGeomXformOp::SplitName() const {
    // "xformOp:translate:pivot" gives three parts, the prefix word included; an inverse op gives
    // the same parts, without "!invert!".
    return TfStringSplit(attribute_.GetName().GetString(), ":");
}

bool UsdGeomXformOp::HasSuffix(const TfToken& suffix) const {
    const std::string& name = attribute_.GetName().GetString();
    const std::string typeElement = OpTypeElement(name);
    if (typeElement.empty()) return false;
    // For "xformOp:translate:pivot" this is 8 + 9 + 1 = 18, the start of "pivot".
    const size_t suffixStart = XformOpPrefix().size() + typeElement.size() + 1;
    // The size test must come first: "xformOp:translate" has 17 characters, and compare throws
    // when its start lies past the end. The whole remainder has to match, so "a:pivot" does not
    // count as "pivot".
    return name.size() > suffixStart &&
           name.compare(suffixStart, std::string::npos, suffix.GetString()) == 0;
}

bool UsdGeomXformOp::Set(const VtValue& value, UsdTimeCode time) const {
    // The attribute belongs to the forward op too, so a write through the inverse would change
    // both.
    if (isInverseOp_) {
        TfCodingError("Cannot set a value on the inverse op " + GetOpName().GetString());
        return false;
    }
    return attribute_.Set(value, time);
}

}  // namespace usdcore
