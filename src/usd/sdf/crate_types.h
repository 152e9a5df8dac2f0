/*
 * Maps the core's value types to crate type numbers and builds the 64-bit words that describe
 * stored values. Two X-macro lists are the shared source: CrateTypeOf and CrateVisitValue both
 * expand them into switch cases, so a new row reaches the type lookup and the typed dispatch
 * together. A compile-time walk over the value type ids checks the lookup. CrateValueRep then
 * joins a type number with flags and a payload, which is either the value's own bits or a file
 * offset.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "usd/sdf/types.h"
#include "usd/vt/dictionary.h"
#include "usd/vt/value.h"

namespace usdcore {

// The value types a crate file stores, numbered as the format numbers them.
enum class CrateType : uint8_t {
    Invalid = 0,
    Bool = 1,
    UChar = 2,
    Int = 3,
    UInt = 4,
    Int64 = 5,
    UInt64 = 6,
    Half = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Token = 11,
    AssetPath = 12,
    Matrix2d = 13,
    Matrix3d = 14,
    Matrix4d = 15,
    Quatd = 16,
    Quatf = 17,
    Quath = 18,
    Vec2d = 19,
    Vec2f = 20,
    Vec2h = 21,
    Vec2i = 22,
    Vec3d = 23,
    Vec3f = 24,
    Vec3h = 25,
    Vec3i = 26,
    Vec4d = 27,
    Vec4f = 28,
    Vec4h = 29,
    Vec4i = 30,
    Dictionary = 31,
    TokenListOp = 32,
    StringListOp = 33,
    PathListOp = 34,
    ReferenceListOp = 35,
    // The jump from 35 to 40 has to stay: these numbers go into the rep words of the file.
    PathVector = 40,
    TokenVector = 41,
    Specifier = 42,
    // No row in the lists below yields this number or VariantSelectionMap, so code that stores
    // either has to name it outright.
    Permission = 43,
    Variability = 44,
    VariantSelectionMap = 45,
    TimeSamples = 46,
    Payload = 47,
    DoubleVector = 48,
    LayerOffsetVector = 49,
    StringVector = 50,
    ValueBlock = 51,
};

// The core's value types with the C++ type each holds and the crate type it is stored as.
// Element types come with an array form (VtArray of the type).
#define USDCORE_CRATE_ELEMENT_TYPES(X)    \
    X(Bool, bool, Bool)                   \
    X(UChar, unsigned char, UChar)        \
    X(Int, int, Int)                      \
    X(UInt, unsigned int, UInt)           \
    X(Int64, int64_t, Int64)              \
    X(UInt64, uint64_t, UInt64)           \
    X(Half, GfHalf, Half)                 \
    X(Float, float, Float)                \
    X(Double, double, Double)             \
    X(String, std::string, String)        \
    X(Token, TfToken, Token)              \
    X(AssetPath, SdfAssetPath, AssetPath) \
    X(Quatd, GfQuatd, Quatd)              \
    X(Quatf, GfQuatf, Quatf)              \
    X(Quath, GfQuath, Quath)              \
    X(Vec2d, GfVec2d, Vec2d)              \
    X(Vec2f, GfVec2f, Vec2f)              \
    X(Vec2h, GfVec2h, Vec2h)              \
    X(Vec2i, GfVec2i, Vec2i)              \
    X(Vec3d, GfVec3d, Vec3d)              \
    X(Vec3f, GfVec3f, Vec3f)              \
    X(Vec3h, GfVec3h, Vec3h)              \
    X(Vec3i, GfVec3i, Vec3i)              \
    X(Vec4d, GfVec4d, Vec4d)              \
    X(Vec4f, GfVec4f, Vec4f)              \
    X(Vec4h, GfVec4h, Vec4h)              \
    X(Vec4i, GfVec4i, Vec4i)              \
    X(Matrix4d, GfMatrix4d, Matrix4d)

// These rows get no array case. A vector type here is a value with a number of its own, not an
// element type marked by the array flag.
#define USDCORE_CRATE_OTHER_TYPES(X)                              \
    X(Dictionary, VtDictionary, Dictionary)                       \
    X(TokenListOp, SdfTokenListOp, TokenListOp)                   \
    X(StringListOp, SdfStringListOp, StringListOp)                \
    X(PathListOp, SdfPathListOp, PathListOp)                      \
    X(ReferenceListOp, SdfReferenceListOp, ReferenceListOp)       \
    X(Specifier, SdfSpecifier, Specifier)                         \
    X(Variability, SdfVariability, Variability)                   \
    X(TimeSamples, SdfTimeSampleMap, TimeSamples)                 \
    X(TokenVector, TfTokenVector, TokenVector)                    \
    X(StringVector, std::vector<std::string>, StringVector)       \
    X(PathVector, SdfPathVector, PathVector)                      \
    X(DoubleVector, std::vector<double>, DoubleVector)            \
    X(LayerOffsetVector, SdfLayerOffsetVector, LayerOffsetVector) \
    X(ValueBlock, SdfValueBlock, ValueBlock)

// The crate type of a value type id (the element type for arrays); Invalid for Empty.
constexpr CrateType CrateTypeOf(VtTypeId id) {
    switch (id) {
// The scalar id and the array id lead to the same number, so Float and FloatArray both give 8; the
// array flag in the rep tells them apart.
#define USDCORE_CRATE_TYPE_CASE(id, T, crate) \
    case VtTypeId::id:                        \
    case VtTypeId::id##Array:                 \
        return CrateType::crate;
        USDCORE_CRATE_ELEMENT_TYPES(USDCORE_CRATE_TYPE_CASE)
#undef USDCORE_CRATE_TYPE_CASE
#define USDCORE_CRATE_TYPE_CASE(id, T, crate) \
    case VtTypeId::id:                        \
        return CrateType::crate;
        USDCORE_CRATE_OTHER_TYPES(USDCORE_CRATE_TYPE_CASE)
#undef USDCORE_CRATE_TYPE_CASE
        case VtTypeId::Empty:
            break;
    }
    return CrateType::Invalid;
}

namespace crate_detail {
// Walks the ids from Bool to ValueBlock, so a type added between them without a row in either list
// stops the build at the assertion below. An id outside that range is not looked at.
constexpr bool EveryTypeIdHasACrateType() {
    for (int id = static_cast<int>(VtTypeId::Bool); id <= static_cast<int>(VtTypeId::ValueBlock);
         ++id)
        if (CrateTypeOf(static_cast<VtTypeId>(id)) == CrateType::Invalid) return false;
    return true;
}
static_assert(EveryTypeIdHasACrateType(), "a value type has no crate encoding");
}  // namespace crate_detail

// Calls f with the value held, typed; false (f not called) for an empty value.
template <class F>
bool CrateVisitValue(const VtValue& value, F&& f) {
    // The case label has already settled the held type, which is what UncheckedGet relies on.
    // Since f is instantiated for each row, it must accept each scalar type and the array types; a
    // missing overload fails to compile or falls back on an implicit conversion.
    switch (value.GetTypeId()) {
#define USDCORE_CRATE_VISIT_CASE(id, T, crate) \
    case VtTypeId::id:                         \
        f(value.UncheckedGet<T>());            \
        return true;                           \
    case VtTypeId::id##Array:                  \
        f(value.UncheckedGet<VtArray<T>>());   \
        return true;
        USDCORE_CRATE_ELEMENT_TYPES(USDCORE_CRATE_VISIT_CASE)
#undef USDCORE_CRATE_VISIT_CASE
#define USDCORE_CRATE_VISIT_CASE(id, T, crate) \
    case VtTypeId::id:                         \
        f(value.UncheckedGet<T>());            \
        return true;
        USDCORE_CRATE_OTHER_TYPES(USDCORE_CRATE_VISIT_CASE)
#undef USDCORE_CRATE_VISIT_CASE
        case VtTypeId::Empty:
            break;
    }
    return false;
}

// A ValueRep word: flags, the type, and 48 bits of inline value or file offset.
struct CrateValueRep {
    // Bits 63 to 61 are flags, bits 48 to 55 the type number and bits 0 to 47 the payload.
    // Inline(Int, 5) is therefore 0x4003000000000005: the inlined flag, type 3 and the value 5.
    static constexpr uint64_t kIsArray = 1ull << 63;
    static constexpr uint64_t kIsInlined = 1ull << 62;
    static constexpr uint64_t kIsCompressed = 1ull << 61;
    static constexpr uint64_t kPayloadMask = (1ull << 48) - 1;

    static constexpr uint64_t Inline(CrateType type, uint32_t bits) {
        return kIsInlined | TypeBits(type) | bits;
    }
    static constexpr uint64_t At(CrateType type, uint64_t offset) {
        // The mask keeps an offset from spilling into the type bits; an offset has to be below
        // 2^48 to be kept whole.
        return TypeBits(type) | (offset & kPayloadMask);
    }
    static constexpr uint64_t ArrayAt(CrateType type, uint64_t offset, bool compressed) {
        // A compressed Float array at offset 0x100 gives 0xA008000000000100.
        return kIsArray | (compressed ? kIsCompressed : 0) | At(type, offset);
    }
    // The payload stays 0 and nothing is written to the file, yet the word is not 0 because the
    // array flag is set.
    static constexpr uint64_t EmptyArray(CrateType type) { return kIsArray | TypeBits(type); }

    static constexpr uint64_t TypeBits(CrateType type) { return static_cast<uint64_t>(type) << 48; }
};

}  // namespace usdcore
