/*
 * Reads and writes two stage-wide settings, the up axis and the metres per unit, as layer metadata
 * of the stage. The setters report a null stage as a coding error, while the getters accept one
 * quietly and return the default.
 */
#include "usd/usdGeom/metrics.h"

#include "usd/tf/diagnostic.h"
#include "usd/usd/stage.h"
#include "usd/usdGeom/tokens.h"

namespace usdcore {

bool UsdGeomSetStageUpAxis(const UsdStageRefPtr& stage, const TfToken& axis) {
    if (!stage) {
        TfCodingError("Invalid stage");
        return false;
    }
    if (axis != UsdGeomTokens->y && axis != UsdGeomTokens->z) {
        TfCodingError("Up axis must be \"Y\" or \"Z\", not \"" + axis.GetString() + "\"");
        return false;
    }
    return stage->SetMetadata(UsdGeomTokens->upAxis, VtValue(axis));
}

TfToken UsdGeomGetStageUpAxis(const UsdStageRefPtr& stage) {
    TfToken axis;
    // A null stage and a failed read both fall through to "Y".
    if (stage && stage->GetPseudoRoot().GetMetadata(UsdGeomTokens->upAxis, &axis)) return axis;
    return UsdGeomTokens->y;
}

bool UsdGeomSetStageMetersPerUnit(const UsdStageRefPtr& stage, double metersPerUnit) {
    if (!stage) {
        TfCodingError("Invalid stage");
        return false;
    }
    return stage->SetMetadata(UsdGeomTokens->metersPerUnit, VtValue(metersPerUnit));
}

double UsdGeomGetStageMetersPerUnit(const UsdStageRefPtr& stage) {
    // Set to the default beforehand because the result of the read is ignored: a null stage, or a
    // read that writes nothing, leaves 0.01.
    double metersPerUnit = 0.01;
    if (stage) stage->GetPseudoRoot().GetMetadata(UsdGeomTokens->metersPerUnit, &metersPerUnit);
    return metersPerUnit;
}

}  // namespace usdcore
