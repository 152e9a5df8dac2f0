#pragma once

#include <cmath>
#include <cstddef>

#include "usd/gf/vec.h"

namespace usdcore {

// Absolute and strict: NaN is never close, not even to itself.
inline bool GfIsClose(double a, double b, double eps) { return std::fabs(a - b) < eps; }

// Euclidean distance, inclusive.
template <class T, size_t N>
bool GfIsClose(const GfVec<T, N>& a, const GfVec<T, N>& b, double eps) {
    double distanceSq = 0;
    for (size_t i = 0; i < N; ++i) {
        const double d = double(a[i]) - double(b[i]);
        distanceSq += d * d;
    }
    return distanceSq <= eps * eps;
}

}  // namespace usdcore
