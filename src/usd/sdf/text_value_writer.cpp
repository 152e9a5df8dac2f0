/*
 * Gives values their text form, names their types and estimates how much text they take. One macro
 * table of scalar types generates the id checks, the value switch, the names and the size bounds,
 * so all of them cover the same types. Numbers and tuples are written by WriteElement at a raw
 * cursor, into room the caller has secured beforehand from kTextBound. Quoted kinds have no bound
 * and are appended to the string instead. Dictionaries and values call each other for nesting, and
 * a value without a form puts its reason in the sink.
 */
#include "usd/sdf/text_value_writer.h"

#include <cstdint>
#include <type_traits>

#include "usd/sdf/text_buffer.h"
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

// Ties each row's id to its C++ type at compile time. The switches below call UncheckedGet<Type>
// on the strength of the id alone, so a mismatched row would read a value as the wrong type.
#define USDCORE_SDF_CHECK_TYPE_ID(id, Type, name, bound) \
    static_assert(VtTypeIdOf<Type>::value == VtTypeId::id);
USDCORE_SDF_TEXT_ELEMENT_TYPES(USDCORE_SDF_CHECK_TYPE_ID)
#undef USDCORE_SDF_CHECK_TYPE_ID

// Numbers and tuples of them have texts of bounded size: they are written at a cursor with
// that much room, and arrays of them straight into the output a block at a time.
template <class T>
constexpr size_t kTextBound = TfNumberTextCapacity;
// Every component is counted with a separator, plus two parentheses. For three components that is
// three numbers and 8 characters, while "(a, b, c)" needs 6 besides the numbers. A change to the
// form in WriteElement must keep within this.
template <class T, size_t N>
constexpr size_t kTextBound<GfVec<T, N>> = (TfNumberTextCapacity + 2) * N + 2;
template <class T>
constexpr size_t kTextBound<GfQuat<T>> = 4 * (TfNumberTextCapacity + 2) + 2;
// The form takes 42 characters besides the 16 numbers: 8 in each row, 6 between rows and 4 at the
// outer ends. The bound allows 52.
template <>
constexpr size_t kTextBound<GfMatrix4d> = 16 * (TfNumberTextCapacity + 2) + 4 * 4 + 4;

// Strings, tokens and asset paths are quoted, with no bound.
template <class T>
constexpr bool kIsQuoted =
    std::is_same_v<T, std::string> || std::is_same_v<T, TfToken> || std::is_same_v<T, SdfAssetPath>;

// Takes exactly two characters, the "+ 2" that the bounds and the room requests count for it.
char* WriteSeparator(char* p) {
    p[0] = ',';
    p[1] = ' ';
    return p + 2;
}

// The overloads of WriteElement get only a pointer, so they cannot check the room: the caller must
// provide kTextBound<T> characters. The returned cursor is the only mark of where the text ends.
char* WriteElement(char* p, bool v) {
    *p = v ? '1' : '0';
    return p + 1;
}
// Goes through the integer writer, so the value 65 reads "65" and not "A".
char* WriteElement(char* p, unsigned char v) { return TfWriteUInt(p, v); }
char* WriteElement(char* p, int v) { return TfWriteInt(p, v); }
char* WriteElement(char* p, unsigned int v) { return TfWriteUInt(p, v); }
char* WriteElement(char* p, int64_t v) { return TfWriteInt64(p, v); }
char* WriteElement(char* p, uint64_t v) { return TfWriteUInt64(p, v); }
// Every half is exactly a float, so the cast loses nothing; the half writer then picks the digits.
char* WriteElement(char* p, GfHalf v) { return TfWriteHalf(p, static_cast<float>(v)); }
char* WriteElement(char* p, float v) { return TfWriteFloat(p, v); }
char* WriteElement(char* p, double v) { return TfWriteDouble(p, v); }

// Calls the scalar overloads for its components. Built-in types bring no argument-dependent
// lookup, so those overloads must stay declared above this template.
template <class T, size_t N>
char* WriteElement(char* p, const GfVec<T, N>& v) {
    *p++ = '(';
    p = WriteElement(p, v[0]);
    for (size_t i = 1; i < N; ++i) p = WriteElement(WriteSeparator(p), v[i]);
    *p++ = ')';
    return p;
}

// Text order puts the real part first, unlike the memory order.
template <class T>
char* WriteElement(char* p, const GfQuat<T>& q) {
    *p++ = '(';
    p = WriteElement(p, q.GetReal());
    for (size_t i = 0; i < 3; ++i) p = WriteElement(WriteSeparator(p), q.GetImaginary()[i]);
    *p++ = ')';
    return p;
}

// The rows are nested tuples, with a space inside the outer parentheses only: "( (1, 0, 0, 0), (0,
// 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1) )".
char* WriteElement(char* p, const GfMatrix4d& m) {
    *p++ = '(';
    *p++ = ' ';
    for (int row = 0; row < 4; ++row) {
        if (row) p = WriteSeparator(p);
        *p++ = '(';
        for (int col = 0; col < 4; ++col) {
            if (col) p = WriteSeparator(p);
            p = WriteElement(p, m[row][col]);
        }
        *p++ = ')';
    }
    *p++ = ' ';
    *p++ = ')';
    return p;
}

void AppendQuoted(std::string& out, const std::string& v) { out += SdfQuoteString(v); }
void AppendQuoted(std::string& out, const TfToken& v) { out += SdfQuoteString(v.GetString()); }
void AppendQuoted(std::string& out, const SdfAssetPath& v) {
    out += SdfQuoteAssetPath(v.GetAssetPath());
}

template <class T>
void AppendElement(std::string& out, const T& v) {
    if constexpr (kIsQuoted<T>) {
        AppendQuoted(out, v);
    } else {
        // The bound is a compile-time constant, so one element fits on the stack. Both arguments
        // of append are pointers, which makes it copy the range between them.
        char text[kTextBound<T>];
        out.append(text, WriteElement(text, v));
    }
}

template <class T>
void AppendArray(SdfTextSink& sink, const VtArray<T>& array) {
    auto element = array.begin();
    const auto end = array.end();
    if constexpr (kIsQuoted<T>) {
        std::string& out = sink.text;
        out.push_back('[');
        // The first element stands apart so that each later one can lead with its separator. An
        // empty array passes both steps and comes out as "[]".
        if (element != end) AppendQuoted(out, *element++);
        for (; element != end; ++element) {
            out += ", ";
            AppendQuoted(out, *element);
            // A refused piece shows at the writers' next spill.
            sink.Spill();
        }
        out.push_back(']');
    } else {
        SdfTextBuffer buffer(sink);
        // Covers the whole array at its largest: each element with a separator, and the two
        // brackets.
        char* p = buffer.Begin(array.size() * (kTextBound<T> + 2) + 2);
        *p++ = '[';
        if (element != end) p = WriteElement(buffer.Room(p, kTextBound<T>), *element++);
        // Room is asked for before each write, and writing goes on at the cursor it returns. The
        // extra 2 is for the separator, which is written ahead of the element.
        for (; element != end; ++element)
            p = WriteElement(WriteSeparator(buffer.Room(p, kTextBound<T> + 2)), *element);
        p = buffer.Room(p, 1);
        *p++ = ']';
        buffer.Finish(p);
    }
}

const char* TypeIdName(VtTypeId type) {
    // An array id is looked up by its scalar, so "float3" and "float3[]" share a row and the
    // caller adds the brackets. Types without a row, such as dictionaries, give null.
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
    // Tries the text name first, then the enumerator's own spelling, and last the bare number, so
    // an error can name any id.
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
    // The 4 stands for two quotes and a separator, with the last separator's share paying for the
    // brackets. For "ab" and "c" this gives 6 + 5 = 11, the length of ["ab", "c"]. Escapes are not
    // counted.
    for (const T& element : array) total += length(element) + 4;
    return total;
}

}  // namespace

bool SdfAppendTextTypeName(std::string& out, VtTypeId type) {
    const char* name = TypeIdName(type);
    // Tested before anything is appended, so `out` is unchanged when this returns false.
    if (!name) return false;
    out += name;
    if (VtIsArrayTypeId(type)) out += "[]";
    return true;
}

bool SdfAppendTextValue(SdfTextSink& sink, const VtValue& value, int indent, SdfTextBools bools) {
    std::string& out = sink.text;
    // Only a bool passed in directly becomes a word. Bool arrays take the digit path below, and so
    // do bools inside a dictionary, since the nested calls do not hand `bools` on.
    if (bools == SdfTextBools::Words && value.IsHolding<bool>()) {
        out += value.UncheckedGet<bool>() ? "true" : "false";
        return true;
    }
    switch (value.GetTypeId()) {
#define USDCORE_SDF_VALUE_CASES(id, Type, name, bound)          \
    case VtTypeId::id:                                          \
        AppendElement(out, value.UncheckedGet<Type>());         \
        return true;                                            \
    case VtTypeId::id##Array:                                   \
        AppendArray(sink, value.UncheckedGet<VtArray<Type>>()); \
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
        // A dictionary has no row in the type table, so the name lookup in the other branch would
        // refuse it. Its keyword is written here, and the nested block closes one level deeper.
        if (value.IsHolding<VtDictionary>()) {
            out += "dictionary ";
            out += SdfQuoteDictionaryKey(key);
            out += " = ";
            if (!SdfAppendTextDictionary(sink, value.UncheckedGet<VtDictionary>(), indent + 1))
                return false;
        } else {
            // Each entry must name its type for the reader. A value block therefore fails here,
            // although on its own it has the form "None".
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
    // Arrays of strings, tokens and asset paths are measured element by element because their
    // lengths vary. Other arrays need only their count.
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
        // 100 float3 values give 100 * (51 + 2) + 2 = 5302, with 51 being the table's 3 * 17.
        return count * (ElementTextSize(VtScalarTypeIdOf(type)) + 2) + 2;
    }
    if (type == VtTypeId::TimeSamples) {
        size_t total = 0;
        // Each sample adds 32 to its value's own estimate, so ten float samples come to 10 * (32 +
        // 23) = 550.
        for (const auto& [time, sample] : value.UncheckedGet<SdfTimeSampleMap>())
            total += 32 + SdfEstimateTextSize(sample);
        return total;
    }
    // The string "abc" gives 16 + 3 + 8 = 27. Types without a row, dictionaries among them, count
    // as a flat 8, so use the result for reserving and not as a limit.
    return ElementTextSize(type) + StringTextSize(value) + 8;
}

}  // namespace usdcore
