// Decomposition of a GfMatrix4d into rotation, scale and shear, and re-orthonormalisation.
#include <cmath>

#include "usd/gf/is_close.h"
#include "usd/gf/jacobi.h"
#include "usd/gf/matrix4d.h"
#include "usd/gf/warning.h"

namespace usdcore {

// The scales come from A * A^T = r * diag(s)^2 * r^T, and u is what remains of A once the stretch
// r * diag(s) * r^T is undone. For A = diag(2, 3, -4) the determinant is -24 and the eigenvalues
// are 4, 9 and 16, so the scales are -2, -3 and -4 and u is diag(-1, -1, 1), a proper rotation.
bool GfMatrix4d::Factor(GfMatrix4d* r, GfVec3d* s, GfMatrix4d* u, GfVec3d* t, GfMatrix4d* p,
                        double eps) const {
    GfMatrix4d rLocal, uLocal, pLocal;
    GfVec3d sLocal, tLocal;
    r = r ? r : &rLocal;
    s = s ? s : &sLocal;
    u = u ? u : &uLocal;
    t = t ? t : &tLocal;
    p = p ? p : &pLocal;

    const GfMatrix3d block = ExtractRotationMatrix();
    const GfMatrix4d a(block, GfVec3d(0.0));
    const double det = block.GetDeterminant();
    const double detSign = det < 0.0 ? -1.0 : 1.0;
    // NaN counts as singular.
    const bool singular = !(detSign * det >= eps);

    *t = ExtractTranslation();

    GfVec3d eigenvalues;
    GfMatrix3d eigenvectors;
    GfJacobiEigen3(block * block.GetTranspose(), &eigenvalues, &eigenvectors);
    *r = GfMatrix4d(eigenvectors, GfVec3d(0.0));

    // Folding the determinant's sign into the scale keeps u a proper rotation.
    GfMatrix4d scaleInverse;
    for (int i = 0; i < 3; ++i) {
        const double lambda = eigenvalues[static_cast<size_t>(i)];
        // An eigenvalue is a squared scale, hence the root; a positive eps keeps the division
        // below finite.
        const double scale = lambda < eps ? detSign * eps : detSign * std::sqrt(lambda);
        (*s)[static_cast<size_t>(i)] = scale;
        // scaleInverse began as the identity, so its [3][3] stays 1 and the product below leaves u
        // affine.
        scaleInverse[i][i] = 1.0 / scale;
    }
    *u = *r * scaleInverse * r->GetTranspose() * a;
    p->SetIdentity();
    return !singular;
}

GfMatrix4d GfMatrix4d::RemoveScaleShear() const {
    GfMatrix4d scaleOrientation, rotation, projection;
    GfVec3d scale, translation;
    if (!Factor(&scaleOrientation, &scale, &rotation, &translation, &projection)) return *this;
    rotation.Orthonormalize();
    // With row vectors the left factor applies first, so the translation lands in row 3 unrotated.
    return rotation * GfMatrix4d().SetTranslate(translation);
}

bool GfMatrix4d::Orthonormalize(bool issueWarning) {
    GfVec3d rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = GfVec3d(m_[i][0], m_[i][1], m_[i][2]);
    const bool converged = GfVec3d::OrthogonalizeBasis(&rows[0], &rows[1], &rows[2], true);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_[i][j] = rows[i][static_cast<size_t>(j)];

    // A homogeneous row 3 is divided out, unless that would divide by (nearly) zero.
    if (m_[3][3] != 1.0 && !GfIsClose(m_[3][3], 0.0, GF_MIN_VECTOR_LENGTH)) {
        // Stopping before column 3 keeps the divisor intact: a row (2, 4, 6, 2) becomes (1, 2, 3,
        // 1).
        for (int j = 0; j < 3; ++j) m_[3][j] /= m_[3][3];
        m_[3][3] = 1.0;
    }
    if (!converged && issueWarning)
        GfPostWarning("OrthogonalizeBasis did not converge, matrix may not be orthonormal.");
    return converged;
}

GfMatrix4d GfMatrix4d::GetOrthonormalized(bool issueWarning) const {
    GfMatrix4d m = *this;
    m.Orthonormalize(issueWarning);
    return m;
}

}  // namespace usdcore
