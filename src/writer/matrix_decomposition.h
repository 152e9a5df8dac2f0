#pragma once

// Splitting a 4x4 transform into translation, rotation and stretch, and moving it between the
// Y-up and Z-up axis conventions. Matrices are for row vectors (p' = p * M, translation in row
// 3), and every factorisation reads M = S * Q (stretch first, then rotation).

#include "usd/gf/matrix3d.h"
#include "usd/gf/matrix4d.h"
#include "usd/gf/vec.h"
#include "writer/core_names.h"

namespace exporter {

// The axis change p -> (x, -z, y): a proper turn of 90 degrees about X, applied alike to the
// translation and to the rotation axis, so the rotation keeps its angle. The stretch is kept in
// the source frame: the result is S * Rm * T' with Rm and T' converted. Returns false, leaving
// *result untouched, when M holds a non-finite value or cannot be decomposed.
bool ConvertMatrixAxes(const GfMatrix4d& m, GfMatrix4d* result);

// M = S * R * T with T the translation, R a proper rotation and S symmetric (negated with R
// when M mirrors). False, outputs untouched, for non-finite input or a failed decomposition.
bool DecomposeAffine(const GfMatrix4d& m, GfMatrix4d* t, GfMatrix4d* r, GfMatrix4d* s);

// Polar decomposition M = S * Q, Q orthogonal, S symmetric, by the scaled Newton iteration;
// *det receives the determinant of the last iterate (0 when M is rank-deficient). Returns false,
// outputs untouched, for non-finite input, an iterate that overflows, or no convergence within
// the iteration cap.
bool PolarDecompose(const GfMatrix3d& m, GfMatrix3d* s, GfMatrix3d* q, double* det);

// Orthogonal factor of a matrix of rank 2 or less, given its adjoint transpose.
GfMatrix3d PolarRank2(const GfMatrix3d& m, const GfMatrix3d& adjointTranspose);
// Orthogonal factor of a matrix of rank 1 or less.
GfMatrix3d PolarRank1(const GfMatrix3d& m);

// Eigenvalues and eigenvectors (as columns) of the symmetric upper-left 3x3 of a. False, outputs
// untouched, when that block holds a value that is not finite.
bool JacobiEigen3(const GfMatrix4d& a, GfVec3d* eigenvalues, GfMatrix3d* eigenvectors);

// Rows: row1 x row2, row2 x row0, row0 x row1.
GfMatrix3d AdjointTranspose(const GfMatrix3d& m);
// Largest column sum of magnitudes.
double MatrixNormOne(const GfMatrix3d& m);
// Largest row sum of magnitudes.
double MatrixNormInf(const GfMatrix3d& m);
// Column of the largest magnitude (the first on ties, row by row); -1 when all are 0.
int FindMaxColumn(const GfMatrix3d& m);
// Householder vector u of v, scaled so that c - u (u . c) reflects v onto the Z axis; the zero
// vector gives the zero vector, which reflects nothing.
GfVec3d MakeReflector(const GfVec3d& v);
GfMatrix3d ReflectColumns(const GfMatrix3d& m, const GfVec3d& u);
GfMatrix3d ReflectRows(const GfMatrix3d& m, const GfVec3d& u);
// 0 for magnitudes below 1e-8.
double SnapToZero(double value);

}  // namespace exporter
