#pragma once

#include "usd/gf/matrix3d.h"
#include "usd/gf/quat.h"
#include "usd/gf/vec.h"

namespace usdcore {

class GfMatrix4f;
class GfRotation;

// A 4x4 double matrix for row vectors (p' = p * M): translation sits in row 3.
class GfMatrix4d {
  public:
    GfMatrix4d() { SetIdentity(); }
    explicit GfMatrix4d(double diagonal) { SetDiagonal(diagonal); }
    GfMatrix4d(double m00, double m01, double m02, double m03, double m10, double m11, double m12,
               double m13, double m20, double m21, double m22, double m23, double m30, double m31,
               double m32, double m33);
    // The 3x3 block with a translation row.
    GfMatrix4d(const GfMatrix3d& block, const GfVec3d& translation);
    explicit GfMatrix4d(const GfMatrix4f& m);
    // From 16 values row by row (a host's float matrix, say).
    template <class T>
    static GfMatrix4d FromRowMajor(const T* values) {
        GfMatrix4d m;
        for (int i = 0; i < 16; ++i) m.m_[i / 4][i % 4] = static_cast<double>(values[i]);
        return m;
    }

    double* operator[](int row) { return m_[row]; }
    const double* operator[](int row) const { return m_[row]; }
    const double* data() const { return &m_[0][0]; }
    double* data() { return &m_[0][0]; }

    GfMatrix4d& SetIdentity() { return SetDiagonal(1.0); }
    GfMatrix4d& SetDiagonal(double d);
    GfMatrix4d& SetDiagonal(const GfVec4d& d);
    GfMatrix4d& SetTranslate(const GfVec3d& t);
    GfMatrix4d& SetScale(const GfVec3d& s);
    GfMatrix4d& SetScale(double s);
    GfMatrix4d& SetRotate(const GfQuatd& q);
    GfMatrix4d& SetRotate(const GfRotation& r);
    // Sets the 3x3 block and clears translation.
    GfMatrix4d& SetRotate(const GfMatrix3d& m);
    GfMatrix4d& SetTranslateOnly(const GfVec3d& t);

    GfVec3d ExtractTranslation() const { return GfVec3d(m_[3][0], m_[3][1], m_[3][2]); }
    GfQuatd ExtractRotationQuat() const;
    GfRotation ExtractRotation() const;
    GfMatrix3d ExtractRotationMatrix() const;
    GfVec3d Transform(const GfVec3d& p) const;
    GfVec3d TransformDir(const GfVec3d& v) const;

    GfMatrix4d GetTranspose() const;
    double GetDeterminant() const;
    double GetDeterminant3() const;
    // Returns the identity scaled by a huge value when the matrix is singular (as USD does);
    // *det receives the determinant when given.
    GfMatrix4d GetInverse(double* det = nullptr, double eps = 0.0) const;

    // Polar decomposition of the 3x3 block A = r * diag(s) * r^T * u, with the eigenvectors of
    // A * A^T as the columns of r, u a proper rotation (a reflection goes into the sign of s),
    // t the translation row and p the identity. Returns false when |det A| < eps; the outputs
    // are written either way, with eigenvalues below eps clamped.
    bool Factor(GfMatrix4d* r, GfVec3d* s, GfMatrix4d* u, GfVec3d* t, GfMatrix4d* p,
                double eps = 1e-10) const;
    // The rotation and translation alone; a singular matrix comes back unchanged.
    GfMatrix4d RemoveScaleShear() const;
    // Orthonormalises rows 0-2 and divides row 3 by m[3][3]. Returns false, after warning when
    // asked to, if the rows would not settle; they are written all the same.
    bool Orthonormalize(bool issueWarning = true);
    GfMatrix4d GetOrthonormalized(bool issueWarning = true) const;

    friend GfMatrix4d operator*(const GfMatrix4d& a, const GfMatrix4d& b);
    GfMatrix4d& operator*=(const GfMatrix4d& b) { return *this = *this * b; }
    friend bool operator==(const GfMatrix4d& a, const GfMatrix4d& b);
    friend bool operator!=(const GfMatrix4d& a, const GfMatrix4d& b) { return !(a == b); }

  private:
    double m_[4][4];
};

bool GfIsClose(const GfMatrix4d& a, const GfMatrix4d& b, double eps);

}  // namespace usdcore
