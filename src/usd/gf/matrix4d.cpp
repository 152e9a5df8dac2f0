#include "usd/gf/matrix4d.h"

namespace usdcore {

GfMatrix4d::GfMatrix4d(double m00, double m01, double m02, double m03, double m10, double m11,
                       double m12, double m13, double m20, double m21, double m22, double m23,
                       double m30, double m31, double m32, double m33)
    : m_{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}} {}

GfMatrix4d& GfMatrix4d::SetDiagonal(double d) { return SetDiagonal(GfVec4d(d, d, d, d)); }

GfMatrix4d& GfMatrix4d::SetDiagonal(const GfVec4d& d) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m_[i][j] = i == j ? d[static_cast<size_t>(i)] : 0.0;
    return *this;
}

GfMatrix4d& GfMatrix4d::SetTranslate(const GfVec3d& t) {
    SetIdentity();
    return SetTranslateOnly(t);
}

GfMatrix4d& GfMatrix4d::SetTranslateOnly(const GfVec3d& t) {
    m_[3][0] = t[0];
    m_[3][1] = t[1];
    m_[3][2] = t[2];
    m_[3][3] = 1.0;
    return *this;
}

GfMatrix4d& GfMatrix4d::SetScale(const GfVec3d& s) { return SetDiagonal(GfVec4d(s[0], s[1], s[2], 1.0)); }

GfMatrix4d& GfMatrix4d::SetScale(double s) { return SetScale(GfVec3d(s, s, s)); }

GfMatrix4d& GfMatrix4d::SetRotate(const GfQuatd& q) {
    const double r = q.GetReal();
    const double x = q.GetImaginary()[0], y = q.GetImaginary()[1], z = q.GetImaginary()[2];
    *this = GfMatrix4d(1 - 2 * (y * y + z * z), 2 * (x * y + z * r), 2 * (z * x - y * r), 0,  //
                       2 * (x * y - z * r), 1 - 2 * (z * z + x * x), 2 * (y * z + x * r), 0,  //
                       2 * (z * x + y * r), 2 * (y * z - x * r), 1 - 2 * (x * x + y * y), 0,  //
                       0, 0, 0, 1);
    return *this;
}

GfVec3d GfMatrix4d::Transform(const GfVec3d& p) const {
    GfVec3d out;
    for (int j = 0; j < 3; ++j)
        out[static_cast<size_t>(j)] = p[0] * m_[0][j] + p[1] * m_[1][j] + p[2] * m_[2][j] + m_[3][j];
    return out;
}

GfVec3d GfMatrix4d::TransformDir(const GfVec3d& v) const {
    GfVec3d out;
    for (int j = 0; j < 3; ++j)
        out[static_cast<size_t>(j)] = v[0] * m_[0][j] + v[1] * m_[1][j] + v[2] * m_[2][j];
    return out;
}

GfMatrix4d GfMatrix4d::GetTranspose() const {
    GfMatrix4d t;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) t.m_[i][j] = m_[j][i];
    return t;
}

double GfMatrix4d::GetDeterminant3() const {
    return m_[0][0] * (m_[1][1] * m_[2][2] - m_[1][2] * m_[2][1]) -
           m_[0][1] * (m_[1][0] * m_[2][2] - m_[1][2] * m_[2][0]) +
           m_[0][2] * (m_[1][0] * m_[2][1] - m_[1][1] * m_[2][0]);
}

GfMatrix4d operator*(const GfMatrix4d& a, const GfMatrix4d& b) {
    GfMatrix4d out(0.0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m_[i][k] * b.m_[k][j];
            out.m_[i][j] = sum;
        }
    return out;
}

bool operator==(const GfMatrix4d& a, const GfMatrix4d& b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!(a.m_[i][j] == b.m_[i][j])) return false;
    return true;
}

bool GfIsClose(const GfMatrix4d& a, const GfMatrix4d& b, double eps) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double d = a[i][j] - b[i][j];
            if (!(d < eps && -d < eps)) return false;
        }
    return true;
}

}  // namespace usdcore
