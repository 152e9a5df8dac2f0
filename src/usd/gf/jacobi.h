#pragma once

#include "usd/gf/matrix3d.h"
#include "usd/gf/vec.h"

namespace usdcore {

// Eigenvalues and eigenvectors (the columns of *eigenvectors) of a symmetric matrix, by cyclic
// Jacobi rotations: at most 50 sweeps, small entries skipped during the first three and
// negligible ones zeroed from the fifth. Only the upper triangle of a is read. After the last
// sweep the current estimate is returned as it stands.
void GfJacobiEigen3(const GfMatrix3d& a, GfVec3d* eigenvalues, GfMatrix3d* eigenvectors);

}  // namespace usdcore
