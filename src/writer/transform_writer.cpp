/*
 * Puts host transforms on USD prims as translate, orient and scale ops, and converts them to
 * GfTransform values. WriteXformOps looks up the ops a prim already has and passes them to
 * SetVec3Op and SetOrientOp, which add what is missing, so repeated calls at different times fill
 * the same ops. WriteAnimatedTransform clears the op order before WriteTransformKeys makes those
 * calls key by key, and returns the last frame so that the caller can learn how far the animation
 * reaches.
 */
#include "writer/transform_writer.h"

#include <algorithm>
#include <vector>

#include "host/counted_array.h"
#include "host/scene.h"
#include "usd/gf/rotation.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdGeom/xform_common_api.h"

namespace exporter {
namespace {

GfVec3d ToVec3d(const float (&values)[3]) {
    return GfVec3d(static_cast<double>(values[0]), static_cast<double>(values[1]),
                   static_cast<double>(values[2]));
}

// Host quaternions are stored (x, y, z, w).
GfQuatf ToQuatf(const float (&xyzw)[4]) { return GfQuatf(xyzw[3], xyzw[0], xyzw[1], xyzw[2]); }

// The quaternion constructor takes the real part first, so the host's last component moves to the
// front.
GfQuatd ToQuatd(const float (&xyzw)[4]) {
    return GfQuatd(static_cast<double>(xyzw[3]), static_cast<double>(xyzw[0]),
                   static_cast<double>(xyzw[1]), static_cast<double>(xyzw[2]));
}

// A missing op is added with no suffix, not inverse; AddXformOp reuses an attribute of
// that name if the prim has one.
void EnsureOp(const UsdGeomXformable& prim, UsdGeomXformOp& op, UsdGeomXformOp::Type type,
              UsdGeomXformOp::Precision precision) {
    // The new op is stored through the reference, so the caller's handle is defined afterwards
    // unless USD could not add it; the setters then drop the value.
    if (!op.IsDefined()) {
        op = prim.AddXformOp(type, precision);
    }
}

}  // namespace

void SetVec3Op(const UsdGeomXformable& prim, UsdGeomXformOp& op, UsdGeomXformOp::Type type,
               const GfVec3d& value, UsdTimeCode time, UsdGeomXformOp::Precision precision) {
    EnsureOp(prim, op, type, precision);
    if (!op.IsDefined()) {
        return;
    }
    // A reused op keeps its own precision, whatever was asked for.
    if (op.GetPrecision() == UsdGeomXformOp::PrecisionFloat) {
        op.Set(GfVec3f(value), time);
    } else {
        op.Set(value, time);
    }
}

void SetOrientOp(const UsdGeomXformable& prim, UsdGeomXformOp& op, UsdGeomXformOp::Type type,
                 const GfQuatf& value, UsdTimeCode time) {
    EnsureOp(prim, op, type, UsdGeomXformOp::PrecisionFloat);
    if (op.IsDefined()) {
        op.Set(value, time);
    }
}

// The three handles start undefined, which marks an op as missing. On a prim without ops the calls
// below append translate, orient, scale in that order; USD applies the last op first, so points
// are scaled, then rotated, then moved.
void WriteXformOps(const UsdGeomXformable& prim, const HostTransform& transform, UsdTimeCode time) {
    UsdGeomXformOp translateOp;
    UsdGeomXformOp orientOp;
    UsdGeomXformOp scaleOp;
    for (const UsdGeomXformOp& op : prim.GetOrderedXformOps()) {
        // An inverse op takes no value: taking it would leave the transform unwritten.
        if (op.IsInverseOp()) {
            continue;
        }
        switch (op.GetOpType()) {
            case UsdGeomXformOp::TypeTranslate:
                translateOp = op;
                break;
            case UsdGeomXformOp::TypeOrient:
                orientOp = op;
                break;
            case UsdGeomXformOp::TypeScale:
                scaleOp = op;
                break;
            // Ops of other types keep their place in the order and still act on the prim.
            default:
                break;
        }
    }
    SetVec3Op(prim, translateOp, UsdGeomXformOp::TypeTranslate, ToVec3d(transform.translation),
              time, UsdGeomXformOp::PrecisionDouble);
    SetOrientOp(prim, orientOp, UsdGeomXformOp::TypeOrient, ToQuatf(transform.rotation), time);
    SetVec3Op(prim, scaleOp, UsdGeomXformOp::TypeScale, ToVec3d(transform.scale), time,
              UsdGeomXformOp::PrecisionFloat);
}

// Keys need not be sorted by frame: 10, 30, 20 returns 30.
uint32_t WriteTransformKeys(const UsdGeomXformable& prim, const HostTransformKeyList& keys) {
    uint32_t lastFrame = 0;
    for (const HostTransformKey& key : HostArray(keys.keys, keys.count)) {
        WriteXformOps(prim, key.transform, UsdTimeCode(static_cast<double>(key.frame)));
        lastFrame = std::max(lastFrame, key.frame);
    }
    return lastFrame;
}

// A result of 0 can also mean that the only keys sit at frame 0, so it does not prove that nothing
// was written.
uint32_t WriteAnimatedTransform(const UsdGeomXformable& prim, const HostNode& node) {
    if (node.animation == nullptr) {
        return 0;
    }
    const HostTransformKeyList& keys = node.animation->keys;
    // Has to be checked before the order is cleared, since a prim with an empty op order has no
    // local transform.
    if (HostArray(keys.keys, keys.count).empty()) {
        return 0;
    }
    // The keys re-add the ops in order; the static values stay on them as defaults.
    prim.ClearXformOpOrder();
    return WriteTransformKeys(prim, keys);
}

void SetPivot(const UsdGeomXformable& prim, const GfVec3d& pivot) {
    // The common API stores the pivot in float, while the fallback below keeps it in double.
    if (UsdGeomXformCommonAPI(prim.GetPrim()).SetPivot(GfVec3f(pivot))) {
        return;
    }
    const UsdGeomXformOp pivotOp = prim.AddXformOp(
        UsdGeomXformOp::TypeTranslate, UsdGeomXformOp::PrecisionDouble, UsdGeomTokens->pivot);
    if (pivotOp.IsDefined()) {
        pivotOp.Set(pivot);
    }
    // The inverse op shares the pivot op's attribute, so it gets no value of its own.
    prim.AddXformOp(UsdGeomXformOp::TypeTranslate, UsdGeomXformOp::PrecisionDouble,
                    UsdGeomTokens->pivot, true);
}

// Scale (1, 2, 3) with a uniform scale of 2 gives (2, 4, 6). The zero vector passed to Set is the
// pivot position, so scaling and rotation are about the origin.
void ToGfTransform(const HostTransform& transform, GfTransform& result) {
    const double uniform = static_cast<double>(transform.uniformScale);
    const GfVec3d scale(static_cast<double>(transform.scale[0]) * uniform,
                        static_cast<double>(transform.scale[1]) * uniform,
                        static_cast<double>(transform.scale[2]) * uniform);
    GfRotation pivotOrientation;
    pivotOrientation.SetQuat(ToQuatd(transform.scaleOrientation));
    GfRotation rotation;
    rotation.SetQuat(ToQuatd(transform.rotation));
    result.Set(scale, pivotOrientation, rotation, GfVec3d(0, 0, 0), ToVec3d(transform.translation));
}

}  // namespace exporter
