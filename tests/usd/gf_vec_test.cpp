/*
 * Covers closeness tests, normalising, basis orthogonalising and the conversions between vector
 * and quaternion types. Scalars and vectors follow different closeness rules at the boundary, and
 * the cases sit right on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "usd/gf/is_close.h"
#include "usd/gf/quat.h"
#include "usd/gf/vec.h"

namespace usdcore {
namespace {

// The rule is |a - b| < eps, so 0.25 passes against 0.5 while a difference of exactly 0.5 fails,
// and eps 0 rejects even equal values. Two infinities fail because their difference is NaN.
TEST(GfIsCloseTest, ScalarsAreAbsoluteAndStrict) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double a, b, eps;
        bool close;
    } const cases[] = {
        {1, 1, 1e-12, true},   {0, 0.25, 0.5, true},    {0, 0.5, 0.5, false},
        {-0.5, 0, 0.5, false}, {1e9, 1e9 + 1, 2, true}, {nan, nan, 1, false},
        {nan, 0, inf, false},  {inf, inf, 1, false},    {1, 1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GfIsClose(c.a, c.b, c.eps), c.close) << c.a << " " << c.b << " " << c.eps;
}

TEST(GfIsCloseTest, VectorsUseEuclideanDistanceInclusive) {
    // The distance is exactly 5, and equality counts as close here.
    EXPECT_TRUE(GfIsClose(GfVec3d(0, 0, 0), GfVec3d(3, 4, 0), 5));
    EXPECT_FALSE(GfIsClose(GfVec3d(0, 0, 0), GfVec3d(3, 4, 0), 4.999));
    // Each component is within eps, the distance is not.
    EXPECT_FALSE(GfIsClose(GfVec3f(0, 0, 0), GfVec3f(0.8f, 0.8f, 0), 1));
    EXPECT_FALSE(GfIsClose(GfVec2d(std::nan(""), 0), GfVec2d(0, 0), 1e9));
}

TEST(GfVecTest, NormaliseLeavesZeroFinite) {
    GfVec3d v(3, 0, 4);
    // Normalize returns the length from before the change.
    EXPECT_EQ(v.Normalize(), 5);
    EXPECT_NEAR(v[0], 0.6, 1e-15);
    EXPECT_NEAR(v[2], 0.8, 1e-15);
    EXPECT_EQ(GfVec3d(0, 0, 0).GetNormalized(), GfVec3d(0, 0, 0));
}

TEST(GfVecTest, OrthogonalizeBasis) {
    GfVec3d x(1, 0.2, 0), y(0.1, 1, 0.3), z(0, 0.1, 2);
    ASSERT_TRUE(GfVec3d::OrthogonalizeBasis(&x, &y, &z, true));
    EXPECT_NEAR(x * y, 0, 1e-6);
    EXPECT_NEAR(x * z, 0, 1e-6);
    EXPECT_NEAR(y * z, 0, 1e-6);
    EXPECT_NEAR(z.GetLength(), 1, 1e-6);

    // These two differ by only 1e-7 in y, too nearly parallel to be made into a basis, so the call
    // must report failure.
    GfVec3d a(1, 0, 0), b(1, 1e-7, 0), c(0, 0, 1);
    EXPECT_FALSE(GfVec3d::OrthogonalizeBasis(&a, &b, &c, true));
}

// Not convertible yet constructible means the narrowing constructor is explicit. The integer case
// uses 2^24 + 1, the first whole number a float cannot hold; passing through float would give
// 16777216.
TEST(GfVecTest, WideningConversionsAreImplicit) {
    static_assert(std::is_convertible_v<GfVec3f, GfVec3d>);
    static_assert(std::is_convertible_v<GfVec3h, GfVec3f>);
    static_assert(!std::is_convertible_v<GfVec3d, GfVec3f>);
    static_assert(std::is_constructible_v<GfVec3f, GfVec3d>);
    static_assert(std::is_convertible_v<GfQuatf, GfQuatd>);
    static_assert(!std::is_convertible_v<GfQuatd, GfQuatf>);

    const GfQuatd q = GfQuatf(0.5f, 0.25f, -1.0f, 2.0f);
    EXPECT_EQ(q, GfQuatd(0.5, 0.25, -1, 2));
    // Integers convert without a detour through float.
    EXPECT_EQ(GfVec3d(GfVec3i(16777217, 0, 0))[0], 16777217.0);
}

}  // namespace
}  // namespace usdcore
