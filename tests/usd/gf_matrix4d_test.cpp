/*
 * Pins down how GfMatrix4d builds a rotation from a quaternion or an axis and angle, how it gets
 * the rotation back, and how it computes determinants and inverses. Expected matrices are written
 * for row vectors, so a translation sits in the bottom row and the left factor of a product acts
 * first. Where two answers are equally right, as with q and -q, the checks accept both.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "usd/gf/matrix4d.h"
#include "usd/gf/matrix4f.h"
#include "usd/gf/rotation.h"
#include "usd/gf_matchers.h"

namespace usdcore {
namespace {

using gftest::Block;
using gftest::MatrixNear;

// Cosine and sine of 45 degrees, the half angle of a 90-degree turn, so a real part and one
// imaginary part of this size make a unit quaternion.
const double kHalfSqrt2 = std::sqrt(0.5);

struct RotateCase {
    const char* name;
    GfQuatd quat;
    GfMatrix3d rows;  // the expected 3x3 block, from the geometry of each rotation
};

TEST(GfMatrix4dTest, SetRotateRowsForAQuaternion) {
    const RotateCase cases[] = {
        {"identity", GfQuatd(1, 0, 0, 0), GfMatrix3d(1, 0, 0, 0, 1, 0, 0, 0, 1)},
        // x -> y and y -> -x for row vectors.
        {"90 about z", GfQuatd(kHalfSqrt2, 0, 0, kHalfSqrt2),
         GfMatrix3d(0, 1, 0, -1, 0, 0, 0, 0, 1)},
        {"90 about x", GfQuatd(kHalfSqrt2, kHalfSqrt2, 0, 0),
         GfMatrix3d(1, 0, 0, 0, 0, 1, 0, -1, 0)},
        {"90 about y", GfQuatd(kHalfSqrt2, 0, kHalfSqrt2, 0),
         GfMatrix3d(0, 0, -1, 0, 1, 0, 1, 0, 0)},
        {"180 about x+y", GfQuatd(0, kHalfSqrt2, kHalfSqrt2, 0),
         GfMatrix3d(0, 1, 0, 1, 0, 0, 0, 0, -1)},
        // 120 about (1, 1, 1) cycles the axes: x -> y -> z -> x.
        {"120 about x+y+z", GfQuatd(0.5, 0.5, 0.5, 0.5), GfMatrix3d(0, 1, 0, 0, 0, 1, 1, 0, 0)},
    };
    for (const RotateCase& c : cases) {
        // Starting from a translated matrix shows that SetRotate replaces the whole matrix: the
        // expected translation is zero, not (5, 6, 7).
        GfMatrix4d m = GfMatrix4d().SetTranslate(GfVec3d(5, 6, 7));
        m.SetRotate(c.quat);
        EXPECT_TRUE(MatrixNear(m, GfMatrix4d(c.rows, GfVec3d(0, 0, 0)), 1e-15)) << c.name;
    }
}

TEST(GfMatrix4dTest, SetRotateFromRotationMatchesItsQuaternion) {
    const GfRotation r(GfVec3d(0, 0, 1), 90);
    EXPECT_TRUE(MatrixNear(GfMatrix4d().SetRotate(r),
                           GfMatrix4d(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), 1e-15));
}

TEST(GfMatrix4dTest, ExtractRotationQuatRoundTripsEveryBranch) {
    // Each case leads with a different diagonal element or with the trace.
    const GfRotation rotations[] = {
        GfRotation(GfVec3d(1, 0, 0), 0),      GfRotation(GfVec3d(1, 2, 3), 30),
        GfRotation(GfVec3d(1, 0, 0), 180),    GfRotation(GfVec3d(0, 1, 0), 180),
        GfRotation(GfVec3d(0, 0, 1), 180),    GfRotation(GfVec3d(1, 2, 3), 170),
        GfRotation(GfVec3d(-3, 1, 0.5), 250), GfRotation(GfVec3d(1, 1, 1), 120),
    };
    for (const GfRotation& r : rotations) {
        const GfQuatd q = r.GetQuat();
        const GfQuatd back = GfMatrix4d().SetRotate(q).ExtractRotationQuat();
        // q and -q are the same rotation.
        const double dot = q.GetReal() * back.GetReal() + q.GetImaginary() * back.GetImaginary();
        // For unit quaternions the dot product is 1 or -1 exactly when they describe the same
        // rotation. The length is checked as well, because the dot product alone would not rule
        // out a result of the wrong length.
        EXPECT_NEAR(std::fabs(dot), 1.0, 1e-14) << r.GetAngle();
        EXPECT_NEAR(back.GetLength(), 1.0, 1e-14);
    }
}

TEST(GfMatrix4dTest, ExtractRotationQuatClampsAndDoesNotNormalise) {
    // Twice a 90-degree turn about z: the real part would be 1.15, and is clamped.
    const GfMatrix4d m(0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
    // The z diagonal leads here: z = 0.5 * sqrt(2 + 1) = 0.866, and the real part is (2 + 2) / (4
    // * 0.866) = 1.15 before the clamp to 1. The result has length 1.32, so it was not normalised
    // afterwards.
    const GfQuatd q = m.ExtractRotationQuat();
    EXPECT_EQ(q.GetReal(), 1.0);
    EXPECT_TRUE(gftest::VecNear(q.GetImaginary(), GfVec3d(0, 0, std::sqrt(3.0) / 2), 1e-15));
}

TEST(GfMatrix4dTest, ExtractRotationGivesAxisAndDegrees) {
    // A turn of -40 about +y comes back as +40 about -y, and the axis of length 2 comes back as a
    // unit vector. The translation is there to show that it does not disturb the result.
    const GfMatrix4d m = GfMatrix4d().SetRotate(GfRotation(GfVec3d(0, 2, 0), -40)) *
                         GfMatrix4d().SetTranslate(GfVec3d(1, 2, 3));
    const GfRotation r = m.ExtractRotation();
    EXPECT_TRUE(gftest::VecNear(r.GetAxis(), GfVec3d(0, -1, 0), 1e-14));
    EXPECT_NEAR(r.GetAngle(), 40, 1e-12);
}

TEST(GfMatrix4dTest, DeterminantAndInverse) {
    // The last column is (0.1, 0, 0.2, 1), so an inverse that assumed an affine matrix would fail
    // the products below.
    const GfMatrix4d m(2, 0.5, 0, 0.1, 1, 3, -1, 0, 0, 0.25, 4, 0.2, 1, 2, 3, 1);
    double det = 0;
    const GfMatrix4d inverse = m.GetInverse(&det);
    EXPECT_NEAR(det, m.GetDeterminant(), 1e-12);
    EXPECT_TRUE(MatrixNear(m * inverse, GfMatrix4d(), 1e-14));
    EXPECT_TRUE(MatrixNear(inverse * m, GfMatrix4d(), 1e-14));

    const GfMatrix4d scaled =
        GfMatrix4d().SetScale(GfVec3d(2, 3, 4)) * GfMatrix4d().SetTranslate(GfVec3d(7, 8, 9));
    // The determinant is 2 * 3 * 4; the translation adds nothing to it.
    EXPECT_DOUBLE_EQ(scaled.GetDeterminant(), 24);
}

// A zero scale on y makes the first determinant exactly 0. GfMatrix4d(0.5) has determinant 0.5^4 =
// 0.0625, which is below the eps of 0.1, so it gets the same fallback; that call also shows that
// the determinant pointer may be null.
TEST(GfMatrix4dTest, SingularInverseIsAHugeScale) {
    const GfMatrix4d singular = GfMatrix4d().SetScale(GfVec3d(1, 0, 1));
    // Starts at -1 so that the zero checked below must have been written by GetInverse.
    double det = -1;
    const GfMatrix4d inverse = singular.GetInverse(&det);
    EXPECT_EQ(det, 0);
    EXPECT_EQ(inverse, GfMatrix4d().SetScale(FLT_MAX));
    // eps widens what counts as singular.
    EXPECT_EQ(GfMatrix4d(0.5).GetInverse(nullptr, 0.1), GfMatrix4d().SetScale(FLT_MAX));
}

TEST(GfMatrix4dTest, FromFloatMatrixElementwise) {
    float values[16];
    for (int i = 0; i < 16; ++i) values[i] = 0.1f * float(i);
    const GfMatrix4d m(GfMatrix4f{values});
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.data()[i], double(values[i]));
}

}  // namespace
}  // namespace usdcore
