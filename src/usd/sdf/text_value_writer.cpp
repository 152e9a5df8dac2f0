#include "usd/sdf/text_value_writer.h"

#include <cstdint>

#include "usd/sdf/text_escape.h"
#include "usd/sdf/types.h"
#include "usd/tf/stringify.h"

namespace usdcore {
namespace {

// Every scalar value type with its C++ type, its role-less text name and a rough bound of
// the text one value takes (for sizing the output).
#define USDCORE_SDF_TEXT_ELEMENT_TYPES(X)   \
    X(Bool, bool, "bool", 1)                \
    X(UChar, unsigned char, "uchar", 3)     \
    X(Int, int, "int", 11)                  \
    X(UInt, unsigned int, "uint", 10)       \
    X(Int64, int64_t, "int64", 20)          \
    X(UInt64, uint64_t, "uint64", 20)       \
    X(Half, GfHalf, "half", 12)             \
    X(Float, float, "float", 15)            \
    X(Double, double, "double", 24)         \
    X(String, std::string, "string", 16)    \
    X(Token, TfToken, "token", 16)          \
    X(AssetPath, SdfAssetPath, "asset", 32) \
    X(Quatd, GfQuatd, "quatd", 4 * 26)      \
    X(Quatf, GfQuatf, "quatf", 4 * 17)      \
    X(Quath, GfQuath, "quath", 4 * 14)      \
    X(Vec2d, GfVec2d, "double2", 2 * 26)    \
    X(Vec2f, GfVec2f, "float2", 2 * 17)     \
    X(Vec2h, GfVec2h, "half2", 2 * 14)      \
    X(Vec2i, GfVec2i, "int2", 2 * 13)       \
    X(Vec3d, GfVec3d, "double3", 3 * 26)    \
    X(Vec3f, GfVec3f, "float3", 3 * 17)     \
    X(Vec3h, GfVec3h, "half3", 3 * 14)      \
    X(Vec3i, GfVec3i, "int3", 3 * 13)       \
    X(Vec4d, GfVec4d, "double4", 4 * 26)    \
    X(Vec4f, GfVec4f, "float4", 4 * 17)     \
    X(Vec4h, GfVec4h, "half4", 4 * 14)      \
    X(Vec4i, GfVec4i, "int4", 4 * 13)       \
    X(Matrix4d, GfMatrix4d, "matrix4d", 16 * 26 + 16)

#define USDCORE_SDF_CHECK_TYPE_ID(id, Type, name, bound) \
    static_assert(VtTypeIdOf<Type>::value == VtTypeId::id);
USDCORE_SDF_TEXT_ELEMENT_TYPES(USDCORE_SDF_CHECK_TYPE_ID)
#undef USDCORE_SDF_CHECK_TYPE_ID

// Separators go in with push_back: large arrays make them the most frequent appends.
void AppendSeparator(std::string& out) {
    out.push_back(',');
    out.push_back(' ');
}

void AppendElement(std::string& out, bool v) { out.push_back(v ? '1' : '0'); }
void AppendElement(std::string& out, unsigned char v) { TfAppendUInt(out, v); }
void AppendElement(std::string& out, int v) { TfAppendInt(out, v); }
void AppendElement(std::string& out, unsigned int v) { TfAppendUInt(out, v); }
void AppendElement(std::string& out, int64_t v) { TfAppendInt64(out, v); }
void AppendElement(std::string& out, uint64_t v) { TfAppendUInt64(out, v); }
void AppendElement(std::string& out, GfHalf v) { TfAppendHalf(out, static_cast<float>(v)); }
void AppendElement(std::string& out, float v) { TfAppendFloat(out, v); }
void AppendElement(std::string& out, double v) { TfAppendDouble(out, v); }
void AppendElement(std::string& out, const std::string& v) { out += SdfQuoteString(v); }
void AppendElement(std::string& out, const TfToken& v) { out += SdfQuoteString(v.GetString()); }
void AppendElement(std::string& out, const SdfAssetPath& v) {
    out += SdfQuoteAssetPath(v.GetAssetPath());
}

template <class T, size_t N>
void AppendElement(std::string& out, const GfVec<T, N>& v) {
    out.push_back('(');
    AppendElement(out, v[0]);
    for (size_t i = 1; i < N; ++i) {
        AppendSeparator(out);
        AppendElement(out, v[i]);
    }
    out.push_back(')');
}

// Text order puts the real part first, unlike the memory order.
template <class T>
void AppendElement(std::string& out, const GfQuat<T>& q) {
    out.push_back('(');
    AppendElement(out, q.GetReal());
    for (size_t i = 0; i < 3; ++i) {
        AppendSeparator(out);
        AppendElement(out, q.GetImaginary()[i]);
    }
    out.push_back(')');
}

void AppendElement(std::string& out, const GfMatrix4d& m) {
    out += "( ";
    for (int row = 0; row < 4; ++row) {
        if (row) out += ", ";
        out += '(';
        for (int col = 0; col < 4; ++col) {
            if (col) out += ", ";
            AppendElement(out, m[row][col]);
        }
        out += ')';
    }
    out += " )";
}

template <class T>
void AppendArray(std::string& out, const VtArray<T>& array) {
    out.push_back('[');
    auto element = array.begin();
    const auto end = array.end();
    if (element != end) AppendElement(out, *element++);
    for (; element != end; ++element) {
        AppendSeparator(out);
        AppendElement(out, *element);
    }
    out.push_back(']');
}

const char* TypeIdName(VtTypeId type) {
    switch (VtIsArrayTypeId(type) ? VtScalarTypeIdOf(type) : type) {
#define USDCORE_SDF_TYPE_NAME_CASE(id, Type, name, bound) \
    case VtTypeId::id:                                    \
        return name;
        USDCORE_SDF_TEXT_ELEMENT_TYPES(USDCORE_SDF_TYPE_NAME_CASE)
#undef USDCORE_SDF_TYPE_NAME_CASE
        default:
            return nullptr;
    }
}

// What errors call a value of a type that only some fields hold.
std::string DescribeType(VtTypeId type) {
    std::string name;
    if (SdfAppendTextTypeName(name, type)) return name;
    switch (type) {
        case VtTypeId::Empty:
            return "empty";
#define USDCORE_SDF_OTHER_TYPE_NAME(id) \
    case VtTypeId::id:                  \
        return #id;
            USDCORE_VT_OTHER_TYPES(USDCORE_SDF_OTHER_TYPE_NAME)
#undef USDCORE_SDF_OTHER_TYPE_NAME
        default:
            return "unknown (" + std::to_string(static_cast<int>(type)) + ")";
    }
}

size_t ElementTextSize(VtTypeId scalar) {
    switch (scalar) {
#define USDCORE_SDF_SIZE_CASE(id, Type, name, bound) \
    case VtTypeId::id:                               \
        return bound;
        USDCORE_SDF_TEXT_ELEMENT_TYPES(USDCORE_SDF_SIZE_CASE)
#undef USDCORE_SDF_SIZE_CASE
        default:
            return 0;
    }
}

size_t StringTextSize(const VtValue& value) {
    switch (value.GetTypeId()) {
        case VtTypeId::String:
            return value.UncheckedGet<std::string>().size();
        case VtTypeId::Token:
            return value.UncheckedGet<TfToken>().size();
        case VtTypeId::AssetPath:
            return value.UncheckedGet<SdfAssetPath>().GetAssetPath().size();
        default:
            return 0;
    }
}

template <class T>
size_t ArrayStringTextSize(const VtArray<T>& array, size_t (*length)(const T&)) {
    size_t total = 0;
    for (const T& element : array) total += length(element) + 4;
    return total;
}

}  // namespace

bool SdfAppendTextTypeName(std::string& out, VtTypeId type) {
    const char* name = TypeIdName(type);
    if (!name) return false;
    out += name;
    if (VtIsArrayTypeId(type)) out += "[]";
    return true;
}

bool SdfAppendTextValue(SdfTextSink& sink, const VtValue& value, int indent, SdfTextBools bools) {
    std::string& out = sink.text;
    if (bools == SdfTextBools::Words && value.IsHolding<bool>()) {
        out += value.UncheckedGet<bool>() ? "true" : "false";
        return true;
    }
    switch (value.GetTypeId()) {
#define USDCORE_SDF_VALUE_CASES(id, Type, name, bound)         \
    case VtTypeId::id:                                         \
        AppendElement(out, value.UncheckedGet<Type>());        \
        return true;                                           \
    case VtTypeId::id##Array:                                  \
        AppendArray(out, value.UncheckedGet<VtArray<Type>>()); \
        return true;
        USDCORE_SDF_TEXT_ELEMENT_TYPES(USDCORE_SDF_VALUE_CASES)
#undef USDCORE_SDF_VALUE_CASES
        case VtTypeId::Dictionary:
            return SdfAppendTextDictionary(sink, value.UncheckedGet<VtDictionary>(), indent);
        case VtTypeId::ValueBlock:
            out += "None";
            return true;
        default:
            return sink.Fail("a value of type " + DescribeType(value.GetTypeId()) +
                             " has no text form here");
    }
}

bool SdfAppendTextDictionary(SdfTextSink& sink, const VtDictionary& dictionary, int indent) {
    std::string& out = sink.text;
    out += "{\n";
    for (const auto& [key, value] : dictionary) {
        sink.Indent(indent + 1);
        if (value.IsHolding<VtDictionary>()) {
            out += "dictionary ";
            out += SdfQuoteDictionaryKey(key);
            out += " = ";
            if (!SdfAppendTextDictionary(sink, value.UncheckedGet<VtDictionary>(), indent + 1))
                return false;
        } else {
            if (!SdfAppendTextTypeName(out, value.GetTypeId()))
                return sink.Fail("the dictionary entry '" + key +
                                 "' holds a value with no type name");
            out += ' ';
            out += SdfQuoteDictionaryKey(key);
            out += " = ";
            if (!SdfAppendTextValue(sink, value, indent + 1)) return false;
        }
        out += '\n';
    }
    sink.Indent(indent);
    out += '}';
    return true;
}

size_t SdfEstimateTextSize(const VtValue& value) {
    const VtTypeId type = value.GetTypeId();
    if (VtIsArrayTypeId(type)) {
        switch (type) {
            case VtTypeId::StringArray:
                return ArrayStringTextSize<std::string>(
                    value.UncheckedGet<VtArray<std::string>>(),
                    [](const std::string& s) { return s.size(); });
            case VtTypeId::TokenArray:
                return ArrayStringTextSize<TfToken>(value.UncheckedGet<VtArray<TfToken>>(),
                                                    [](const TfToken& t) { return t.size(); });
            case VtTypeId::AssetPathArray:
                return ArrayStringTextSize<SdfAssetPath>(
                    value.UncheckedGet<VtArray<SdfAssetPath>>(),
                    [](const SdfAssetPath& a) { return a.GetAssetPath().size(); });
            default:
                break;
        }
        size_t count = 0;
        switch (type) {
#define USDCORE_SDF_COUNT_CASE(id, Type, name, bound)       \
    case VtTypeId::id##Array:                               \
        count = value.UncheckedGet<VtArray<Type>>().size(); \
        break;
            USDCORE_SDF_TEXT_ELEMENT_TYPES(USDCORE_SDF_COUNT_CASE)
#undef USDCORE_SDF_COUNT_CASE
            default:
                break;
        }
        return count * (ElementTextSize(VtScalarTypeIdOf(type)) + 2) + 2;
    }
    if (type == VtTypeId::TimeSamples) {
        size_t total = 0;
        for (const auto& [time, sample] : value.UncheckedGet<SdfTimeSampleMap>())
            total += 32 + SdfEstimateTextSize(sample);
        return total;
    }
    return ElementTextSize(type) + StringTextSize(value) + 8;
}

}  // namespace usdcore
