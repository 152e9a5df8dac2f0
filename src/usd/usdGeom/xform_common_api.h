#pragma once

#include "usd/gf/vec.h"
#include "usd/usd/schema_base.h"
#include "usd/usd/time_code.h"

namespace usdcore {

// The common transform of interchange: at most translate, pivot, one three-axis rotate,
// scale and the inverse pivot, in that order. It fits only prims whose ops follow that
// pattern.
class UsdGeomXformCommonAPI : public UsdAPISchemaBase {
    USDCORE_API_SCHEMA(UsdGeomXformCommonAPI, UsdAPISchemaBase, "XformCommonAPI")

  public:
    // Adds "xformOp:translate:pivot" (float) and its inverse when the prim has no pivot
    // yet, rewriting the order in the common sequence, then sets the pivot. An
    // incompatible prim gets a warning, false, and nothing authored.
    bool SetPivot(const GfVec3f& pivot, UsdTimeCode time = UsdTimeCode::Default()) const;

  protected:
    bool IsCompatible() const override;
};

}  // namespace usdcore
