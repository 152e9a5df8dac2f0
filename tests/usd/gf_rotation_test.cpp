/*
 * Checks how GfRotation turns quaternions and axes into a stored axis and an angle in degrees, and
 * how it converts back. The angle of a quaternion follows from twice the arc cosine of its clamped
 * real part, while the axis comes from the imaginary part. Degenerate input has a defined result
 * in each direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "usd/gf/rotation.h"
#include "usd/gf_matchers.h"

namespace usdcore {
namespace {

struct QuatCase {
    const char* name;
    GfQuatd quat;
    GfVec3d axis;
    double angle;
};

// The half-length case has real part 0.5, so its angle is 2 * acos(0.5) = 120 rather than 90. A
// real part of -cos(30 degrees) gives 2 * 150 = 300, so angles above 180 are kept. The zero
// quaternion must fall back to angle 0 as well as to the x axis, since 2 * acos(0) would be 180.
TEST(GfRotationTest, SetQuatTakesTheQuaternionAsItIs) {
    const double h = std::sqrt(0.5);
    const QuatCase cases[] = {
        {"unit, 90 about z", GfQuatd(h, 0, 0, h), GfVec3d(0, 0, 1), 90},
        // Not normalised first: the angle comes from the real part alone.
        {"half length, 90 about z", GfQuatd(0.5, 0, 0, 0.5), GfVec3d(0, 0, 1), 120},
        {"length sqrt 2", GfQuatd(1, 0, 0, 1), GfVec3d(0, 0, 1), 0},
        {"real clamped", GfQuatd(2, 0, 3, 0), GfVec3d(0, 1, 0), 0},
        {"pure imaginary", GfQuatd(0, 0, -2, 0), GfVec3d(0, -1, 0), 180},
        {"negative real", GfQuatd(-std::cos(std::numbers::pi / 6), 0.5, 0, 0), GfVec3d(1, 0, 0),
         300},
        {"imaginary too short", GfQuatd(1, 1e-11, 0, 0), GfVec3d(1, 0, 0), 0},
        {"zero", GfQuatd(0, 0, 0, 0), GfVec3d(1, 0, 0), 0},
    };
    for (const QuatCase& c : cases) {
        const GfRotation r(c.quat);
        EXPECT_TRUE(gftest::VecNear(r.GetAxis(), c.axis)) << c.name;
        EXPECT_NEAR(r.GetAngle(), c.angle, 1e-9) << c.name;
    }
}

TEST(GfRotationTest, SetAxisAngleNormalisesOnlyWhenNeeded) {
    EXPECT_EQ(GfRotation(GfVec3d(0, 0, 2), 10).GetAxis(), GfVec3d(0, 0, 1));
    // Squared length within 1e-10 of 1: kept bit for bit.
    const GfVec3d almost(std::sqrt(1 + 5e-11), 0, 0);
    EXPECT_EQ(GfRotation(almost, 10).GetAxis(), almost);
    // The squared length is 2e-10 away from 1, past the bound, so this axis is normalised.
    const GfVec3d off(std::sqrt(1 + 2e-10), 0, 0);
    EXPECT_EQ(GfRotation(off, 10).GetAxis(), GfVec3d(1, 0, 0));
    // A zero axis stays zero instead of turning into NaN.
    EXPECT_EQ(GfRotation(GfVec3d(0, 0, 0), 10).GetAxis(), GfVec3d(0, 0, 0));
}

TEST(GfRotationTest, GetQuatIsNormalisedHalfAngle) {
    const GfQuatd q = GfRotation(GfVec3d(0, 0, 1), 90).GetQuat();
    EXPECT_NEAR(q.GetReal(), std::sqrt(0.5), 1e-15);
    EXPECT_TRUE(gftest::VecNear(q.GetImaginary(), GfVec3d(0, 0, std::sqrt(0.5)), 1e-15));
    // A zero axis leaves only the real part, normalised to 1.
    const GfQuatd z = GfRotation(GfVec3d(0, 0, 0), 90).GetQuat();
    // Without the normalising step this would be cos(45 degrees) = 0.707.
    EXPECT_NEAR(z.GetReal(), 1.0, 1e-15);
    EXPECT_EQ(z.GetImaginary(), GfVec3d(0, 0, 0));
}

TEST(GfRotationTest, QuatRoundTripAndInverse) {
    const GfRotation r(GfVec3d(1, 2, 3), 70);
    const GfRotation back(r.GetQuat());
    EXPECT_TRUE(gftest::VecNear(back.GetAxis(), r.GetAxis(), 1e-14));
    EXPECT_NEAR(back.GetAngle(), 70, 1e-12);

    const GfRotation inverse = r.GetInverse();
    EXPECT_EQ(inverse.GetAxis(), r.GetAxis());
    // The inverse keeps the axis and negates the angle, so a stored angle can be negative, unlike
    // one taken from a quaternion.
    EXPECT_EQ(inverse.GetAngle(), -70);
}

TEST(GfRotationTest, DefaultIsIdentity) {
    const GfRotation r;
    EXPECT_EQ(r.GetAxis(), GfVec3d(1, 0, 0));
    EXPECT_EQ(r.GetAngle(), 0);
}

}  // namespace
}  // namespace usdcore
