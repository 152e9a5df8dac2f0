/*
 * Quaternion arithmetic over half, float or double components, built on the three-component vector
 * for the imaginary part. Lengths are summed in double and results are cast back to the component
 * type. Normalising and inverting both start from the squared length, but only normalising has a
 * fallback for tiny values.
 */
#pragma once

#include <cmath>

#include "usd/gf/vec.h"

namespace usdcore {

// A quaternion: the imaginary vector (i, j, k) then the real part in memory, as USD
// lays it out; constructors take the real part first.
template <class T>
class GfQuat {
  public:
    using ScalarType = T;
    using Vec = GfVec<T, 3>;

    // The default is the zero quaternion, not the identity, whose real part is 1.
    constexpr GfQuat() : imaginary_(), real_(T(0)) {}
    constexpr explicit GfQuat(T real) : imaginary_(), real_(real) {}
    constexpr GfQuat(T real, T i, T j, T k) : imaginary_(i, j, k), real_(real) {}
    constexpr GfQuat(T real, const Vec& imaginary) : imaginary_(imaginary), real_(real) {}
    // Implicit only when U widens to T: GfQuatf becomes GfQuatd unasked, while the reverse must be
    // spelled out.
    template <class U>
    constexpr explicit(!GfIsWideningConversion<U, T>) GfQuat(const GfQuat<U>& other)
        : imaginary_(GfVec<T, 3>(other.GetImaginary())), real_(static_cast<T>(other.GetReal())) {}

    static GfQuat GetIdentity() { return GfQuat(T(1)); }

    T GetReal() const { return real_; }
    const Vec& GetImaginary() const { return imaginary_; }
    void SetReal(T r) { real_ = r; }
    void SetImaginary(const Vec& v) { imaginary_ = v; }

    double GetLength() const {
        return std::sqrt(double(real_) * double(real_) + imaginary_.GetLengthSq());
    }
    GfQuat GetNormalized() const {
        const double length = GetLength();
        if (length < 1e-10) return GetIdentity();
        return GfQuat(static_cast<T>(real_ / length), imaginary_ / length);
    }
    GfQuat GetConjugate() const { return GfQuat(real_, -imaginary_); }
    // The conjugate over the squared length, so the quaternion must be non-zero. A real 2 has
    // squared length 4 and gives 0.5.
    GfQuat GetInverse() const {
        const double lengthSq = double(real_) * double(real_) + imaginary_.GetLengthSq();
        return GfQuat(static_cast<T>(real_ / lengthSq), -imaginary_ / lengthSq);
    }

    // Hamilton's product.
    friend GfQuat operator*(const GfQuat& a, const GfQuat& b) {
        const T real = static_cast<T>(a.real_ * b.real_ - (a.imaginary_ * b.imaginary_));
        // The cross product makes the order matter: i * j gives k, but j * i gives -k.
        const Vec imaginary = b.imaginary_ * double(a.real_) + a.imaginary_ * double(b.real_) +
                              GfCross(a.imaginary_, b.imaginary_);
        return GfQuat(real, imaginary);
    }
    // Compares components, so q and -q differ although they describe the same rotation.
    friend bool operator==(const GfQuat& a, const GfQuat& b) {
        return a.real_ == b.real_ && a.imaginary_ == b.imaginary_;
    }
    friend bool operator!=(const GfQuat& a, const GfQuat& b) { return !(a == b); }

  private:
    Vec imaginary_;
    T real_;
};

using GfQuatf = GfQuat<float>;
using GfQuatd = GfQuat<double>;
using GfQuath = GfQuat<GfHalf>;

static_assert(sizeof(GfQuatf) == 16);
static_assert(sizeof(GfQuath) == 8);

}  // namespace usdcore
