#pragma once

#include "usd/gf/matrix4d.h"
#include "usd/gf/rotation.h"
#include "usd/gf/vec.h"

namespace usdcore {

// An affine transform kept as its parts: a scale in the frame of the pivot orientation, a
// rotation, both about the pivot position, then a translation.
class GfTransform {
  public:
    GfTransform() = default;
    GfTransform(const GfVec3d& scale, const GfRotation& pivotOrientation,
                const GfRotation& rotation, const GfVec3d& pivotPosition,
                const GfVec3d& translation) {
        Set(scale, pivotOrientation, rotation, pivotPosition, translation);
    }
    GfTransform(const GfVec3d& translation, const GfRotation& rotation, const GfVec3d& scale,
                const GfVec3d& pivotPosition, const GfRotation& pivotOrientation) {
        Set(translation, rotation, scale, pivotPosition, pivotOrientation);
    }
    explicit GfTransform(const GfMatrix4d& m) { SetMatrix(m); }

    GfTransform& Set(const GfVec3d& scale, const GfRotation& pivotOrientation,
                     const GfRotation& rotation, const GfVec3d& pivotPosition,
                     const GfVec3d& translation);
    GfTransform& Set(const GfVec3d& translation, const GfRotation& rotation, const GfVec3d& scale,
                     const GfVec3d& pivotPosition, const GfRotation& pivotOrientation) {
        return Set(scale, pivotOrientation, rotation, pivotPosition, translation);
    }
    // Takes the parts of m apart, keeping the current pivot position; any projection is lost.
    GfTransform& SetMatrix(const GfMatrix4d& m);
    GfTransform& SetIdentity() { return *this = GfTransform(); }

    void SetScale(const GfVec3d& scale) { scale_ = scale; }
    void SetPivotOrientation(const GfRotation& r) { pivotOrientation_ = r; }
    void SetScaleOrientation(const GfRotation& r) { pivotOrientation_ = r; }
    void SetRotation(const GfRotation& r) { rotation_ = r; }
    void SetPivotPosition(const GfVec3d& p) { pivotPosition_ = p; }
    void SetCenter(const GfVec3d& p) { pivotPosition_ = p; }
    void SetTranslation(const GfVec3d& t) { translation_ = t; }

    const GfVec3d& GetScale() const { return scale_; }
    const GfRotation& GetPivotOrientation() const { return pivotOrientation_; }
    const GfRotation& GetScaleOrientation() const { return pivotOrientation_; }
    const GfRotation& GetRotation() const { return rotation_; }
    const GfVec3d& GetPivotPosition() const { return pivotPosition_; }
    const GfVec3d& GetCenter() const { return pivotPosition_; }
    const GfVec3d& GetTranslation() const { return translation_; }

    // T(-pivot) * [R(po)^-1 * S * R(po)] * R * T(pivot) * T(translation) for row vectors,
    // leaving out every factor that would be the identity.
    GfMatrix4d GetMatrix() const;

    friend bool operator==(const GfTransform& a, const GfTransform& b) {
        return a.scale_ == b.scale_ && a.pivotOrientation_ == b.pivotOrientation_ &&
               a.rotation_ == b.rotation_ && a.pivotPosition_ == b.pivotPosition_ &&
               a.translation_ == b.translation_;
    }
    friend bool operator!=(const GfTransform& a, const GfTransform& b) { return !(a == b); }

  private:
    GfVec3d scale_{1.0, 1.0, 1.0};
    GfRotation pivotOrientation_;
    GfRotation rotation_;
    GfVec3d pivotPosition_{0.0, 0.0, 0.0};
    GfVec3d translation_{0.0, 0.0, 0.0};
};

}  // namespace usdcore
