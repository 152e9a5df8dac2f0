#include "usd/gf/matrix3d.h"

#include <cfloat>
#include <cmath>

namespace usdcore {

GfMatrix3d::GfMatrix3d(double m00, double m01, double m02, double m10, double m11, double m12,
                       double m20, double m21, double m22)
    : m_{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}

GfMatrix3d& GfMatrix3d::SetDiagonal(double d) { return SetDiagonal(GfVec3d(d, d, d)); }

GfMatrix3d& GfMatrix3d::SetDiagonal(const GfVec3d& d) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_[i][j] = i == j ? d[static_cast<size_t>(i)] : 0.0;
    return *this;
}

void GfMatrix3d::SetRow(int i, const GfVec3d& v) {
    for (int j = 0; j < 3; ++j) m_[i][j] = v[static_cast<size_t>(j)];
}

void GfMatrix3d::SetColumn(int j, const GfVec3d& v) {
    for (int i = 0; i < 3; ++i) m_[i][j] = v[static_cast<size_t>(i)];
}

GfMatrix3d GfMatrix3d::GetTranspose() const {
    GfMatrix3d t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m_[i][j] = m_[j][i];
    return t;
}

double GfMatrix3d::GetDeterminant() const {
    return m_[0][0] * (m_[1][1] * m_[2][2] - m_[1][2] * m_[2][1]) -
           m_[0][1] * (m_[1][0] * m_[2][2] - m_[1][2] * m_[2][0]) +
           m_[0][2] * (m_[1][0] * m_[2][1] - m_[1][1] * m_[2][0]);
}

GfMatrix3d GfMatrix3d::GetInverse(double* det, double eps) const {
    // The adjugate: cofactor (i, j) lands at (j, i).
    const GfMatrix3d adjugate(
        m_[1][1] * m_[2][2] - m_[1][2] * m_[2][1], m_[0][2] * m_[2][1] - m_[0][1] * m_[2][2],
        m_[0][1] * m_[1][2] - m_[0][2] * m_[1][1], m_[1][2] * m_[2][0] - m_[1][0] * m_[2][2],
        m_[0][0] * m_[2][2] - m_[0][2] * m_[2][0], m_[0][2] * m_[1][0] - m_[0][0] * m_[1][2],
        m_[1][0] * m_[2][1] - m_[1][1] * m_[2][0], m_[0][1] * m_[2][0] - m_[0][0] * m_[2][1],
        m_[0][0] * m_[1][1] - m_[0][1] * m_[1][0]);
    const double determinant =
        m_[0][0] * adjugate.m_[0][0] + m_[0][1] * adjugate.m_[1][0] + m_[0][2] * adjugate.m_[2][0];
    if (det) *det = determinant;
    if (std::fabs(determinant) > eps) return adjugate * (1.0 / determinant);
    return GfMatrix3d(FLT_MAX);
}

GfMatrix3d operator*(const GfMatrix3d& a, const GfMatrix3d& b) {
    GfMatrix3d out(0.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += a.m_[i][k] * b.m_[k][j];
            out.m_[i][j] = sum;
        }
    return out;
}

GfMatrix3d operator*(const GfMatrix3d& a, double s) {
    GfMatrix3d out = a;
    for (auto& row : out.m_)
        for (double& v : row) v *= s;
    return out;
}

GfMatrix3d operator+(const GfMatrix3d& a, const GfMatrix3d& b) {
    GfMatrix3d out = a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m_[i][j] += b.m_[i][j];
    return out;
}

GfMatrix3d operator-(const GfMatrix3d& a, const GfMatrix3d& b) {
    GfMatrix3d out = a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.m_[i][j] -= b.m_[i][j];
    return out;
}

GfVec3d operator*(const GfVec3d& v, const GfMatrix3d& m) {
    GfVec3d out;
    for (int j = 0; j < 3; ++j)
        out[static_cast<size_t>(j)] = v[0] * m.m_[0][j] + v[1] * m.m_[1][j] + v[2] * m.m_[2][j];
    return out;
}

bool operator==(const GfMatrix3d& a, const GfMatrix3d& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(a.m_[i][j] == b.m_[i][j])) return false;
    return true;
}

bool GfIsClose(const GfMatrix3d& a, const GfMatrix3d& b, double eps) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(std::fabs(a[i][j] - b[i][j]) < eps)) return false;
    return true;
}

}  // namespace usdcore
