/*
 * Factors a transform through the polar decomposition of its 3x3 block and uses the factors to
 * change its up axis. ConvertMatrixAxes calls DecomposeAffine, which calls PolarDecompose; that
 * iterates on invertible input and hands singular input to PolarRank2, which falls back to
 * PolarRank1. The rank functions use Householder reflections to shrink the problem to a 2x2 block
 * or a single entry, solve that, and reflect the answer back. No state is kept between calls, and
 * failure travels up as false before an output is written.
 */
#include "writer/matrix_decomposition.h"

#include <algorithm>
#include <cmath>

#include "usd/gf/jacobi.h"
#include "usd/gf/rotation.h"

namespace exporter {

namespace {

constexpr double kPolarTolerance = 1e-6;
// The scaled Newton iteration settles in well under 20 steps even for nearly singular input.
constexpr int kMaxPolarIterations = 100;
constexpr double kOrthogonalityTolerance = 1e-6;

template <class Matrix, int N>
bool AllFinite(const Matrix& m) {
    return std::all_of(m.data(), m.data() + N * N, [](double v) { return std::isfinite(v); });
}

bool AllFinite(const GfMatrix3d& m) { return AllFinite<GfMatrix3d, 3>(m); }
bool AllFinite(const GfMatrix4d& m) { return AllFinite<GfMatrix4d, 4>(m); }

// S is symmetric in exact arithmetic only; averaging mirrored entries removes the rounding
// difference.
GfMatrix3d Symmetrized(const GfMatrix3d& m) {
    GfMatrix3d out = m;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) out[i][j] = out[j][i] = 0.5 * (m[i][j] + m[j][i]);
    return out;
}

// Clears rounding residue, such as the 6e-17 that a cosine of 90 degrees leaves behind.
GfMatrix3d Snapped(const GfMatrix3d& m) {
    GfMatrix3d out = m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = SnapToZero(m[i][j]);
    return out;
}

// Compares directions only, not row lengths. The negated test makes a NaN product count as not
// orthogonal.
bool RowsNearlyOrthogonal(const GfMatrix4d& m) {
    const auto row = [&m](int i) { return GfVec3d(m[i][0], m[i][1], m[i][2]); };
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (!(std::fabs(row(i) * row(j)) < kOrthogonalityTolerance)) return false;
    return true;
}

// (x, y, z) -> (x, -z, y): the same proper turn for positions and for rotation axes.
GfVec3d ConvertAxes(const GfVec3d& v) { return GfVec3d(v[0], -v[2], v[1]); }

}  // namespace

// A translation of (1, 2, 3) becomes (1, -3, 2), and a turn about +Z becomes the same turn about
// -Y. *result is written last, so it may be the same matrix as m.
bool ConvertMatrixAxes(const GfMatrix4d& m, GfMatrix4d* result) {
    GfMatrix4d translation, rotation, stretch;
    if (!DecomposeAffine(m, &translation, &rotation, &stretch)) return false;

    const GfMatrix4d convertedTranslation =
        GfMatrix4d().SetTranslate(ConvertAxes(m.ExtractTranslation()));

    // Reading an axis and angle presumes orthonormal rows, so a rotation that has drifted is
    // repaired first.
    if (!RowsNearlyOrthogonal(rotation)) rotation = rotation.GetOrthonormalized(true);
    const GfRotation source = rotation.ExtractRotation();
    const GfRotation converted(ConvertAxes(source.GetAxis()), source.GetAngle());
    GfMatrix4d convertedRotation;
    convertedRotation.SetRotate(GfRotation().SetQuat(converted.GetQuat()));

    *result = stretch * convertedRotation * convertedTranslation;
    return true;
}

bool DecomposeAffine(const GfMatrix4d& m, GfMatrix4d* t, GfMatrix4d* r, GfMatrix4d* s) {
    if (!AllFinite(m)) return false;
    GfMatrix3d stretch, rotation;
    double det = 0.0;
    if (!PolarDecompose(m.ExtractRotationMatrix(), &stretch, &rotation, &det)) return false;
    // A mirror goes into the stretch so that the rotation stays proper.
    if (rotation.GetDeterminant() < 0.0) {
        rotation = -rotation;
        stretch = -stretch;
    }
    t->SetTranslate(m.ExtractTranslation());
    r->SetRotate(rotation);
    s->SetRotate(stretch);
    return true;
}

// Averages the iterate with its inverse transpose until it stops changing, which drives its
// singular values to 1. For 2I the first step has gamma 0.5 and lands on I, the second sees no
// change, and S is 2I; *det is then 1, not 8.
bool PolarDecompose(const GfMatrix3d& m, GfMatrix3d* s, GfMatrix3d* q, double* det) {
    if (!AllFinite(m)) return false;
    GfMatrix3d iterate = m;
    double normOne = MatrixNormOne(iterate);
    double normInf = MatrixNormInf(iterate);
    double lastDet = 0.0;
    bool converged = false;
    for (int i = 0; i < kMaxPolarIterations && !converged; ++i) {
        const GfMatrix3d adjoint = AdjointTranspose(iterate);
        // Finite input can still overflow here: entries of 1e200 have products beyond the range of
        // a double.
        if (!AllFinite(adjoint)) return false;
        lastDet = iterate.GetRow(0) * adjoint.GetRow(0);
        // Has to come before the scaling, which divides by the determinant and by the norms, all 0
        // for a zero matrix.
        if (lastDet == 0.0) {
            iterate = PolarRank2(iterate, adjoint);
            converged = true;
            break;
        }
        const double gamma = std::sqrt(
            std::sqrt(MatrixNormInf(adjoint) * MatrixNormOne(adjoint) / (normInf * normOne)) /
            std::fabs(lastDet));
        const GfMatrix3d next = iterate * (gamma / 2.0) + adjoint * (0.5 / (gamma * lastDet));
        if (!AllFinite(next)) return false;
        const double change = MatrixNormOne(iterate - next);
        iterate = next;
        normOne = MatrixNormOne(iterate);
        normInf = MatrixNormInf(iterate);
        converged = !(change > kPolarTolerance * normOne);
    }
    // The outputs are written only past this point. Q is orthogonal, so M = S * Q gives S as M
    // times the transpose of Q.
    if (!converged) return false;

    *s = Snapped(Symmetrized(m * iterate.GetTranspose()));
    *q = Snapped(iterate);
    *det = lastDet;
    return true;
}

// With rank 2, a non-zero column of the adjoint transpose is orthogonal to all columns of m.
// Reflecting it onto Z empties row 2, and reflecting the cross product of the other two rows onto
// Z empties column 2.
GfMatrix3d PolarRank2(const GfMatrix3d& m, const GfMatrix3d& adjointTranspose) {
    const int col = FindMaxColumn(adjointTranspose);
    if (col < 0) return PolarRank1(m);

    const GfVec3d r1 = MakeReflector(adjointTranspose.GetColumn(col));
    GfMatrix3d w = ReflectColumns(m, r1);
    const GfVec3d r2 = MakeReflector(GfCross(w.GetRow(0), w.GetRow(1)));
    w = ReflectRows(w, r2);

    // What is left is a 2x2 problem in the upper-left corner: find its nearest rotation or
    // reflection.
    const double a = w[0][0], b = w[0][1], c = w[1][0], d = w[1][1];
    // The sign of the 2x2 determinant picks a rotation or a reflection. For a = 0, b = -2, c = 2,
    // d = 0 it is a rotation with cosine 0 and sine 4, normalised to 1, so q holds 0, -1, 1, 0.
    const bool proper = a * d > b * c;
    double cosine = proper ? d + a : d - a;
    double sine = proper ? c - b : c + b;
    const double length = std::hypot(cosine, sine);
    if (length > 0.0) {
        cosine /= length;
        sine /= length;
    } else {
        cosine = 1.0;
        sine = 0.0;
    }
    GfMatrix3d q(1.0);
    if (proper) {
        q[0][0] = q[1][1] = cosine;
        q[1][0] = sine;
        q[0][1] = -sine;
    } else {
        q[0][0] = -cosine;
        q[1][1] = cosine;
        q[0][1] = q[1][0] = sine;
    }
    // A reflection is its own inverse, so applying the same two again carries q back to the
    // original frame.
    return ReflectRows(ReflectColumns(q, r1), r2);
}

// Two reflections leave a single entry at [2][2], whose sign goes into Q so that S does not turn
// negative: diag(0, 0, -3) gives Q = diag(1, 1, -1) and S = diag(0, 0, 3). A zero matrix gives the
// identity.
GfMatrix3d PolarRank1(const GfMatrix3d& m) {
    GfMatrix3d q(1.0);
    const int col = FindMaxColumn(m);
    if (col < 0) return q;

    const GfVec3d r1 = MakeReflector(m.GetColumn(col));
    GfMatrix3d w = ReflectColumns(m, r1);
    const GfVec3d r2 = MakeReflector(w.GetRow(2));
    w = ReflectRows(w, r2);
    if (w[2][2] < 0.0) q[2][2] = -1.0;
    return ReflectRows(ReflectColumns(q, r1), r2);
}

bool JacobiEigen3(const GfMatrix4d& a, GfVec3d* eigenvalues, GfMatrix3d* eigenvectors) {
    const GfMatrix3d block = a.ExtractRotationMatrix();
    if (!AllFinite(block)) return false;
    GfJacobiEigen3(block, eigenvalues, eigenvectors);
    return true;
}

// Divided by the determinant this is the inverse transpose; undivided, it stays defined for
// singular matrices.
GfMatrix3d AdjointTranspose(const GfMatrix3d& m) {
    GfMatrix3d out;
    out.SetRow(0, GfCross(m.GetRow(1), m.GetRow(2)));
    out.SetRow(1, GfCross(m.GetRow(2), m.GetRow(0)));
    out.SetRow(2, GfCross(m.GetRow(0), m.GetRow(1)));
    return out;
}

double MatrixNormOne(const GfMatrix3d& m) {
    double norm = 0.0;
    for (int j = 0; j < 3; ++j)
        norm = std::max(norm, std::fabs(m[0][j]) + std::fabs(m[1][j]) + std::fabs(m[2][j]));
    return norm;
}

double MatrixNormInf(const GfMatrix3d& m) {
    double norm = 0.0;
    for (int i = 0; i < 3; ++i)
        norm = std::max(norm, std::fabs(m[i][0]) + std::fabs(m[i][1]) + std::fabs(m[i][2]));
    return norm;
}

int FindMaxColumn(const GfMatrix3d& m) {
    double largest = 0.0;
    int col = -1;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m[i][j]) > largest) {
                largest = std::fabs(m[i][j]);
                col = j;
            }
    return col;
}

GfVec3d MakeReflector(const GfVec3d& v) {
    // The reflector does not depend on the length of v, so work on v over its largest
    // magnitude: nothing overflows or underflows, and the zero vector is caught here.
    const double largest = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
    if (!(largest > 0.0) || !std::isfinite(largest)) return GfVec3d(0.0);
    const GfVec3d scaled(v[0] / largest, v[1] / largest, v[2] / largest);
    const double length = scaled.GetLength();
    // Adding the length with the sign of z avoids cancellation when v is already close to the Z
    // axis. The image therefore lies on the opposite side: (3, 0, 4) goes to (0, 0, -5).
    const GfVec3d u(scaled[0], scaled[1], scaled[2] + (scaled[2] < 0.0 ? -length : length));
    // Scaled to u . u = 2, so the two reflect functions need no division.
    return u * std::sqrt(2.0 / (u * u));
}

// Multiplies by the reflection from the left, ReflectRows from the right; a zero u changes nothing
// in either.
GfMatrix3d ReflectColumns(const GfMatrix3d& m, const GfVec3d& u) {
    GfMatrix3d out = m;
    for (int j = 0; j < 3; ++j) {
        const GfVec3d column = m.GetColumn(j);
        out.SetColumn(j, column - u * (u * column));
    }
    return out;
}

GfMatrix3d ReflectRows(const GfMatrix3d& m, const GfVec3d& u) {
    GfMatrix3d out = m;
    for (int i = 0; i < 3; ++i) {
        const GfVec3d row = m.GetRow(i);
        out.SetRow(i, row - u * (u * row));
    }
    return out;
}

double SnapToZero(double value) { return std::fabs(value) < 1e-8 ? 0.0 : value; }

}  // namespace exporter
