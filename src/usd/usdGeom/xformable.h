#pragma once

#include <vector>

#include "usd/usdGeom/imageable.h"
#include "usd/usdGeom/xform_op.h"

namespace usdcore {

// A prim with a transform made of ordered ops; the order is the builtin
// `uniform token[] xformOpOrder`.
class UsdGeomXformable : public UsdGeomImageable {
    USDCORE_TYPED_SCHEMA(UsdGeomXformable, UsdGeomImageable, "Xformable")
    USDCORE_SCHEMA_ATTRIBUTE(XformOpOrder, "xformOpOrder")

  public:
    using Precision = UsdGeomXformOp::Precision;

    // Appends the op to the order. An op name already in the order is refused (coding
    // error, invalid op, nothing changed). An existing attribute of the op's name is reused
    // with its own type (a different precision is reported, the op still returned);
    // otherwise a non-custom attribute of the op's type is made, without a value.
    UsdGeomXformOp AddXformOp(UsdGeomXformOp::Type opType,
                              Precision precision = UsdGeomXformOp::PrecisionDouble,
                              const TfToken& suffix = TfToken(), bool isInverseOp = false) const;

    UsdGeomXformOp AddTranslateOp(Precision precision = UsdGeomXformOp::PrecisionDouble,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddScaleOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                              const TfToken& suffix = TfToken(), bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateXOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                const TfToken& suffix = TfToken(), bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateYOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                const TfToken& suffix = TfToken(), bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateZOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                const TfToken& suffix = TfToken(), bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateXYZOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateXZYOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateYXZOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateYZXOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateZXYOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddRotateZYXOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;
    UsdGeomXformOp AddOrientOp(Precision precision = UsdGeomXformOp::PrecisionFloat,
                               const TfToken& suffix = TfToken(), bool isInverseOp = false) const;
    UsdGeomXformOp AddTransformOp(Precision precision = UsdGeomXformOp::PrecisionDouble,
                                  const TfToken& suffix = TfToken(),
                                  bool isInverseOp = false) const;

    // The ops the order names, in order. "!resetXformStack!" drops the ops before it and
    // sets *resetsXformStack; names without an attribute are skipped with a warning.
    std::vector<UsdGeomXformOp> GetOrderedXformOps(bool* resetsXformStack = nullptr) const;
    // Writes the ops' names (the reset token first when asked); every op must belong to
    // this prim.
    bool SetXformOpOrder(const std::vector<UsdGeomXformOp>& orderedXformOps,
                         bool resetXformStack = false) const;
    // Authors an empty order; the op attributes stay, with their values.
    bool ClearXformOpOrder() const;
    bool GetResetXformStack() const;
};

}  // namespace usdcore
