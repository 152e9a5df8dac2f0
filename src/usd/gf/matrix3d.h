#pragma once

#include "usd/gf/vec.h"

namespace usdcore {

// A 3x3 double matrix for row vectors (v' = v * M).
class GfMatrix3d {
  public:
    GfMatrix3d() { SetIdentity(); }
    explicit GfMatrix3d(double diagonal) { SetDiagonal(diagonal); }
    GfMatrix3d(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
               double m21, double m22);

    double* operator[](int row) { return m_[row]; }
    const double* operator[](int row) const { return m_[row]; }
    const double* data() const { return &m_[0][0]; }
    double* data() { return &m_[0][0]; }

    GfMatrix3d& SetIdentity() { return SetDiagonal(1.0); }
    GfMatrix3d& SetZero() { return SetDiagonal(0.0); }
    GfMatrix3d& SetDiagonal(double d);
    GfMatrix3d& SetDiagonal(const GfVec3d& d);

    GfVec3d GetRow(int i) const { return GfVec3d(m_[i][0], m_[i][1], m_[i][2]); }
    GfVec3d GetColumn(int j) const { return GfVec3d(m_[0][j], m_[1][j], m_[2][j]); }
    void SetRow(int i, const GfVec3d& v);
    void SetColumn(int j, const GfVec3d& v);

    GfMatrix3d GetTranspose() const;
    double GetDeterminant() const;
    // Like GfMatrix4d::GetInverse: a huge scale when |det| <= eps.
    GfMatrix3d GetInverse(double* det = nullptr, double eps = 0.0) const;

    friend GfMatrix3d operator*(const GfMatrix3d& a, const GfMatrix3d& b);
    friend GfMatrix3d operator*(const GfMatrix3d& a, double s);
    friend GfMatrix3d operator*(double s, const GfMatrix3d& a) { return a * s; }
    friend GfMatrix3d operator+(const GfMatrix3d& a, const GfMatrix3d& b);
    friend GfMatrix3d operator-(const GfMatrix3d& a, const GfMatrix3d& b);
    friend GfMatrix3d operator-(const GfMatrix3d& a) { return a * -1.0; }
    // The row vector times the matrix.
    friend GfVec3d operator*(const GfVec3d& v, const GfMatrix3d& m);
    GfMatrix3d& operator*=(const GfMatrix3d& b) { return *this = *this * b; }
    friend bool operator==(const GfMatrix3d& a, const GfMatrix3d& b);
    friend bool operator!=(const GfMatrix3d& a, const GfMatrix3d& b) { return !(a == b); }

  private:
    double m_[3][3];
};

// Element-wise, absolute and strict.
bool GfIsClose(const GfMatrix3d& a, const GfMatrix3d& b, double eps);

}  // namespace usdcore
