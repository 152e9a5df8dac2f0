/*
 * Blends two type-erased values for time sampling. UsdInterpolateLinear picks the type from the
 * lower value, LerpHeld checks that the upper one matches and unwraps both, and the Lerp overloads
 * do the arithmetic. A false result means the pair cannot be blended; `*result` is then untouched
 * and the caller holds a value instead.
 */
#include "usd/usd/interpolation.h"

#include <cmath>
#include <type_traits>

namespace usdcore {
namespace {

// Narrows a double to a component type; GfHalf converts only from float.
template <class T>
T FromDouble(double v) {
    if constexpr (std::is_same_v<T, double>)
        return v;
    else
        return T(static_cast<float>(v));
}

template <class T>
T Lerp(const T& a, const T& b, double alpha) {
    // The arithmetic stays in double and is narrowed once at the end, so half and float components
    // are not rounded at each step.
    const double from = static_cast<double>(a);
    return FromDouble<T>(from + (static_cast<double>(b) - from) * alpha);
}

template <class T, size_t N>
GfVec<T, N> Lerp(const GfVec<T, N>& a, const GfVec<T, N>& b, double alpha) {
    GfVec<T, N> result;
    for (size_t i = 0; i < N; ++i) result[i] = Lerp<T>(a[i], b[i], alpha);
    return result;
}

GfMatrix4d Lerp(const GfMatrix4d& a, const GfMatrix4d& b, double alpha) {
    GfMatrix4d result;
    for (int i = 0; i < 16; ++i) result.data()[i] = Lerp<double>(a.data()[i], b.data()[i], alpha);
    return result;
}

// Along the shorter arc; nearly equal rotations fall back to a straight blend.
template <class T>
GfQuat<T> Lerp(const GfQuat<T>& a, const GfQuat<T>& b, double alpha) {
    const GfVec3d ai(a.GetImaginary()), bi(b.GetImaginary());
    const double ar = a.GetReal(), br = b.GetReal();
    double cosTheta = ar * br + ai * bi;
    double sign = 1.0;
    // A quaternion and its negation are the same rotation. A negative dot product means the stored
    // signs lead the long way round, so the second one's weight is negated.
    if (cosTheta < 0.0) {
        cosTheta = -cosTheta;
        sign = -1.0;
    }
    double wa = 1.0 - alpha, wb = alpha;
    // As the angle nears zero, so does sinTheta, and the division would break down; the plain
    // weights stand instead. The test also keeps a dot product rounded slightly above 1 away from
    // acos. At a cosine of 0 and alpha 0.5, both weights are about 0.707.
    if (1.0 - cosTheta > 1e-5) {
        const double theta = std::acos(cosTheta);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - alpha) * theta) / sinTheta;
        wb = std::sin(alpha * theta) / sinTheta;
    }
    wb *= sign;
    const GfVec3d imaginary = ai * wa + bi * wb;
    return GfQuat<T>(FromDouble<T>(ar * wa + br * wb),
                     GfVec<T, 3>(FromDouble<T>(imaginary[0]), FromDouble<T>(imaginary[1]),
                                 FromDouble<T>(imaginary[2])));
}

template <class T>
inline constexpr bool kIsArray = false;
template <class T>
inline constexpr bool kIsArray<VtArray<T>> = true;

template <class T>
bool LerpHeld(const VtValue& lower, const VtValue& upper, double alpha, VtValue* result) {
    // The switch has already settled the type of `lower`, so only `upper` needs a test.
    if (!upper.IsHolding<T>()) return false;
    if constexpr (kIsArray<T>) {
        const T& a = lower.UncheckedGet<T>();
        const T& b = upper.UncheckedGet<T>();
        // Elements are paired by index, so arrays of different lengths cannot be blended.
        if (a.size() != b.size()) return false;
        T blended(a.size());
        auto& out = blended.Mutable();
        for (size_t i = 0; i < a.size(); ++i) out[i] = Lerp(a[i], b[i], alpha);
        *result = VtValue(std::move(blended));
    } else {
        *result = VtValue(Lerp(lower.UncheckedGet<T>(), upper.UncheckedGet<T>(), alpha));
    }
    return true;
}

}  // namespace

// Each row yields two cases: X(GfHalf, Half) covers VtTypeId::Half and VtTypeId::HalfArray. A type
// added here needs a Lerp overload that accepts it.
#define USDCORE_INTERPOLATED_TYPES(X) \
    X(GfHalf, Half)                   \
    X(float, Float)                   \
    X(double, Double)                 \
    X(GfVec2d, Vec2d)                 \
    X(GfVec2f, Vec2f)                 \
    X(GfVec2h, Vec2h)                 \
    X(GfVec3d, Vec3d)                 \
    X(GfVec3f, Vec3f)                 \
    X(GfVec3h, Vec3h)                 \
    X(GfVec4d, Vec4d)                 \
    X(GfVec4f, Vec4f)                 \
    X(GfVec4h, Vec4h)                 \
    X(GfQuatd, Quatd)                 \
    X(GfQuatf, Quatf)                 \
    X(GfQuath, Quath)                 \
    X(GfMatrix4d, Matrix4d)

bool UsdInterpolateLinear(const VtValue& lower, const VtValue& upper, double alpha,
                          VtValue* result) {
    switch (lower.GetTypeId()) {
#define USDCORE_LERP_CASE(T, id)                         \
    case VtTypeId::id:                                   \
        return LerpHeld<T>(lower, upper, alpha, result); \
    case VtTypeId::id##Array:                            \
        return LerpHeld<VtArray<T>>(lower, upper, alpha, result);
        USDCORE_INTERPOLATED_TYPES(USDCORE_LERP_CASE)
#undef USDCORE_LERP_CASE
        default:
            // Types outside the table, value blocks among them, end up here.
            return false;
    }
}

}  // namespace usdcore
