/*
 * Converts between an axis with an angle in degrees and a quaternion, which holds the cosine and
 * sine of half that angle; the setters funnel into SetAxisAngle or SetIdentity.
 */
#include "usd/gf/rotation.h"

#include <cmath>

#include "usd/gf/is_close.h"
#include "usd/gf/math.h"

namespace usdcore {

GfRotation& GfRotation::SetAxisAngle(const GfVec3d& axis, double angleDegrees) {
    axis_ = axis;
    angle_ = angleDegrees;
    if (!GfIsClose(axis_.GetLengthSq(), 1.0, 1e-10)) axis_.Normalize();
    return *this;
}

GfRotation& GfRotation::SetQuat(const GfQuatd& quat) {
    const double length = quat.GetImaginary().GetLength();
    // The negated test also sends a NaN length to the identity.
    if (!(length > GF_MIN_VECTOR_LENGTH)) return SetIdentity();
    // Rounding can push the real part just past 1, where acos would return NaN.
    const double halfAngle = std::acos(GfClamp(quat.GetReal(), -1.0, 1.0));
    return SetAxisAngle(quat.GetImaginary() / length, 2.0 * GfRadiansToDegrees(halfAngle));
}

GfRotation& GfRotation::SetIdentity() {
    axis_ = GfVec3d(1.0, 0.0, 0.0);
    angle_ = 0.0;
    return *this;
}

GfQuatd GfRotation::GetQuat() const {
    const double halfAngle = GfDegreesToRadians(angle_) / 2.0;
    return GfQuatd(std::cos(halfAngle), axis_ * std::sin(halfAngle)).GetNormalized();
}

}  // namespace usdcore
