#pragma once

#include "usd/gf/quat.h"
#include "usd/gf/vec.h"

namespace usdcore {

// A rotation as a unit axis and an angle in degrees.
class GfRotation {
  public:
    GfRotation() = default;
    GfRotation(const GfVec3d& axis, double angleDegrees) { SetAxisAngle(axis, angleDegrees); }
    explicit GfRotation(const GfQuatd& quat) { SetQuat(quat); }

    // The axis is normalised unless its squared length is already within 1e-10 of 1.
    GfRotation& SetAxisAngle(const GfVec3d& axis, double angleDegrees);
    // Takes the axis from the imaginary part and the angle from the real part as they are:
    // a quaternion that is not of unit length gives a wrong angle.
    GfRotation& SetQuat(const GfQuatd& quat);
    GfRotation& SetIdentity();

    const GfVec3d& GetAxis() const { return axis_; }
    double GetAngle() const { return angle_; }
    GfQuatd GetQuat() const;
    GfRotation GetInverse() const { return GfRotation(axis_, -angle_); }

    friend bool operator==(const GfRotation& a, const GfRotation& b) {
        return a.axis_ == b.axis_ && a.angle_ == b.angle_;
    }
    friend bool operator!=(const GfRotation& a, const GfRotation& b) { return !(a == b); }

  private:
    GfVec3d axis_{1.0, 0.0, 0.0};
    double angle_ = 0.0;
};

}  // namespace usdcore
