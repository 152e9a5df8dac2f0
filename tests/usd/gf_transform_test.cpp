/*
 * Checks that GfTransform composes its factors in a fixed order and can split a matrix back into
 * them. For row vectors the product reads left to right: move the pivot to the origin, turn into
 * the scale's frame, scale, turn back, rotate, move the pivot back, translate. Expected products
 * are assembled by hand from literal matrices and the small builders below.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "usd/gf/transform.h"
#include "usd/gf_matchers.h"

namespace usdcore {
namespace {

using gftest::MatrixNear;

// Hand-built factors: 90-degree turns as literal matrices, so the expected products do not
// lean on SetRotate.
const GfMatrix4d kTurnZ(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);  // 90 about z
// The transpose of a pure rotation is its inverse. It is computed from kTurnZ during start-up, so
// it has to stay below it.
const GfMatrix4d kTurnZInverse = kTurnZ.GetTranspose();
const GfMatrix4d kTurnX(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);  // 90 about x
// The same two turns as axis and angle, the form GfTransform takes.
const GfRotation kRotZ(GfVec3d(0, 0, 1), 90);
const GfRotation kRotX(GfVec3d(1, 0, 0), 90);

GfMatrix4d S(double x, double y, double z) { return GfMatrix4d().SetScale(GfVec3d(x, y, z)); }
GfMatrix4d T(double x, double y, double z) { return GfMatrix4d().SetTranslate(GfVec3d(x, y, z)); }

struct TransformCase {
    const char* name;
    GfTransform transform;
    GfMatrix4d expected;
};

// In the turned frame the x and y scales trade places: the product for scale (2, 3, 4) is a scale
// of (3, 2, 4). The last case gives each factor a value other than identity, so a wrong order
// changes the result.
TEST(GfTransformTest, GetMatrixMultipliesTheFactorsInOrder) {
    const GfVec3d one(1, 1, 1), zero(0, 0, 0), pivot(1, 2, 3), move(10, 20, 30);
    const GfVec3d scale(2, 3, 4);
    const GfRotation none;
    const TransformCase cases[] = {
        {"identity", GfTransform(), GfMatrix4d()},
        {"translation", GfTransform(one, none, none, zero, move), T(10, 20, 30)},
        {"scale", GfTransform(scale, none, none, zero, zero), S(2, 3, 4)},
        {"scale in a turned frame", GfTransform(scale, kRotZ, none, zero, zero),
         kTurnZInverse * S(2, 3, 4) * kTurnZ},
        // Without a scale, the pivot orientation has nothing to act on.
        {"orientation alone", GfTransform(one, kRotZ, none, zero, zero), GfMatrix4d()},
        {"rotation about a pivot", GfTransform(one, none, kRotX, pivot, zero),
         T(-1, -2, -3) * kTurnX * T(1, 2, 3)},
        {"everything", GfTransform(scale, kRotZ, kRotX, pivot, move),
         T(-1, -2, -3) * kTurnZInverse * S(2, 3, 4) * kTurnZ * kTurnX * T(1, 2, 3) * T(10, 20, 30)},
    };
    for (const TransformCase& c : cases)
        EXPECT_TRUE(MatrixNear(c.transform.GetMatrix(), c.expected, 1e-14)) << c.name;
}

TEST(GfTransformTest, PointsMoveAboutThePivot) {
    // 90 about z around (1, 0, 0), then up by 5: (2, 0, 0) -> (1, 1, 5).
    GfTransform t;
    t.SetRotation(kRotZ);
    t.SetPivotPosition(GfVec3d(1, 0, 0));
    t.SetTranslation(GfVec3d(0, 0, 5));
    // Step by step: (2, 0, 0) less the pivot is (1, 0, 0), the turn makes it (0, 1, 0), adding the
    // pivot gives (1, 1, 0), and the translation lifts it to (1, 1, 5).
    EXPECT_TRUE(
        gftest::VecNear(t.GetMatrix().Transform(GfVec3d(2, 0, 0)), GfVec3d(1, 1, 5), 1e-15));
}

TEST(GfTransformTest, SingleFactorsAreUsedExactly) {
    GfTransform t;
    t.SetTranslation(GfVec3d(0.1, 0.2, 0.3));
    // Exact equality: with one factor set, the other factors must not add rounding.
    EXPECT_EQ(t.GetMatrix(), T(0.1, 0.2, 0.3));
    // Clears the translation, which would otherwise show up in the next comparison.
    t.SetIdentity();
    t.SetRotation(GfRotation(GfVec3d(1, 2, 3), 33));
    EXPECT_EQ(t.GetMatrix(), GfMatrix4d().SetRotate(GfRotation(GfVec3d(1, 2, 3), 33)));
}

// The third argument tells the two constructors apart: a rotation in the first, the scale in the
// second. Scale and translation share a type, so swapping those two would still compile.
TEST(GfTransformTest, BothArgumentOrdersBuildTheSameTransform) {
    const GfVec3d scale(2, 3, 4), pivot(1, 2, 3), move(7, 8, 9);
    const GfTransform a(scale, kRotZ, kRotX, pivot, move);
    const GfTransform b(move, kRotX, scale, pivot, kRotZ);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetScale(), scale);
    EXPECT_EQ(a.GetPivotOrientation(), kRotZ);
    EXPECT_EQ(a.GetRotation(), kRotX);
    EXPECT_EQ(a.GetPivotPosition(), pivot);
    EXPECT_EQ(a.GetTranslation(), move);
}

// The inputs cover a full transform, a mirroring scale with a negative x, and a sheared matrix
// with a translation. The factors themselves are not compared, because different factors can give
// the same matrix.
TEST(GfTransformTest, SetMatrixRoundTrips) {
    const GfMatrix4d matrices[] = {
        GfTransform(GfVec3d(2, 3, 4), GfRotation(GfVec3d(1, 1, 0), 25),
                    GfRotation(GfVec3d(0, 1, 2), 70), GfVec3d(0, 0, 0), GfVec3d(1, -2, 3))
            .GetMatrix(),
        S(-1, 2, 2) * GfMatrix4d().SetRotate(GfRotation(GfVec3d(3, 1, 1), -120)),
        GfMatrix4d(1, 0, 0, 0, 0.5, 1, 0, 0, 0, 0.25, 1, 0, 4, 5, 6, 1),
    };
    for (const GfVec3d& pivot : {GfVec3d(0, 0, 0), GfVec3d(1, 2, 3)}) {
        for (const GfMatrix4d& m : matrices) {
            GfTransform t;
            // Set before the matrix, because SetMatrix has to keep the pivot already there and
            // choose the other factors around it.
            t.SetPivotPosition(pivot);
            t.SetMatrix(m);
            EXPECT_EQ(t.GetPivotPosition(), pivot);
            EXPECT_TRUE(MatrixNear(t.GetMatrix(), m, 1e-12));
        }
    }
}

}  // namespace
}  // namespace usdcore
