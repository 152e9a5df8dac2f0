#pragma once

#include "usd/tf/token.h"
#include "usd/usd/common.h"

namespace usdcore {

// The stage's up axis: only "Y" and "Z" are accepted; unauthored it reads as "Y".
bool UsdGeomSetStageUpAxis(const UsdStageRefPtr& stage, const TfToken& axis);
TfToken UsdGeomGetStageUpAxis(const UsdStageRefPtr& stage);

// Unauthored, a stage reads as centimetres (0.01).
bool UsdGeomSetStageMetersPerUnit(const UsdStageRefPtr& stage, double metersPerUnit);
double UsdGeomGetStageMetersPerUnit(const UsdStageRefPtr& stage);

}  // namespace usdcore
