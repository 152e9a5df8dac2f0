#include "usd/gf/jacobi.h"

#include <cmath>

namespace usdcore {
namespace {

constexpr int kMaxSweeps = 50;

// One plane rotation applied to the pair (g, h).
void Rotate(double& g, double& h, double s, double tau) {
    const double gOld = g, hOld = h;
    g = gOld - s * (hOld + gOld * tau);
    h = hOld + s * (gOld - hOld * tau);
}

}  // namespace

void GfJacobiEigen3(const GfMatrix3d& input, GfVec3d* eigenvalues, GfMatrix3d* eigenvectors) {
    GfMatrix3d a = input;
    GfMatrix3d v(1.0);
    double d[3], b[3], z[3];
    for (int i = 0; i < 3; ++i) {
        b[i] = d[i] = a[i][i];
        z[i] = 0.0;
    }

    for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
        const double sm = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
        if (sm == 0.0) break;
        const double threshold = sweep < 4 ? 0.2 * sm / 9.0 : 0.0;

        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                const double g = 100.0 * std::fabs(a[p][q]);
                if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) &&
                    std::fabs(d[q]) + g == std::fabs(d[q])) {
                    a[p][q] = 0.0;
                    continue;
                }
                if (!(std::fabs(a[p][q]) > threshold)) continue;

                double h = d[q] - d[p];
                double t;
                if (std::fabs(h) + g == std::fabs(h)) {
                    t = a[p][q] / h;
                } else {
                    const double theta = 0.5 * h / a[p][q];
                    t = 1.0 / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                    if (theta < 0.0) t = -t;
                }
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                const double tau = s / (1.0 + c);
                h = t * a[p][q];
                z[p] -= h;
                z[q] += h;
                d[p] -= h;
                d[q] += h;
                a[p][q] = 0.0;
                // The rest of the upper triangle that rows and columns p and q touch.
                for (int j = 0; j < p; ++j) Rotate(a[j][p], a[j][q], s, tau);
                for (int j = p + 1; j < q; ++j) Rotate(a[p][j], a[j][q], s, tau);
                for (int j = q + 1; j < 3; ++j) Rotate(a[p][j], a[q][j], s, tau);
                for (int j = 0; j < 3; ++j) Rotate(v[j][p], v[j][q], s, tau);
            }
        }
        for (int i = 0; i < 3; ++i) {
            b[i] += z[i];
            d[i] = b[i];
            z[i] = 0.0;
        }
    }

    *eigenvalues = GfVec3d(d[0], d[1], d[2]);
    *eigenvectors = v;
}

}  // namespace usdcore
