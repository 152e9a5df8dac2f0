#include "usd/gf/transform.h"

#include <optional>

namespace usdcore {
namespace {

// Multiplies factors left to right, starting from the first one instead of the identity.
class FactorProduct {
  public:
    void Append(const GfMatrix4d& factor) { product_ = product_ ? *product_ * factor : factor; }
    GfMatrix4d Get() const { return product_.value_or(GfMatrix4d()); }

  private:
    std::optional<GfMatrix4d> product_;
};

}  // namespace

GfTransform& GfTransform::Set(const GfVec3d& scale, const GfRotation& pivotOrientation,
                              const GfRotation& rotation, const GfVec3d& pivotPosition,
                              const GfVec3d& translation) {
    scale_ = scale;
    pivotOrientation_ = pivotOrientation;
    rotation_ = rotation;
    pivotPosition_ = pivotPosition;
    translation_ = translation;
    return *this;
}

GfTransform& GfTransform::SetMatrix(const GfMatrix4d& m) {
    // With T(-p) * X * T(p) * T(t) = m, the pivot-free part is X * T(t) = T(p) * m * T(-p).
    const GfMatrix4d pivotFree =
        GfMatrix4d().SetTranslate(pivotPosition_) * m * GfMatrix4d().SetTranslate(-pivotPosition_);

    GfMatrix4d eigenvectors, rotation, projection;
    pivotFree.Factor(&eigenvectors, &scale_, &rotation, &translation_, &projection);

    // X = E * S * E^T * U, so the pivot orientation is E^T; an eigenvector turned round keeps
    // it a proper rotation without changing the scale.
    if (eigenvectors.GetDeterminant3() < 0.0)
        for (int i = 0; i < 3; ++i) eigenvectors[i][2] = -eigenvectors[i][2];
    rotation.Orthonormalize(false);
    rotation_ = rotation.ExtractRotation();
    pivotOrientation_ = eigenvectors.GetTranspose().ExtractRotation();
    return *this;
}

GfMatrix4d GfTransform::GetMatrix() const {
    const GfVec3d zero(0.0, 0.0, 0.0);
    const bool hasPivot = pivotPosition_ != zero;
    const bool hasScale = scale_ != GfVec3d(1.0, 1.0, 1.0);
    const bool hasPivotOrientation = pivotOrientation_.GetAngle() != 0.0;

    FactorProduct product;
    if (hasPivot) product.Append(GfMatrix4d().SetTranslate(-pivotPosition_));
    if (hasScale) {
        if (hasPivotOrientation)
            product.Append(GfMatrix4d().SetRotate(pivotOrientation_.GetInverse()));
        product.Append(GfMatrix4d().SetScale(scale_));
        if (hasPivotOrientation) product.Append(GfMatrix4d().SetRotate(pivotOrientation_));
    }
    if (rotation_.GetAngle() != 0.0) product.Append(GfMatrix4d().SetRotate(rotation_));
    if (hasPivot) product.Append(GfMatrix4d().SetTranslate(pivotPosition_));
    if (translation_ != zero) product.Append(GfMatrix4d().SetTranslate(translation_));
    return product.Get();
}

}  // namespace usdcore
