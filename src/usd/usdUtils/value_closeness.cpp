/*
 * Decides whether two held values are close enough to count as one sample. The public function
 * rules out empty values and differing types, then switches on the scalar type to recover the
 * static type, for single values and arrays alike. From there overloads of ElementClose break
 * arrays, matrices, quaternions and vectors down to components, which are compared against the
 * epsilon of their component type. Types outside the switch use plain equality.
 */
#include "usd/usdUtils/value_closeness.h"

#include <cmath>
#include <cstddef>

namespace usdcore {
namespace {

constexpr double kDoubleEpsilon = 1e-12;
constexpr double kFloatEpsilon = 1e-6;
constexpr double kHalfEpsilon = 1e-2;

// Declared without a body, so a component type lacking a specialisation fails to build instead of
// getting some default tolerance.
template <class T>
constexpr double EpsilonOf();
template <>
constexpr double EpsilonOf<double>() {
    return kDoubleEpsilon;
}
template <>
constexpr double EpsilonOf<float>() {
    return kFloatEpsilon;
}
template <>
constexpr double EpsilonOf<GfHalf>() {
    return kHalfEpsilon;
}

// Strict and absolute, so NaN is close to nothing.
template <class T>
bool ComponentClose(const T& a, const T& b) {
    // Because the tolerance is absolute, floats of magnitude 16 and up are close only when equal:
    // their neighbours lie more than 1e-6 apart. Two equal infinities are not close either, as
    // their difference is NaN.
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < EpsilonOf<T>();
}

template <class T>
bool ElementClose(const T& a, const T& b) {
    return ComponentClose(a, b);
}

template <class T, size_t N>
bool ElementClose(const GfVec<T, N>& a, const GfVec<T, N>& b) {
    for (size_t i = 0; i < N; ++i) {
        if (!ComponentClose(a[i], b[i])) return false;
    }
    return true;
}

// Compares components, not rotations: q and -q describe the same rotation but do not count as
// close.
template <class T>
bool ElementClose(const GfQuat<T>& a, const GfQuat<T>& b) {
    return ComponentClose(a.GetReal(), b.GetReal()) &&
           ElementClose(a.GetImaginary(), b.GetImaginary());
}

bool ElementClose(const GfMatrix4d& a, const GfMatrix4d& b) {
    for (size_t i = 0; i < 16; ++i) {
        if (!ComponentClose(a.data()[i], b.data()[i])) return false;
    }
    return true;
}

// Must stay below the overloads for the element types. Names in an unnamed namespace are not found
// through argument-dependent lookup, so this body sees only those declared before it.
template <class T>
bool ElementClose(const VtArray<T>& a, const VtArray<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!ElementClose(a[i], b[i])) return false;
    }
    return true;
}

// UncheckedGet needs both values to hold exactly T; the type check and the switch in
// UsdUtilsIsCloseValue ensure that.
template <class T>
bool HeldClose(const VtValue& a, const VtValue& b) {
    return ElementClose(a.UncheckedGet<T>(), b.UncheckedGet<T>());
}

// Both values hold the scalar type T or both hold VtArray<T>.
template <class T>
bool ScalarOrArrayClose(const VtValue& a, const VtValue& b) {
    return a.IsArrayValued() ? HeldClose<VtArray<T>>(a, b) : HeldClose<T>(a, b);
}

}  // namespace

bool UsdUtilsIsCloseValue(const VtValue& a, const VtValue& b) {
    if (a.IsEmpty() || b.IsEmpty() || a.GetTypeId() != b.GetTypeId()) return false;
    // Reduces an array type to its element type, so one case serves both: an array of GfVec3f
    // lands in Vec3f, and ScalarOrArrayClose then picks the array form. Testing only a is enough,
    // as both type ids are equal here.
    const VtTypeId scalar = a.IsArrayValued() ? VtScalarTypeIdOf(a.GetTypeId()) : a.GetTypeId();
    switch (scalar) {
        case VtTypeId::Double:
            return ScalarOrArrayClose<double>(a, b);
        case VtTypeId::Float:
            return ScalarOrArrayClose<float>(a, b);
        case VtTypeId::Half:
            return ScalarOrArrayClose<GfHalf>(a, b);
        case VtTypeId::Vec2d:
            return ScalarOrArrayClose<GfVec2d>(a, b);
        case VtTypeId::Vec2f:
            return ScalarOrArrayClose<GfVec2f>(a, b);
        case VtTypeId::Vec2h:
            return ScalarOrArrayClose<GfVec2h>(a, b);
        case VtTypeId::Vec3d:
            return ScalarOrArrayClose<GfVec3d>(a, b);
        case VtTypeId::Vec3f:
            return ScalarOrArrayClose<GfVec3f>(a, b);
        case VtTypeId::Vec3h:
            return ScalarOrArrayClose<GfVec3h>(a, b);
        case VtTypeId::Vec4d:
            return ScalarOrArrayClose<GfVec4d>(a, b);
        case VtTypeId::Vec4f:
            return ScalarOrArrayClose<GfVec4f>(a, b);
        case VtTypeId::Vec4h:
            return ScalarOrArrayClose<GfVec4h>(a, b);
        case VtTypeId::Quatd:
            return ScalarOrArrayClose<GfQuatd>(a, b);
        case VtTypeId::Quatf:
            return ScalarOrArrayClose<GfQuatf>(a, b);
        case VtTypeId::Quath:
            return ScalarOrArrayClose<GfQuath>(a, b);
        case VtTypeId::Matrix4d:
            return ScalarOrArrayClose<GfMatrix4d>(a, b);
        default:
            return a == b;
    }
}

}  // namespace usdcore
