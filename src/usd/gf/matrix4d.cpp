#include "usd/gf/matrix4d.h"

#include <cfloat>
#include <cmath>

#include "usd/gf/math.h"
#include "usd/gf/matrix4f.h"
#include "usd/gf/rotation.h"

namespace usdcore {

GfMatrix4d::GfMatrix4d(double m00, double m01, double m02, double m03, double m10, double m11,
                       double m12, double m13, double m20, double m21, double m22, double m23,
                       double m30, double m31, double m32, double m33)
    : m_{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}} {}

GfMatrix4d::GfMatrix4d(const GfMatrix3d& block, const GfVec3d& translation) {
    SetRotate(block);
    SetTranslateOnly(translation);
}

GfMatrix4d::GfMatrix4d(const GfMatrix4f& m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m_[i][j] = static_cast<double>(m[i][j]);
}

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

GfMatrix4d& GfMatrix4d::SetScale(const GfVec3d& s) {
    return SetDiagonal(GfVec4d(s[0], s[1], s[2], 1.0));
}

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

GfMatrix4d& GfMatrix4d::SetRotate(const GfRotation& r) { return SetRotate(r.GetQuat()); }

GfMatrix4d& GfMatrix4d::SetRotate(const GfMatrix3d& m) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m_[i][j] = m[i][j];
        m_[i][3] = 0.0;
        m_[3][i] = 0.0;
    }
    m_[3][3] = 1.0;
    return *this;
}

GfQuatd GfMatrix4d::ExtractRotationQuat() const {
    // Work from the largest diagonal element so that the divisor below stays large.
    int i;
    if (m_[0][0] > m_[1][1])
        i = m_[0][0] > m_[2][2] ? 0 : 2;
    else
        i = m_[1][1] > m_[2][2] ? 1 : 2;

    double real;
    GfVec3d imaginary;
    if (m_[0][0] + m_[1][1] + m_[2][2] > m_[i][i]) {
        real = 0.5 * std::sqrt(m_[0][0] + m_[1][1] + m_[2][2] + m_[3][3]);
        imaginary =
            GfVec3d((m_[1][2] - m_[2][1]) / (4.0 * real), (m_[2][0] - m_[0][2]) / (4.0 * real),
                    (m_[0][1] - m_[1][0]) / (4.0 * real));
    } else {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const double q = 0.5 * std::sqrt(m_[i][i] - m_[j][j] - m_[k][k] + m_[3][3]);
        imaginary[static_cast<size_t>(i)] = q;
        imaginary[static_cast<size_t>(j)] = (m_[i][j] + m_[j][i]) / (4.0 * q);
        imaginary[static_cast<size_t>(k)] = (m_[k][i] + m_[i][k]) / (4.0 * q);
        real = (m_[j][k] - m_[k][j]) / (4.0 * q);
    }
    return GfQuatd(GfClamp(real, -1.0, 1.0), imaginary);
}

GfRotation GfMatrix4d::ExtractRotation() const { return GfRotation(ExtractRotationQuat()); }

GfMatrix3d GfMatrix4d::ExtractRotationMatrix() const {
    return GfMatrix3d(m_[0][0], m_[0][1], m_[0][2], m_[1][0], m_[1][1], m_[1][2], m_[2][0],
                      m_[2][1], m_[2][2]);
}

GfVec3d GfMatrix4d::Transform(const GfVec3d& p) const {
    GfVec3d out;
    for (int j = 0; j < 3; ++j)
        out[static_cast<size_t>(j)] =
            p[0] * m_[0][j] + p[1] * m_[1][j] + p[2] * m_[2][j] + m_[3][j];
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

namespace {

// The six 2x2 minors of rows 0-1 and of rows 2-3, from which both the determinant and the
// adjugate of a 4x4 matrix follow.
struct Minors {
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;
};

Minors MinorsOf(const double (&m)[4][4]) {
    return {m[0][0] * m[1][1] - m[1][0] * m[0][1], m[0][0] * m[1][2] - m[1][0] * m[0][2],
            m[0][0] * m[1][3] - m[1][0] * m[0][3], m[0][1] * m[1][2] - m[1][1] * m[0][2],
            m[0][1] * m[1][3] - m[1][1] * m[0][3], m[0][2] * m[1][3] - m[1][2] * m[0][3],
            m[2][0] * m[3][1] - m[3][0] * m[2][1], m[2][0] * m[3][2] - m[3][0] * m[2][2],
            m[2][0] * m[3][3] - m[3][0] * m[2][3], m[2][1] * m[3][2] - m[3][1] * m[2][2],
            m[2][1] * m[3][3] - m[3][1] * m[2][3], m[2][2] * m[3][3] - m[3][2] * m[2][3]};
}

double DeterminantOf(const Minors& n) {
    return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

}  // namespace

double GfMatrix4d::GetDeterminant() const { return DeterminantOf(MinorsOf(m_)); }

GfMatrix4d GfMatrix4d::GetInverse(double* det, double eps) const {
    const Minors n = MinorsOf(m_);
    const double determinant = DeterminantOf(n);
    if (det) *det = determinant;
    GfMatrix4d inverse;
    if (!(std::fabs(determinant) > eps)) return inverse.SetScale(FLT_MAX);

    const auto& a = m_;
    const GfMatrix4d adjugate(a[1][1] * n.c5 - a[1][2] * n.c4 + a[1][3] * n.c3,
                              -a[0][1] * n.c5 + a[0][2] * n.c4 - a[0][3] * n.c3,
                              a[3][1] * n.s5 - a[3][2] * n.s4 + a[3][3] * n.s3,
                              -a[2][1] * n.s5 + a[2][2] * n.s4 - a[2][3] * n.s3,
                              -a[1][0] * n.c5 + a[1][2] * n.c2 - a[1][3] * n.c1,
                              a[0][0] * n.c5 - a[0][2] * n.c2 + a[0][3] * n.c1,
                              -a[3][0] * n.s5 + a[3][2] * n.s2 - a[3][3] * n.s1,
                              a[2][0] * n.s5 - a[2][2] * n.s2 + a[2][3] * n.s1,
                              a[1][0] * n.c4 - a[1][1] * n.c2 + a[1][3] * n.c0,
                              -a[0][0] * n.c4 + a[0][1] * n.c2 - a[0][3] * n.c0,
                              a[3][0] * n.s4 - a[3][1] * n.s2 + a[3][3] * n.s0,
                              -a[2][0] * n.s4 + a[2][1] * n.s2 - a[2][3] * n.s0,
                              -a[1][0] * n.c3 + a[1][1] * n.c1 - a[1][2] * n.c0,
                              a[0][0] * n.c3 - a[0][1] * n.c1 + a[0][2] * n.c0,
                              -a[3][0] * n.s3 + a[3][1] * n.s1 - a[3][2] * n.s0,
                              a[2][0] * n.s3 - a[2][1] * n.s1 + a[2][2] * n.s0);
    const double scale = 1.0 / determinant;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) inverse.m_[i][j] = adjugate.m_[i][j] * scale;
    return inverse;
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
