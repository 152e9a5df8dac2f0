/*
 * Checks the splitting of affine matrices into translation, rotation and stretch, together with
 * the polar, eigenvalue and reflection helpers. Most checks test properties, such as
 * orthogonality, symmetry or the product giving the input back, because these pin a result without
 * storing it. Vectors are rows, so in a product the left factor acts first. Where input has to be
 * refused, outputs are filled with a marker value beforehand to show that a failed call leaves
 * them alone.
 */
#include "writer/matrix_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "usd/gf/rotation.h"
#include "usd/gf_matchers.h"

namespace exporter {
namespace {

using gftest::Block;
using gftest::MatrixNear;

GfMatrix4d Rotate(const GfVec3d& axis, double degrees) {
    return GfMatrix4d().SetRotate(GfRotation(axis, degrees));
}
GfMatrix4d Scale(const GfVec3d& s) { return GfMatrix4d().SetScale(s); }
GfMatrix4d Translate(const GfVec3d& t) { return GfMatrix4d().SetTranslate(t); }
// Ones on the diagonal and zeros above it make the determinant exactly 1, so multiplying by this
// shear never changes whether a matrix is mirrored.
const GfMatrix3d kShear(1, 0, 0, 0.7, 1, 0, -0.3, 0.2, 1);

// Points change as p -> p * C = (x, -z, y), so a transform M becomes C^-1 * M * C.
const GfMatrix4d kAxes(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);

// Orthogonality alone would also accept a reflection, whose determinant is -1; the second
// condition rules that out.
bool IsProperRotation(const GfMatrix3d& m) {
    return MatrixNear(m * m.GetTranspose(), GfMatrix3d(1.0), 1e-9) &&
           std::fabs(m.GetDeterminant() - 1.0) < 1e-9;
}

// With (x, y, z) becoming (x, -z, y), the Y axis (0, 1, 0) turns into (0, 0, 1) and the offset (1,
// 2, 3) into (1, -3, 2).
TEST(ConvertMatrixAxesTest, TurnAboutYBecomesTurnAboutZ) {
    const GfMatrix4d m = Rotate(GfVec3d(0, 1, 0), 30) * Translate(GfVec3d(1, 2, 3));
    GfMatrix4d result;
    ASSERT_TRUE(ConvertMatrixAxes(m, &result));
    EXPECT_TRUE(MatrixNear(result, Rotate(GfVec3d(0, 0, 1), 30) * Translate(GfVec3d(1, -3, 2))));
    const GfRotation r = result.ExtractRotation();
    // Axis and angle are checked apart because -30 degrees about -Z is the same matrix; the
    // extracted form has to be the positive one.
    EXPECT_TRUE(gftest::VecNear(r.GetAxis(), GfVec3d(0, 0, 1), 1e-12));
    EXPECT_NEAR(r.GetAngle(), 30, 1e-10);
}

// The uniform scale of 2 fits in here because it commutes with any rotation and so looks the same
// in both frames.
TEST(ConvertMatrixAxesTest, RotationAndTranslationChangeAxesAlike) {
    // Without a stretch, the result is the same transform seen in the new axes.
    const GfMatrix4d matrices[] = {
        Rotate(GfVec3d(0, 0, 1), 30) * Translate(GfVec3d(1, 2, 3)),
        Rotate(GfVec3d(1, 0, 0), -75) * Translate(GfVec3d(0, 5, 0)),
        Rotate(GfVec3d(1, 2, 3), 140) * Translate(GfVec3d(-4, 0.5, 9)),
        Rotate(GfVec3d(0, 1, 1), 180),
        Scale(GfVec3d(2, 2, 2)) * Rotate(GfVec3d(3, -1, 1), 65) * Translate(GfVec3d(1, 1, 1)),
    };
    for (const GfMatrix4d& m : matrices) {
        GfMatrix4d result;
        ASSERT_TRUE(ConvertMatrixAxes(m, &result));
        // kAxes is a pure rotation, so its transpose serves as its inverse.
        EXPECT_TRUE(MatrixNear(result, kAxes.GetTranspose() * m * kAxes, 1e-12));
        // Points land where the converted points of the original land.
        const GfVec3d p(0.3, -2, 7);
        EXPECT_TRUE(gftest::VecNear(result.Transform(kAxes.TransformDir(p)),
                                    kAxes.TransformDir(m.Transform(p)), 1e-12));
    }
}

// A plain change of axes would swap the last two factors and give (2, 4, 3). The stretch is
// instead kept as it was, and only rotation and translation are converted.
TEST(ConvertMatrixAxesTest, StretchStaysInTheSourceFrame) {
    GfMatrix4d result;
    ASSERT_TRUE(ConvertMatrixAxes(Scale(GfVec3d(2, 3, 4)), &result));
    EXPECT_TRUE(MatrixNear(result, Scale(GfVec3d(2, 3, 4))));
}

TEST(ConvertMatrixAxesTest, NonFiniteInputIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Covers the diagonal, the translation row and also the fourth column (7 and 15), so a bad
    // value is refused even where an affine matrix holds only constants.
    const int cells[] = {0, 5, 7, 10, 12, 14, 15};
    for (const double bad : {nan, inf, -inf}) {
        for (const int cell : cells) {
            GfMatrix4d m = Rotate(GfVec3d(1, 0, 0), 20);
            m.data()[cell] = bad;
            // The marker 7 is no plausible result, so finding it afterwards shows that the refused
            // call wrote nothing there.
            GfMatrix4d result(7.0), t(7.0), r(7.0), s(7.0);
            EXPECT_FALSE(ConvertMatrixAxes(m, &result)) << cell;
            EXPECT_FALSE(DecomposeAffine(m, &t, &r, &s)) << cell;
            EXPECT_EQ(result, GfMatrix4d(7.0));
            EXPECT_EQ(s, GfMatrix4d(7.0));
        }
    }
}

struct AffineCase {
    const char* name;
    GfMatrix4d m;
    bool mirrored;
};

// A mirroring ends up in the stretch: its determinant turns negative while the rotation stays
// proper. A shear is divided between the two, since the stretch has to be symmetric and the input
// is not.
TEST(DecomposeAffineTest, StretchRotationTranslationRebuildTheMatrix) {
    const AffineCase cases[] = {
        {"rotated", Rotate(GfVec3d(1, 2, 3), 50) * Translate(GfVec3d(1, 2, 3)), false},
        {"scaled", Scale(GfVec3d(2, 3, 0.5)) * Rotate(GfVec3d(0, 1, 1), 75), false},
        {"sheared", GfMatrix4d(kShear, GfVec3d(4, 5, 6)) * Rotate(GfVec3d(3, -1, 2), 140), false},
        {"mirrored", Scale(GfVec3d(-1, 1, 1)) * Rotate(GfVec3d(0, 0, 1), 35), true},
        {"mirrored and sheared", Scale(GfVec3d(2, -3, 1)) * GfMatrix4d(kShear, GfVec3d(0, 0, 0)),
         true},
    };
    for (const AffineCase& c : cases) {
        GfMatrix4d t, r, s;
        ASSERT_TRUE(DecomposeAffine(c.m, &t, &r, &s)) << c.name;
        EXPECT_TRUE(IsProperRotation(Block(r))) << c.name;
        EXPECT_TRUE(MatrixNear(Block(s), Block(s).GetTranspose(), 1e-12)) << c.name;
        EXPECT_EQ(s.GetDeterminant3() < 0, c.mirrored) << c.name;
        // Exact, because the translation has to be taken over from the input without any
        // arithmetic.
        EXPECT_EQ(t, Translate(c.m.ExtractTranslation())) << c.name;
        // The order is fixed: stretch first, then rotation, then translation. Another order would
        // not give the input back.
        EXPECT_TRUE(MatrixNear(s * r * t, c.m, 1e-9)) << c.name;
    }
}

struct PolarCase {
    const char* name;
    GfMatrix3d m;
    bool rankDeficient;
};

// The symmetric factor stands on the left, m = s * q. Even for a singular input q has to be a full
// orthogonal matrix, although the input then leaves part of it undetermined.
TEST(PolarDecomposeTest, OrthogonalTimesSymmetricForEveryRank) {
    const GfMatrix3d turn = Block(Rotate(GfVec3d(1, -2, 0.5), 40));
    const PolarCase cases[] = {
        {"full rank", kShear * turn, false},
        {"nearly singular", GfMatrix3d(1, 0, 0, 0, 1e-7, 0, 0, 0, 1) * turn, false},
        {"rank 2", GfMatrix3d(2, 0, 0, 0, 3, 0, 0, 0, 0) * turn, true},
        {"rank 2, dependent rows", GfMatrix3d(1, 2, 3, 2, 4, 6, 0, 1, 1), true},
        {"rank 1", GfMatrix3d(1, 2, 3, 2, 4, 6, -1, -2, -3), true},
        {"rank 1, one element", GfMatrix3d(0, 0, 0, 0, 0, -4, 0, 0, 0), true},
    };
    for (const PolarCase& c : cases) {
        GfMatrix3d s, q;
        double det = -1;
        ASSERT_TRUE(PolarDecompose(c.m, &s, &q, &det)) << c.name;
        EXPECT_TRUE(MatrixNear(q * q.GetTranspose(), GfMatrix3d(1.0), 1e-9)) << c.name;
        EXPECT_EQ(s, s.GetTranspose()) << c.name;
        EXPECT_TRUE(MatrixNear(s * q, c.m, 1e-8)) << c.name;
        // The reported determinant belongs to q, not to the input: the nearly singular case has an
        // input determinant of about 1e-7 and still reports a magnitude of 1. Zero marks a
        // rank-deficient input.
        if (c.rankDeficient)
            EXPECT_EQ(det, 0) << c.name;
        else
            EXPECT_NEAR(std::fabs(det), 1, 1e-5) << c.name;
    }
}

// The outputs start at 5 and -1, so each expected value has to be written by the call. Zero input
// counts as success.
TEST(PolarDecomposeTest, ZeroMatrixGivesIdentityAndZero) {
    GfMatrix3d s(5.0), q(5.0);
    double det = -1;
    ASSERT_TRUE(PolarDecompose(GfMatrix3d(0.0), &s, &q, &det));
    EXPECT_EQ(q, GfMatrix3d(1.0));
    EXPECT_EQ(s, GfMatrix3d(0.0));
    EXPECT_EQ(det, 0);
}

// Both off-diagonal values lie far below the 1e-8 limit of SnapToZero, so the factors can be
// compared exactly with clean matrices.
TEST(PolarDecomposeTest, TinyValuesComeOutAsExactZeros) {
    GfMatrix3d m(2, 0, 0, 0, 3, 0, 0, 0, 4);
    m[0][1] = 1e-12;
    m[2][0] = -3e-12;
    GfMatrix3d s, q;
    double det = 0;
    ASSERT_TRUE(PolarDecompose(m, &s, &q, &det));
    EXPECT_EQ(q, GfMatrix3d(1.0));
    EXPECT_EQ(s, GfMatrix3d(2, 0, 0, 0, 3, 0, 0, 0, 4));
}

// Each input element is finite and the determinant is about 1, so checking the input alone would
// not catch this. A product of two values near 1e300 exceeds the range of a double, and the call
// has to notice and leave its outputs alone.
TEST(PolarDecomposeTest, OverflowingIterateIsRefused) {
    GfMatrix3d s(5.0), q(5.0);
    double det = 5;
    EXPECT_FALSE(PolarDecompose(GfMatrix3d(1e300, 0, 0, 0, 1, 0, 0, 0, 1e-300), &s, &q, &det));
    EXPECT_EQ(q, GfMatrix3d(5.0));
    EXPECT_EQ(det, 5);
}

TEST(MakeReflectorTest, ReflectsOntoTheZAxis) {
    for (const GfVec3d& v : {GfVec3d(1, 2, 3), GfVec3d(1, 2, -3), GfVec3d(0, 0, -2)}) {
        const GfVec3d u = MakeReflector(v);
        GfMatrix3d m(0.0);
        m.SetColumn(1, v);
        const GfVec3d reflected = ReflectColumns(m, u).GetColumn(1);
        // The sign of the remaining component is left open, as a reflection may map onto either
        // half of the axis; only its length is fixed.
        EXPECT_TRUE(gftest::VecNear(reflected, GfVec3d(0, 0, reflected[2]), 1e-15));
        EXPECT_NEAR(std::fabs(reflected[2]), v.GetLength(), 1e-14);
        // With a squared length of 2, the reflection is simply v - u (u · v), without a further
        // factor or division.
        EXPECT_NEAR(u.GetLengthSq(), 2, 1e-14);
    }
}

TEST(MakeReflectorTest, ExtremeLengthsAndZeroStayFinite) {
    // Elements of 1 and 2 keep their exact ratios even when scaled to the subnormal 1e-320, so the
    // tight tolerance holds.
    const GfVec3d v(1, -2, 2);
    // Squaring such values directly would underflow to zero or overflow to infinity, so the length
    // cannot be taken from the raw vector.
    for (const double scale : {1e-300, 1e-320, 1e300})
        EXPECT_TRUE(gftest::VecNear(MakeReflector(v * scale), MakeReflector(v), 1e-15)) << scale;
    // The zero vector reflects nothing instead of dividing by zero.
    EXPECT_EQ(MakeReflector(GfVec3d(0, 0, 0)), GfVec3d(0, 0, 0));
}

TEST(MatrixHelpersTest, ReflectRowsIsReflectColumnsTransposed) {
    const GfVec3d u = MakeReflector(GfVec3d(1, -1, 2));
    EXPECT_TRUE(MatrixNear(ReflectRows(kShear, u),
                           ReflectColumns(kShear.GetTranspose(), u).GetTranspose()));
}

TEST(MatrixHelpersTest, AdjointTransposeIsDeterminantTimesInverseTranspose) {
    // The determinant is 3, so the inverse used for the comparison exists.
    const GfMatrix3d m(2, 1, 0, -1, 3, 0.5, 0, 4, 1);
    EXPECT_TRUE(
        MatrixNear(AdjointTranspose(m), m.GetInverse().GetTranspose() * m.GetDeterminant(), 1e-14));
}

// The largest column sum (15) and the largest row sum (15.5) differ, so swapping the two norms
// would show.
TEST(MatrixHelpersTest, Norms) {
    const GfMatrix3d m(1, -2, 3, -4, 5, -6, 7, 8, 0.5);
    EXPECT_EQ(MatrixNormOne(m), 15);    // column 1: 2 + 5 + 8
    EXPECT_EQ(MatrixNormInf(m), 15.5);  // row 2: 7 + 8 + 0.5
}

// The column is that of the largest absolute value, or -1 when there is none. There is no lower
// threshold: -1e-300 still counts. On the tie a search column by column would give 0 instead of 2.
TEST(MatrixHelpersTest, FindMaxColumn) {
    const struct {
        GfMatrix3d m;
        int column;
    } cases[] = {
        {GfMatrix3d(0.0), -1},
        {GfMatrix3d(1, 0, 0, 0, -5, 0, 0, 0, 2), 1},
        {GfMatrix3d(0, 0, 3, 3, 0, 0, 0, 0, 0), 2},  // the first on a tie, row by row
        {GfMatrix3d(0, 0, 0, 0, 0, 0, -1e-300, 0, 0), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FindMaxColumn(c.m), c.column);
}

// The limit itself is not snapped: 1e-8 stays, while -9.9e-9 becomes 0.
TEST(MatrixHelpersTest, SnapToZero) {
    const struct {
        double in, out;
    } cases[] = {{5e-9, 0}, {-9.9e-9, 0}, {1e-8, 1e-8}, {-2e-8, -2e-8}, {3, 3}};
    for (const auto& c : cases) EXPECT_EQ(SnapToZero(c.in), c.out) << c.in;
}

// Exact results show that no rotation was applied, and the values keep their order on the diagonal
// instead of being sorted.
TEST(JacobiEigen3Test, DiagonalMatrixStopsAtOnce) {
    GfVec3d values;
    GfMatrix3d vectors(5.0);
    ASSERT_TRUE(JacobiEigen3(Scale(GfVec3d(3, -1, 2)), &values, &vectors));
    EXPECT_EQ(values, GfVec3d(3, -1, 2));
    EXPECT_EQ(vectors, GfMatrix3d(1.0));
}

TEST(JacobiEigen3Test, EigenvectorsAreColumns) {
    // The nines fill the fourth row and column, which must not influence the result; the 3x3 block
    // inside is symmetric.
    const GfMatrix4d a(4, 1, -2, 9, 1, 2, 0.5, 9, -2, 0.5, 3, 9, 9, 9, 9, 9);
    GfVec3d values;
    GfMatrix3d vectors;
    ASSERT_TRUE(JacobiEigen3(a, &values, &vectors));
    EXPECT_TRUE(MatrixNear(vectors.GetTranspose() * vectors, GfMatrix3d(1.0), 1e-14));
    const GfMatrix3d block = Block(a);
    for (int i = 0; i < 3; ++i) {
        const GfVec3d v = vectors.GetColumn(i);
        // The block is symmetric, so multiplying a column vector from the left as a row satisfies
        // the same eigenvalue equation.
        EXPECT_TRUE(gftest::VecNear(v * block, v * values[size_t(i)], 1e-13));
    }
}

// Both halves of the block are checked, (1, 2) as well as (2, 1), although symmetry would make one
// redundant. Bad values in the fourth row or column are ignored and the call succeeds.
TEST(JacobiEigen3Test, NonFiniteInputIsRefusedOnlyInsideTheBlock) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        int row, column;
        bool refused;
    } cells[] = {{0, 0, true}, {1, 2, true}, {2, 1, true}, {3, 0, false}, {0, 3, false}};
    for (const double bad : {nan, inf, -inf}) {
        for (const auto& cell : cells) {
            GfMatrix4d a = Scale(GfVec3d(3, -1, 2));
            a[cell.row][cell.column] = bad;
            GfVec3d values(7, 7, 7);
            GfMatrix3d vectors(7.0);
            EXPECT_EQ(JacobiEigen3(a, &values, &vectors), !cell.refused) << cell.row << cell.column;
            if (cell.refused) {
                EXPECT_EQ(values, GfVec3d(7, 7, 7));
                EXPECT_EQ(vectors, GfMatrix3d(7.0));
            }
        }
    }
}

}  // namespace
}  // namespace exporter
