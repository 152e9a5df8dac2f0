#pragma once

#include <cmath>
#include <cstddef>
#include <type_traits>

#include "usd/gf/half.h"

namespace usdcore {

// The length below which a vector counts as zero when normalised.
inline constexpr double GF_MIN_VECTOR_LENGTH = 1e-10;

// True when every From value is exactly a To value: such conversions are implicit, as in USD.
template <class From, class To>
inline constexpr bool GfIsWideningConversion =
    (std::is_same_v<From, GfHalf> && (std::is_same_v<To, float> || std::is_same_v<To, double>)) ||
    (std::is_same_v<From, float> && std::is_same_v<To, double>);

// A plain vector of N components; the USD names below are its instances.
template <class T, size_t N>
class GfVec {
  public:
    using ScalarType = T;
    static constexpr size_t dimension = N;

    constexpr GfVec() : data_{} {}
    template <class... A, class = std::enable_if_t<sizeof...(A) == N && (N > 1)>>
    constexpr GfVec(A... values) : data_{static_cast<T>(values)...} {}
    constexpr explicit GfVec(T fill) {
        for (size_t i = 0; i < N; ++i) data_[i] = fill;
    }
    template <class U>
    constexpr explicit(!GfIsWideningConversion<U, T>) GfVec(const GfVec<U, N>& other) {
        for (size_t i = 0; i < N; ++i) data_[i] = static_cast<T>(other[i]);
    }

    constexpr T& operator[](size_t i) { return data_[i]; }
    constexpr const T& operator[](size_t i) const { return data_[i]; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    const T* GetArray() const { return data_; }

    friend bool operator==(const GfVec& a, const GfVec& b) {
        for (size_t i = 0; i < N; ++i)
            if (!(a.data_[i] == b.data_[i])) return false;
        return true;
    }
    friend bool operator!=(const GfVec& a, const GfVec& b) { return !(a == b); }
    friend GfVec operator+(GfVec a, const GfVec& b) {
        for (size_t i = 0; i < N; ++i) a.data_[i] = a.data_[i] + b.data_[i];
        return a;
    }
    friend GfVec operator-(GfVec a, const GfVec& b) {
        for (size_t i = 0; i < N; ++i) a.data_[i] = a.data_[i] - b.data_[i];
        return a;
    }
    friend GfVec operator-(GfVec a) {
        for (size_t i = 0; i < N; ++i) a.data_[i] = -a.data_[i];
        return a;
    }
    friend GfVec operator*(GfVec a, double s) {
        for (size_t i = 0; i < N; ++i) a.data_[i] = static_cast<T>(a.data_[i] * s);
        return a;
    }
    friend GfVec operator*(double s, const GfVec& a) { return a * s; }
    friend GfVec operator/(const GfVec& a, double s) { return a * (1.0 / s); }
    // The dot product.
    friend double operator*(const GfVec& a, const GfVec& b) {
        double sum = 0;
        for (size_t i = 0; i < N; ++i) sum += double(a.data_[i]) * double(b.data_[i]);
        return sum;
    }
    double GetLengthSq() const { return *this * *this; }
    double GetLength() const { return std::sqrt(GetLengthSq()); }

    // Divides by the length, or by eps when the length is below it, so a zero vector stays
    // finite. Returns the length before normalising.
    double Normalize(double eps = GF_MIN_VECTOR_LENGTH) {
        const double length = GetLength();
        *this = *this / (length > eps ? length : eps);
        return length;
    }
    GfVec GetNormalized(double eps = GF_MIN_VECTOR_LENGTH) const {
        GfVec v = *this;
        v.Normalize(eps);
        return v;
    }

    // Makes three vectors mutually orthogonal (and of unit length when normalize is set) by
    // iterated averaging of each vector with its part orthogonal to the other two. Returns
    // false when two of them coincide once normalised or when 20 rounds do not settle them;
    // the vectors hold the last round either way.
    static bool OrthogonalizeBasis(GfVec* tx, GfVec* ty, GfVec* tz, bool normalize,
                                   double eps = 1e-6) requires(N == 3);

  private:
    T data_[N];
};

template <class T, size_t N>
double GfDot(const GfVec<T, N>& a, const GfVec<T, N>& b) {
    return a * b;
}

template <class T>
GfVec<T, 3> GfCross(const GfVec<T, 3>& a, const GfVec<T, 3>& b) {
    return GfVec<T, 3>(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]);
}

template <class T, size_t N>
bool GfVec<T, N>::OrthogonalizeBasis(GfVec* tx, GfVec* ty, GfVec* tz, bool normalize,
                                     double eps) requires(N == 3) {
    const auto close = [eps](const GfVec& a, const GfVec& b) {
        return (a - b).GetLengthSq() <= eps * eps;
    };
    if (normalize) {
        tx->Normalize();
        ty->Normalize();
        tz->Normalize();
    }
    GfVec ax = *tx, ay = *ty, az = *tz;
    if (!normalize) {
        ax.Normalize();
        ay.Normalize();
        az.Normalize();
    }
    // Coinciding vectors would look converged below, as nothing moves: refuse them first.
    if (close(ax, ay) || close(ax, az) || close(ay, az)) return false;

    constexpr int kMaxRounds = 20;
    for (int round = 0; round < kMaxRounds; ++round) {
        GfVec bx = *tx, by = *ty, bz = *tz;
        bx = bx - (ay * bx) * ay;
        bx = bx - (az * bx) * az;
        by = by - (ax * by) * ax;
        by = by - (az * by) * az;
        bz = bz - (ax * bz) * ax;
        bz = bz - (ay * bz) * ay;

        GfVec cx = 0.5 * (*tx + bx), cy = 0.5 * (*ty + by), cz = 0.5 * (*tz + bz);
        if (normalize) {
            cx.Normalize();
            cy.Normalize();
            cz.Normalize();
        }
        const double change =
            (*tx - cx).GetLengthSq() + (*ty - cy).GetLengthSq() + (*tz - cz).GetLengthSq();
        if (change < eps * eps) return true;

        *tx = cx;
        *ty = cy;
        *tz = cz;
        ax = *tx;
        ay = *ty;
        az = *tz;
        if (!normalize) {
            ax.Normalize();
            ay.Normalize();
            az.Normalize();
        }
    }
    return false;
}

using GfVec2i = GfVec<int, 2>;
using GfVec3i = GfVec<int, 3>;
using GfVec4i = GfVec<int, 4>;
using GfVec2f = GfVec<float, 2>;
using GfVec3f = GfVec<float, 3>;
using GfVec4f = GfVec<float, 4>;
using GfVec2d = GfVec<double, 2>;
using GfVec3d = GfVec<double, 3>;
using GfVec4d = GfVec<double, 4>;
using GfVec2h = GfVec<GfHalf, 2>;
using GfVec3h = GfVec<GfHalf, 3>;
using GfVec4h = GfVec<GfHalf, 4>;

}  // namespace usdcore
