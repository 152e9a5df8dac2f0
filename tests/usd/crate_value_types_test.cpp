// Every value type the core holds, as attribute defaults, read back by real USD.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "crate_test_fixture.h"

namespace usdcore_test {
namespace {

// One attribute to write. Its name becomes the property name under both prims, so it must be
// unique in the list.
struct TypedValue {
    const char* name;
    const char* typeName;
    VtValue value;
};

template <class T>
VtArray<T> Ramp(size_t n, double start, double step) {
    VtArray<T> a(n);
    // Computed in double and converted at the end, so each element is rounded once and no error
    // builds up. Start and step must keep the values in the range of T: the uint ramp ends at
    // 4000019000, below the 32-bit limit of 4294967295.
    for (size_t i = 0; i < n; ++i) a[i] = static_cast<T>(start + step * static_cast<double>(i));
    return a;
}

// Repeats a few values to fill n elements, which gives an array with few distinct values: 64
// floats hold just 3. The list must not be empty, since the index is taken modulo its size.
template <class T>
VtArray<T> Cycle(size_t n, std::initializer_list<T> values) {
    VtArray<T> a(n);
    // An initializer_list has no index operator, hence begin().
    for (size_t i = 0; i < n; ++i) a[i] = values.begin()[i % values.size()];
    return a;
}

GfMatrix4d FullMatrix() {
    GfMatrix4d m;
    // Runs row by row from -1.5 to 2.25. Quarters are exact in binary, and the nonzero entries off
    // the diagonal rule out storing the diagonal alone.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = 0.25 * i - 1.5;
    return m;
}

// Values chosen to take each encoding: inline and out of line scalars, short arrays,
// compressed integer arrays, float arrays stored as integers, through a lookup table or raw.
std::vector<TypedValue> EveryValueType() {
    const float inf = std::numeric_limits<float>::infinity();
    // Several types appear on both sides of a storage limit: the int64 -5 fits 32 bits and 2 to
    // the 40th does not, and the double 1.5 is exact as a float while 0.1 is not. Negative zero
    // and infinity are here because a conversion to integers would lose them.
    return {
        {"b", "bool", VtValue(true)},
        {"bArray", "bool[]", VtValue(VtBoolArray{true, false, true})},
        {"uc", "uchar", VtValue(static_cast<unsigned char>(200))},
        {"ucArray", "uchar[]", VtValue(VtArray<unsigned char>{0, 7, 255})},
        {"i", "int", VtValue(-7)},
        {"iArray", "int[]", VtValue(VtIntArray{3, -1, 4})},
        {"iLongArray", "int[]", VtValue(Ramp<int>(40, -20, 3))},
        {"ui", "uint", VtValue(4000000000u)},
        {"uiArray", "uint[]", VtValue(Ramp<unsigned int>(20, 4000000000.0, 1000))},
        {"i64Small", "int64", VtValue(int64_t(-5))},
        {"i64Large", "int64", VtValue(int64_t(1) << 40)},
        {"i64Array", "int64[]", VtValue(Ramp<int64_t>(20, -1e12, 1e11))},
        {"u64Small", "uint64", VtValue(uint64_t(9))},
        {"u64Large", "uint64", VtValue(uint64_t(1) << 63)},
        {"u64Array", "uint64[]", VtValue(VtArray<uint64_t>{1, uint64_t(1) << 50})},
        {"h", "half", VtValue(GfHalf(1.5f))},
        {"hArray", "half[]", VtValue(VtHalfArray{GfHalf(0.5f), GfHalf(-2.0f)})},
        {"hIntegralArray", "half[]", VtValue(Ramp<GfHalf>(20, -8, 1))},
        {"f", "float", VtValue(0.1f)},
        {"fInf", "float", VtValue(-inf)},
        {"fArray", "float[]", VtValue(VtFloatArray{0.25f, -0.0f, inf})},
        {"fIntegralArray", "float[]", VtValue(Ramp<float>(32, -16, 1))},
        {"fTableArray", "float[]", VtValue(Cycle<float>(64, {0.1f, 0.7f, -3.25f}))},
        {"fRawArray", "float[]", VtValue(Ramp<float>(20, 0.1, 0.37))},
        {"dInline", "double", VtValue(1.5)},
        {"dNegativeZero", "double", VtValue(-0.0)},
        {"dOutOfLine", "double", VtValue(0.1)},
        {"dHuge", "double", VtValue(1e300)},
        {"dTableArray", "double[]", VtValue(Cycle<double>(20, {0.1, 0.2}))},
        {"dRawArray", "double[]", VtValue(Ramp<double>(20, 0.1, 0.01))},
        {"s", "string", VtValue(std::string("say \"hi\"\nand go"))},
        {"sArray", "string[]", VtValue(VtStringArray{"a", "", "a b"})},
        {"t", "token", VtValue(TfToken("vertex"))},
        {"tArray", "token[]", VtValue(VtTokenArray{TfToken("x"), TfToken("y"), TfToken("x")})},
        {"a", "asset", VtValue(SdfAssetPath("./textures/skin.png"))},
        {"aArray", "asset[]", VtValue(VtAssetPathArray{SdfAssetPath("a.usda"), SdfAssetPath("")})},
        {"qd", "quatd", VtValue(GfQuatd(0.5, 0.5, -0.5, 0.5))},
        {"qf", "quatf", VtValue(GfQuatf(1, 0, 0, 0))},
        {"qh", "quath", VtValue(GfQuath(GfHalf(0.0f), GfHalf(1.0f), GfHalf(0.0f), GfHalf(0.0f)))},
        {"qdArray", "quatd[]", VtValue(VtQuatdArray{GfQuatd(1, 0, 0, 0), GfQuatd(0, 0, 1, 0)})},
        {"qfArray", "quatf[]", VtValue(VtQuatfArray{GfQuatf(0.25f, 0.5f, 0.75f, 1.0f)})},
        {"qhArray", "quath[]", VtValue(VtQuathArray{GfQuath(GfHalf(1.0f))})},
        {"v2d", "double2", VtValue(GfVec2d(1, -2))},
        {"v2f", "float2", VtValue(GfVec2f(0.5f, 3))},
        {"v2h", "half2", VtValue(GfVec2h(GfHalf(2.0f), GfHalf(0.25f)))},
        {"v2hSmallIntegers", "half2", VtValue(GfVec2h(GfHalf(2.0f), GfHalf(-3.0f)))},
        {"v2i", "int2", VtValue(GfVec2i(-128, 127))},
        {"v3d", "double3", VtValue(GfVec3d(0.1, 0.2, 0.3))},
        {"v3f", "float3", VtValue(GfVec3f(1, 2, 3))},
        {"v3fSignedZero", "float3", VtValue(GfVec3f(-0.0f, 1, 0))},
        {"v3h", "half3", VtValue(GfVec3h(GfHalf(1.0f), GfHalf(-1.0f), GfHalf(100.0f)))},
        {"v3i", "int3", VtValue(GfVec3i(1000, 0, -1))},
        {"v4d", "double4", VtValue(GfVec4d(1, 2, 3, 4))},
        {"v4f", "float4", VtValue(GfVec4f(0.5f, 0, 0, 1))},
        {"v4h", "half4", VtValue(GfVec4h(GfHalf(0.5f), GfHalf(1.0f), GfHalf(2.0f), GfHalf(4.0f)))},
        {"v4i", "int4", VtValue(GfVec4i(1, 2, 3, 200))},
        {"v2dArray", "double2[]", VtValue(VtArray<GfVec2d>{GfVec2d(1, 2), GfVec2d(0.5, 0)})},
        {"v2fArray", "texCoord2f[]", VtValue(VtVec2fArray{GfVec2f(0, 1), GfVec2f(1, 0.5f)})},
        {"v2hArray", "half2[]", VtValue(VtArray<GfVec2h>{GfVec2h(GfHalf(1.0f), GfHalf(2.0f))})},
        {"v2iArray", "int2[]", VtValue(VtArray<GfVec2i>{GfVec2i(1, 2), GfVec2i(-3, 4)})},
        {"v3dArray", "double3[]", VtValue(VtVec3dArray{GfVec3d(1, 2, 3)})},
        {"v3fArray", "point3f[]", VtValue(VtVec3fArray{GfVec3f(0, 0, 0), GfVec3f(1.5f, 2, -3)})},
        {"v3hArray", "half3[]",
         VtValue(VtVec3hArray{GfVec3h(GfHalf(1.0f), GfHalf(1.0f), GfHalf(1.0f))})},
        {"v3iArray", "int3[]", VtValue(VtArray<GfVec3i>{GfVec3i(1, 2, 3)})},
        {"v4dArray", "double4[]", VtValue(VtArray<GfVec4d>{GfVec4d(1, 0, 0, 1)})},
        {"v4fArray", "color4f[]", VtValue(VtVec4fArray{GfVec4f(1, 0.5f, 0.25f, 1)})},
        {"v4hArray", "half4[]", VtValue(VtArray<GfVec4h>{GfVec4h(GfHalf(0.0f))})},
        {"v4iArray", "int4[]", VtValue(VtArray<GfVec4i>{GfVec4i(9, 8, 7, 6)})},
        {"mIdentity", "matrix4d", VtValue(GfMatrix4d(1.0))},
        {"mDiagonal", "matrix4d", VtValue(GfMatrix4d().SetDiagonal(GfVec4d(2, 3, -4, 1)))},
        {"mFull", "matrix4d", VtValue(FullMatrix())},
        {"mArray", "matrix4d[]", VtValue(VtMatrix4dArray{GfMatrix4d(1.0), FullMatrix()})},
        {"emptyArray", "float[]", VtValue(VtFloatArray())},
        {"blocked", "float", VtValue(SdfValueBlock())},
    };
}

class CrateValueTypesTest : public CrateLayerTest {};

// Only the comparison with the text form is made here, so a value both writers got wrong in the
// same way would pass.
TEST_F(CrateValueTypesTest, RealUsdReadsEveryTypeAsTheTextLayerHoldsIt) {
    SKIP_WITHOUT_USD_CHECK();
    Prim("/P");
    for (const TypedValue& c : EveryValueType())
        Attr("/P." + std::string(c.name), c.typeName, c.value);
    // A second prim with the same values: every out-of-line value is shared with the first.
    Prim("/Q");
    // Builds the values afresh, so sharing has to come from equal contents and not from the same
    // array object.
    for (const TypedValue& c : EveryValueType())
        Attr("/Q." + std::string(c.name), c.typeName, c.value);
    ExpectCrateReadsAsText();
}

// A value and the number of bytes it should add to the value data section of the file.
struct ValueSize {
    const char* typeName;
    VtValue value;
    size_t outOfLineBytes;  // 0: the value sits in its rep
};

// Values that fit the rep are stored there; the others take exactly their raw bytes.
TEST_F(CrateValueTypesTest, ValuesThatFitTheRepTakeNoValueData) {
    // An int64 or uint64 fits if it survives in 32 bits, so 4000000000 does and 2 to the 33rd does
    // not. A finite double fits if a float holds it exactly; infinity is written out in full.
    // Float vectors and matrix diagonals fit when each component is a whole number an int8 can
    // hold: 127 does, 128 costs the full 12 bytes, and a 0.5 on the diagonal costs 16 * 8 = 128.
    // Strings and asset paths count as 0 because their text lies outside the value data.
    const ValueSize cases[] = {
        {"bool", VtValue(true), 0},
        {"int64", VtValue(int64_t(-5)), 0},
        {"int64", VtValue(int64_t(1) << 40), 8},
        {"uint64", VtValue(uint64_t(4000000000u)), 0},
        {"uint64", VtValue(uint64_t(1) << 33), 8},
        {"double", VtValue(-0.0), 0},
        {"double", VtValue(0.1), 8},
        {"double", VtValue(std::numeric_limits<double>::infinity()), 8},
        {"float3", VtValue(GfVec3f(1, -2, 127)), 0},
        {"float3", VtValue(GfVec3f(1, -2, 128)), 12},
        {"float3", VtValue(GfVec3f(-0.0f, 1, 0)), 12},  // an int8 would lose the sign
        {"double4", VtValue(GfVec4d(0.5, 0, 0, 1)), 32},
        {"int2", VtValue(GfVec2i(-128, 127)), 0},
        {"half2", VtValue(GfVec2h(GfHalf(0.1f), GfHalf(1e4f))), 0},
        {"half3", VtValue(GfVec3h(GfHalf(0.5f), GfHalf(1.0f), GfHalf(1.0f))), 6},
        {"matrix4d", VtValue(GfMatrix4d(1.0)), 0},
        {"matrix4d", VtValue(GfMatrix4d().SetDiagonal(GfVec4d(2, 3, -4, 1))), 0},
        {"matrix4d", VtValue(GfMatrix4d().SetDiagonal(GfVec4d(2, 3, 0.5, 1))), 128},
        {"quatf", VtValue(GfQuatf(1, 0, 0, 0)), 16},
        {"string", VtValue(std::string("x")), 0},
        {"asset", VtValue(SdfAssetPath("a.png")), 0},
        {"int[]", VtValue(VtIntArray()), 0},
        {"float", VtValue(SdfValueBlock()), 0},
    };
    Prim("/P");
    const SdfPath attr = Attr("/P.x", "float");
    // The child and property lists take value data of their own, so the size without a default is
    // the base to measure from.
    const size_t withoutDefault = CrateValueDataSize(Crate());
    // One layer serves the whole table, since setting the default replaces the one before and only
    // the current value is written.
    for (const ValueSize& c : cases) {
        SCOPED_TRACE(std::string(c.typeName));
        // Keeps the declared type in step with the value. The type name is a token held in its
        // rep, so changing it does not move the measured size.
        Set(attr, SdfFieldKeys().typeName, VtValue(TfToken(c.typeName)));
        Set(attr, SdfFieldKeys().default_, c.value);
        // An exact match, so padding or a second copy of the value would show up as well as a
        // value stored in the wrong place.
        EXPECT_EQ(CrateValueDataSize(Crate()), withoutDefault + c.outOfLineBytes);
    }
}

}  // namespace
}  // namespace usdcore_test
