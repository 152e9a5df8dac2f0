/*
 * Tests three ways of taking a rotation out of a 4x4 matrix: Factor, RemoveScaleShear and
 * Orthonormalize. Inputs are built from known scales, shears, rotations and translations, and
 * results are checked mostly by properties such as orthonormal rows, determinant sign and
 * symmetry, since a factorisation may order its axes freely. Vectors are rows here, so a product
 * applies its left factor first and the translation sits in row 3. Factor and RemoveScaleShear
 * share one set of regular matrices, and singular ones are tested separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "usd/gf/matrix4d.h"
#include "usd/gf/rotation.h"
#include "usd/gf/warning.h"
#include "usd/gf_matchers.h"

namespace usdcore {
namespace {

using gftest::Block;
using gftest::MatrixNear;

GfMatrix4d Rotate(const GfVec3d& axis, double degrees) {
    return GfMatrix4d().SetRotate(GfRotation(axis, degrees));
}
GfMatrix4d Scale(const GfVec3d& s) { return GfMatrix4d().SetScale(s); }
GfMatrix4d Translate(const GfVec3d& t) { return GfMatrix4d().SetTranslate(t); }
// Triangular with ones on the diagonal, so its determinant is 1: it skews without mirroring or
// making a product singular.
GfMatrix4d Shear() { return GfMatrix4d(1, 0, 0, 0, 0.7, 1, 0, 0, -0.3, 0.2, 1, 0, 0, 0, 0, 1); }

// Orthonormal rows alone would also admit a reflection, whose determinant is -1, so the
// determinant is checked as well.
bool IsProperRotation(const GfMatrix3d& m) {
    return gftest::MatrixNear(m * m.GetTranspose(), GfMatrix3d(1.0), 1e-12) &&
           std::fabs(m.GetDeterminant() - 1.0) < 1e-12;
}

// A regular matrix, with mirrored set when the determinant of its upper 3x3 block is negative.
// Scale (2, -3, 1), for example, gives -6, and the shear and rotation do not change that.
struct FactorCase {
    const char* name;
    GfMatrix4d m;
    bool mirrored;
};

const std::vector<FactorCase>& NonSingularCases() {
    static const std::vector<FactorCase> cases = {
        {"rotation", Rotate(GfVec3d(1, 2, 3), 50) * Translate(GfVec3d(1, 2, 3)), false},
        {"scaled", Scale(GfVec3d(2, 3, 0.5)) * Rotate(GfVec3d(0, 1, 1), 75), false},
        {"scaled in a turned frame",
         Rotate(GfVec3d(1, 0, 0), -30) * Scale(GfVec3d(4, 1, 1)) * Rotate(GfVec3d(1, 0, 0), 30) *
             Rotate(GfVec3d(0, 0, 1), 10) * Translate(GfVec3d(-5, 0, 2)),
         false},
        {"sheared", Shear() * Rotate(GfVec3d(3, -1, 2), 140) * Translate(GfVec3d(0, 9, 0)), false},
        {"mirrored", Scale(GfVec3d(-1, 1, 1)) * Rotate(GfVec3d(0, 0, 1), 35), true},
        {"mirrored and scaled", Scale(GfVec3d(2, -3, 1)) * Shear() * Rotate(GfVec3d(1, 1, 0), 20),
         true},
        {"uniform scale", Scale(GfVec3d(3, 3, 3)) * Rotate(GfVec3d(1, 0, 0), 90), false},
    };
    return cases;
}

TEST(GfFactorTest, FactorRebuildsTheMatrix) {
    for (const FactorCase& c : NonSingularCases()) {
        GfMatrix4d r, u, p;
        GfVec3d s, t;
        ASSERT_TRUE(c.m.Factor(&r, &s, &u, &t, &p)) << c.name;

        EXPECT_TRUE(IsProperRotation(Block(u))) << c.name;
        EXPECT_EQ(t, c.m.ExtractTranslation()) << c.name;
        EXPECT_EQ(p, GfMatrix4d()) << c.name;
        // A reflection is carried by the scale with all three signs negative, as (-1)^3 = -1. That
        // keeps u a proper rotation even for a mirrored input.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s[i] < 0, c.mirrored) << c.name;

        // The factorisation is A = R * S * R^T * U: turn into the stretch axes, scale, turn back,
        // then rotate. Translation is left out, so just the 3x3 blocks are compared.
        const GfMatrix4d rebuilt = r * GfMatrix4d().SetScale(s) * r.GetTranspose() * u;
        EXPECT_TRUE(MatrixNear(Block(rebuilt), Block(c.m), 1e-12)) << c.name;

        // The columns of r are eigenvectors of A * A^T with eigenvalues s^2.
        const GfMatrix3d a = Block(c.m);
        // U * U^T is the identity, so it cancels and leaves R * S^2 * R^T. Squaring also drops the
        // sign of s, so the check holds for mirrored cases too.
        const GfMatrix3d b = a * a.GetTranspose();
        for (int i = 0; i < 3; ++i) {
            const GfVec3d v = Block(r).GetColumn(i);
            const GfVec3d bv(b.GetRow(0) * v, b.GetRow(1) * v, b.GetRow(2) * v);
            EXPECT_TRUE(gftest::VecNear(bv, v * (s[size_t(i)] * s[size_t(i)]), 1e-11)) << c.name;
        }
    }
}

TEST(GfFactorTest, SingularMatrixIsReportedWithClampedScale) {
    // A zero y scale flattens the matrix, so one of the factored scales would be 0.
    const GfMatrix4d m = Scale(GfVec3d(2, 0, 1)) * Rotate(GfVec3d(0, 0, 1), 30);
    GfMatrix4d r, u, p;
    GfVec3d s, t;
    EXPECT_FALSE(m.Factor(&r, &s, &u, &t, &p));
    int clamped = 0;
    // Counts the clamped entries instead of naming an index, because the order of the axes in s is
    // not fixed.
    for (size_t i = 0; i < 3; ++i) clamped += s[i] == 1e-10;
    EXPECT_EQ(clamped, 1);
    // A looser eps can make a regular matrix count as singular.
    EXPECT_FALSE(Scale(GfVec3d(0.1, 0.1, 0.1)).Factor(&r, &s, &u, &t, &p, 0.01));
}

TEST(GfFactorTest, RemoveScaleShearKeepsRotationAndTranslation) {
    for (const FactorCase& c : NonSingularCases()) {
        const GfMatrix4d result = c.m.RemoveScaleShear();
        EXPECT_TRUE(IsProperRotation(Block(result))) << c.name;
        EXPECT_TRUE(gftest::VecNear(result.ExtractTranslation(), c.m.ExtractTranslation()))
            << c.name;
        EXPECT_EQ(result[0][3], 0);
        EXPECT_EQ(result[3][3], 1);
        // What was removed, A * U^T, is symmetric: U is the polar factor of A (with the
        // reflection moved into the removed part).
        const GfMatrix3d removed = Block(c.m) * Block(result).GetTranspose();
        EXPECT_TRUE(MatrixNear(removed, removed.GetTranspose(), 1e-12)) << c.name;
        // The rotation has determinant 1, so the removed part has the same determinant as A,
        // including its sign.
        EXPECT_EQ(removed.GetDeterminant() < 0, c.mirrored) << c.name;
    }
}

TEST(GfFactorTest, RemoveScaleShearKnownResults) {
    const GfMatrix4d rotation = Rotate(GfVec3d(1, -2, 0.5), 65);
    const GfMatrix4d t = Translate(GfVec3d(4, 5, 6));
    // A positive diagonal scale is symmetric, so it is exactly the part that polar decomposition
    // removes when it stands left of the rotation.
    EXPECT_TRUE(MatrixNear((Scale(GfVec3d(2, 5, 0.3)) * rotation * t).RemoveScaleShear(),
                           rotation * t, 1e-12));
    // A mirrored rotation comes back turned through the mirror: -A, a proper rotation.
    const GfMatrix4d mirrored = Scale(GfVec3d(1, 1, -1)) * rotation;
    EXPECT_TRUE(
        MatrixNear(mirrored.RemoveScaleShear(), Scale(GfVec3d(-1, -1, 1)) * rotation, 1e-12));
}

TEST(GfFactorTest, RemoveScaleShearLeavesSingularMatricesUnchanged) {
    // Three kinds of singular input: a flattened axis, a row that is twice another, and zero
    // throughout. No unique rotation exists for them, so the input must come back exactly equal.
    const GfMatrix4d singular[] = {
        Scale(GfVec3d(1, 1, 0)) * Translate(GfVec3d(1, 2, 3)),
        GfMatrix4d(1, 2, 3, 0, 2, 4, 6, 0, 0, 0, 1, 0, 0, 0, 0, 1),
        GfMatrix4d(0.0),
    };
    for (const GfMatrix4d& m : singular) EXPECT_EQ(m.RemoveScaleShear(), m);
}

// Captures warnings for the Orthonormalize tests. The handler is global, so it is installed before
// each test and reset afterwards.
class GfOrthonormalizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        warnings().clear();
        // The lambda captures nothing and so needs static storage for the messages. The list
        // outlives a single test, which is why it is cleared first.
        GfSetWarningHandler([](const char* message) { warnings().push_back(message); });
    }
    void TearDown() override { GfSetWarningHandler(nullptr); }
    static std::vector<std::string>& warnings() {
        static std::vector<std::string> list;
        return list;
    }
};

TEST_F(GfOrthonormalizeTest, SkewedRowsBecomeOrthonormal) {
    GfMatrix4d m(1, 0.1, 0, 0, 0.05, 2, 0, 0, 0, 0.2, 0.9, 0, 2, 4, 6, 2);
    EXPECT_TRUE(m.Orthonormalize());
    // The tolerance is looser than the 1e-12 used above because the rows are reached by iteration
    // until they converge.
    EXPECT_TRUE(MatrixNear(Block(m) * Block(m).GetTranspose(), GfMatrix3d(1.0), 1e-6));
    EXPECT_GT(Block(m).GetDeterminant(), 0);
    // Row 3 is divided by its homogeneous coordinate.
    EXPECT_EQ(m.ExtractTranslation(), GfVec3d(1, 2, 3));
    EXPECT_EQ(m[3][3], 1);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(GfOrthonormalizeTest, NearZeroHomogeneousCoordinateIsLeftAlone) {
    // Dividing by 1e-11 would blow the translation 2 up to 2e11, so row 3 is kept as it is. The
    // call still succeeds, as the upper rows are already orthonormal.
    GfMatrix4d m(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 4, 6, 1e-11);
    EXPECT_TRUE(m.Orthonormalize());
    EXPECT_EQ(m[3][0], 2);
    EXPECT_EQ(m[3][3], 1e-11);
}

TEST_F(GfOrthonormalizeTest, CoincidingRowsFailWithAWarning) {
    // Rows 0 and 1 both point along x, with lengths 2 and 3, so no adjustment can make them
    // perpendicular.
    const GfMatrix4d m(2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 1);
    const GfMatrix4d copy = m.GetOrthonormalized();
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("did not converge"), std::string::npos);
    // The rows are still written, here normalised.
    EXPECT_EQ(copy, GfMatrix4d(1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
    EXPECT_EQ(m[0][0], 2);  // GetOrthonormalized works on a copy

    GfMatrix4d quiet = m;
    // Passing false silences the warning but not the failed result, so the count stays at one.
    EXPECT_FALSE(quiet.Orthonormalize(false));
    EXPECT_EQ(warnings().size(), 1u);
}

}  // namespace
}  // namespace usdcore
