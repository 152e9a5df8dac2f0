/*
 * Defines the closed set of type tags that tell held values apart. Two X-macro lists generate the
 * enumerators; the element list is expanded twice, once for scalars and once for arrays, so both
 * blocks have the same order and length. The conversion functions rely on that and turn one tag
 * into the other by arithmetic.
 */
#pragma once

#include <cstdint>

namespace usdcore {

// Every value type the core can hold, store and write. A type's id is declared next to
// the type (VtTypeIdOf specialisations), so values stay a closed, switchable set.
#define USDCORE_VT_ARRAY_ELEMENT_TYPES(X) \
    X(Bool)                              \
    X(UChar)                             \
    X(Int)                               \
    X(UInt)                              \
    X(Int64)                             \
    X(UInt64)                            \
    X(Half)                              \
    X(Float)                             \
    X(Double)                            \
    X(String)                            \
    X(Token)                             \
    X(AssetPath)                         \
    X(Quatd)                             \
    X(Quatf)                             \
    X(Quath)                             \
    X(Vec2d)                             \
    X(Vec2f)                             \
    X(Vec2h)                             \
    X(Vec2i)                             \
    X(Vec3d)                             \
    X(Vec3f)                             \
    X(Vec3h)                             \
    X(Vec3i)                             \
    X(Vec4d)                             \
    X(Vec4f)                             \
    X(Vec4h)                             \
    X(Vec4i)                             \
    X(Matrix4d)

// These types get no array counterpart in the enum, so the scalar and array conversions do not
// apply to them.
#define USDCORE_VT_OTHER_TYPES(X) \
    X(Dictionary)                 \
    X(TokenListOp)                \
    X(StringListOp)               \
    X(PathListOp)                 \
    X(ReferenceListOp)            \
    X(Specifier)                  \
    X(Variability)                \
    X(TimeSamples)                \
    X(TokenVector)                \
    X(StringVector)               \
    X(PathVector)                 \
    X(DoubleVector)               \
    X(LayerOffsetVector)          \
    X(ValueBlock)

// Numbers follow list order: Empty is 0, the 28 scalars are 1 to 28, their arrays 29 to 56, and
// the other types start at 57. Inserting an entry renumbers what follows it.
enum class VtTypeId : uint8_t {
    Empty,
#define USDCORE_VT_SCALAR_ID(name) name,
    USDCORE_VT_ARRAY_ELEMENT_TYPES(USDCORE_VT_SCALAR_ID)
#undef USDCORE_VT_SCALAR_ID
#define USDCORE_VT_ARRAY_ID(name) name##Array,
    USDCORE_VT_ARRAY_ELEMENT_TYPES(USDCORE_VT_ARRAY_ID)
#undef USDCORE_VT_ARRAY_ID
#define USDCORE_VT_OTHER_ID(name) name,
    USDCORE_VT_OTHER_TYPES(USDCORE_VT_OTHER_ID)
#undef USDCORE_VT_OTHER_ID
};

// Specialised next to each value type.
template <class T>
struct VtTypeIdOf;

// The bounds name the first and last element types, so an element added before Bool or after
// Matrix4d needs them changed.
inline bool VtIsArrayTypeId(VtTypeId id) {
    return id >= VtTypeId::BoolArray && id <= VtTypeId::Matrix4dArray;
}
// The argument must be a scalar tag. Float is 8, so 8 - 1 + 29 gives 36, which is FloatArray.
inline VtTypeId VtArrayTypeIdOf(VtTypeId scalar) {
    return static_cast<VtTypeId>(static_cast<int>(scalar) - static_cast<int>(VtTypeId::Bool) +
                                 static_cast<int>(VtTypeId::BoolArray));
}
// The inverse, for array tags only: FloatArray is 36, and 36 - 29 + 1 gives 8, Float.
inline VtTypeId VtScalarTypeIdOf(VtTypeId array) {
    return static_cast<VtTypeId>(static_cast<int>(array) - static_cast<int>(VtTypeId::BoolArray) +
                                 static_cast<int>(VtTypeId::Bool));
}

}  // namespace usdcore
