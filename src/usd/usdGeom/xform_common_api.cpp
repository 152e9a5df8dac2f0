/*
 * Decides whether a prim's ops fit the fixed sequence of translate, pivot, rotate, scale and
 * inverse pivot, and sets the pivot within it. MatchCommonOps places the ops in numbered slots by
 * asking FitsSlot, and both public paths depend on its answer. SetPivot adds a missing pivot pair
 * through UsdGeomXformable, which appends to the end, and then writes the order again from the
 * slots.
 */
#include "usd/usdGeom/xform_common_api.h"

#include <array>
#include <optional>

#include "usd/tf/diagnostic.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdGeom/xformable.h"

namespace usdcore {
namespace {

// The slots of the common op sequence, in order.
enum Slot { kTranslate, kPivot, kRotate, kScale, kInversePivot, kSlotCount };

// A range test, so the six three-axis rotates must stay next to each other in the enum, from
// TypeRotateXYZ to TypeRotateZYX.
bool IsThreeAxisRotate(UsdGeomXformOp::Type type) {
    return type >= UsdGeomXformOp::TypeRotateXYZ && type <= UsdGeomXformOp::TypeRotateZYX;
}

// Translate, pivot and scale must match by full name, so "xformOp:translate:other" fits no slot.
// Rotate is matched by type and may carry any suffix. GetName leaves out "!invert!", so the
// inverse pivot compares equal to the plain pivot name and only IsInverseOp tells them apart.
bool FitsSlot(const UsdGeomXformOp& op, Slot slot) {
    static const TfToken translate = UsdGeomXformOp::GetOpName(UsdGeomXformOp::TypeTranslate);
    static const TfToken pivot =
        UsdGeomXformOp::GetOpName(UsdGeomXformOp::TypeTranslate, TfToken("pivot"));
    static const TfToken scale = UsdGeomXformOp::GetOpName(UsdGeomXformOp::TypeScale);
    switch (slot) {
        case kTranslate:
            return !op.IsInverseOp() && op.GetName() == translate;
        case kPivot:
            return !op.IsInverseOp() && op.GetName() == pivot;
        case kRotate:
            return !op.IsInverseOp() && IsThreeAxisRotate(op.GetOpType());
        case kScale:
            return !op.IsInverseOp() && op.GetName() == scale;
        case kInversePivot:
            return op.IsInverseOp() && op.GetName() == pivot;
        case kSlotCount:
            break;
    }
    return false;
}

using CommonOps = std::array<std::optional<UsdGeomXformOp>, kSlotCount>;

// The ops sorted into the common slots, or nothing when they do not follow the pattern.
// Each op fits at most one slot, so taking the first fitting slot after the last used
// one decides the match.
std::optional<CommonOps> MatchCommonOps(const std::vector<UsdGeomXformOp>& ops) {
    if (ops.size() > kSlotCount) return std::nullopt;
    CommonOps slots;
    // For translate, scale the slots used are 0 and 3. For scale, translate the scale takes slot
    // 3, the translate finds nothing from slot 4 on, and the match fails.
    int next = kTranslate;
    for (const UsdGeomXformOp& op : ops) {
        while (next < kSlotCount && !FitsSlot(op, static_cast<Slot>(next))) ++next;
        if (next == kSlotCount) return std::nullopt;
        slots[next++] = op;
    }
    // A pivot and its inverse come as a pair; either one alone is no match. SetPivot relies on
    // this when it tests only the pivot slot.
    if (slots[kPivot].has_value() != slots[kInversePivot].has_value()) return std::nullopt;
    return slots;
}

}  // namespace

bool UsdGeomXformCommonAPI::IsCompatible() const {
    UsdGeomXformable xformable(GetPrim());
    return xformable && MatchCommonOps(xformable.GetOrderedXformOps()).has_value();
}

bool UsdGeomXformCommonAPI::SetPivot(const GfVec3f& pivot, UsdTimeCode time) const {
    UsdGeomXformable xformable(GetPrim());
    if (!xformable) {
        TfCodingError("<" + GetPath().GetString() + "> is not xformable");
        return false;
    }
    bool resetsXformStack = false;
    std::optional<CommonOps> slots =
        MatchCommonOps(xformable.GetOrderedXformOps(&resetsXformStack));
    if (!slots) {
        TfWarn("Could not determine xform ops for incompatible xformable <" +
               GetPath().GetString() + ">");
        return false;
    }
    if (!(*slots)[kPivot]) {
        // Float precision agrees with the GfVec3f passed to Set below, whose type check is exact.
        const UsdGeomXformOp pivotOp =
            xformable.AddTranslateOp(UsdGeomXformOp::PrecisionFloat, UsdGeomTokens->pivot);
        const UsdGeomXformOp inverseOp =
            xformable.AddTranslateOp(UsdGeomXformOp::PrecisionFloat, UsdGeomTokens->pivot, true);
        if (!pivotOp || !inverseOp) return false;
        (*slots)[kPivot] = pivotOp;
        (*slots)[kInversePivot] = inverseOp;
        // After the two additions translate, scale has become translate, scale, pivot, inverse
        // pivot. Walking the slots restores translate, pivot, scale, inverse pivot, and passing
        // resetsXformStack on keeps the reset token.
        std::vector<UsdGeomXformOp> order;
        for (const std::optional<UsdGeomXformOp>& op : *slots)
            if (op) order.push_back(*op);
        if (!xformable.SetXformOpOrder(order, resetsXformStack)) return false;
    }
    return (*slots)[kPivot]->Set(pivot, time);
}

}  // namespace usdcore
