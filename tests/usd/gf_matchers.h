/*
 * Compares matrices and vectors element by element within an absolute tolerance and, on a
 * mismatch, returns a gtest failure that carries both values. The MatrixNear overloads fix the
 * size for their type and forward to one template, which formats the two matrices once an element
 * has failed. Since the result is an AssertionResult, tests wrap it in EXPECT_TRUE and can stream
 * more context after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "usd/gf/matrix3d.h"
#include "usd/gf/matrix4d.h"
#include "usd/gf/vec.h"

namespace gftest {

template <class Matrix, int N>
std::string Print(const Matrix& m) {
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart, so a mismatch near 1e-15
    // still shows in the message.
    out.precision(17);
    for (int i = 0; i < N; ++i) {
        out << (i ? "\n  (" : "(");
        for (int j = 0; j < N; ++j) out << (j ? ", " : "") << m[i][j];
        out << ")";
    }
    return out.str();
}

template <class Matrix, int N>
::testing::AssertionResult Near(const Matrix& actual, const Matrix& expected, double tolerance) {
    // The comparison is a negated <= so that a NaN element fails; written as a plain > it would be
    // false for NaN and the matrices would pass. Two equal infinities fail as well, because their
    // difference is NaN.
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            if (!(std::fabs(actual[i][j] - expected[i][j]) <= tolerance))
                return ::testing::AssertionFailure()
                       << "element [" << i << "][" << j
                       << "] differs\nactual:   " << Print<Matrix, N>(actual)
                       << "\nexpected: " << Print<Matrix, N>(expected);
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult MatrixNear(const usdcore::GfMatrix4d& actual,
                                             const usdcore::GfMatrix4d& expected,
                                             double tolerance = 1e-12) {
    return Near<usdcore::GfMatrix4d, 4>(actual, expected, tolerance);
}

inline ::testing::AssertionResult MatrixNear(const usdcore::GfMatrix3d& actual,
                                             const usdcore::GfMatrix3d& expected,
                                             double tolerance = 1e-12) {
    return Near<usdcore::GfMatrix3d, 3>(actual, expected, tolerance);
}

inline ::testing::AssertionResult VecNear(const usdcore::GfVec3d& actual,
                                          const usdcore::GfVec3d& expected,
                                          double tolerance = 1e-12) {
    // NaN fails here for the same reason as in Near.
    for (size_t i = 0; i < 3; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure()
                   << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ") vs ("
                   << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
    return ::testing::AssertionSuccess();
}

// The 3x3 block of a 4x4 matrix.
inline usdcore::GfMatrix3d Block(const usdcore::GfMatrix4d& m) { return m.ExtractRotationMatrix(); }

}  // namespace gftest
