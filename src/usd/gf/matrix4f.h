#pragma once

namespace usdcore {

// A 4x4 float matrix for row vectors, as hosts hand over their matrices; arithmetic is done on
// GfMatrix4d, which converts from it element-wise.
class GfMatrix4f {
  public:
    GfMatrix4f() { SetDiagonal(1.0f); }
    explicit GfMatrix4f(float diagonal) { SetDiagonal(diagonal); }
    GfMatrix4f(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
               float m13, float m20, float m21, float m22, float m23, float m30, float m31,
               float m32, float m33)
        : m_{{m00, m01, m02, m03},
             {m10, m11, m12, m13},
             {m20, m21, m22, m23},
             {m30, m31, m32, m33}} {}
    // From 16 floats row by row.
    explicit GfMatrix4f(const float* values) {
        for (int i = 0; i < 16; ++i) m_[i / 4][i % 4] = values[i];
    }

    float* operator[](int row) { return m_[row]; }
    const float* operator[](int row) const { return m_[row]; }
    const float* data() const { return &m_[0][0]; }
    float* data() { return &m_[0][0]; }

    GfMatrix4f& SetDiagonal(float d) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) m_[i][j] = i == j ? d : 0.0f;
        return *this;
    }

    friend bool operator==(const GfMatrix4f& a, const GfMatrix4f& b) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (!(a.m_[i][j] == b.m_[i][j])) return false;
        return true;
    }
    friend bool operator!=(const GfMatrix4f& a, const GfMatrix4f& b) { return !(a == b); }

  private:
    float m_[4][4];
};

}  // namespace usdcore
