#pragma once

#include <cstdint>

#include "usd/gf/quat.h"
#include "usd/gf/transform.h"
#include "usd/gf/vec.h"
#include "usd/usd/time_code.h"
#include "usd/usdGeom/xformable.h"
#include "writer/core_names.h"

struct HostNode;
struct HostTransform;
struct HostTransformKeyList;

namespace exporter {

// Writes the translation (double), rotation (float quaternion) and scale (float) of
// `transform` at `time` as translate, orient and scale ops. Ops of those types already in
// the order are reused with their own names, places and precisions (the last one of each
// type; inverse ops never count); missing ones are appended. The uniform scale and the
// scale orientation are not written.
void WriteXformOps(const UsdGeomXformable& prim, const HostTransform& transform, UsdTimeCode time);

// Sets `op` (added at `precision` when it is not a defined op) to `value`, narrowed to
// float for a float-precision op.
void SetVec3Op(const UsdGeomXformable& prim, UsdGeomXformOp& op, UsdGeomXformOp::Type type,
               const GfVec3d& value, UsdTimeCode time, UsdGeomXformOp::Precision precision);
// As SetVec3Op for an orient op (added at float precision); the value is always a GfQuatf.
void SetOrientOp(const UsdGeomXformable& prim, UsdGeomXformOp& op, UsdGeomXformOp::Type type,
                 const GfQuatf& value, UsdTimeCode time);

// Writes the node's keys as time samples. Only when keys follow is the op order cleared
// first (so the static ops are re-added in order and then reused); a node without keys
// keeps its static transform. Returns the largest key frame written, 0 for none.
uint32_t WriteAnimatedTransform(const UsdGeomXformable& prim, const HostNode& node);
// Every key at its frame, in list order. Returns the largest frame, 0 for an empty list.
uint32_t WriteTransformKeys(const UsdGeomXformable& prim, const HostTransformKeyList& keys);

// A pivot at the default time: through the common xform API where the prim's ops fit it,
// otherwise as "xformOp:translate:pivot" (double) and its inverse appended to the order.
void SetPivot(const UsdGeomXformable& prim, const GfVec3d& pivot);

// The full affine transform of a host transform: the scale times the uniform scale in the
// frame of the scale orientation, then the rotation, then the translation.
void ToGfTransform(const HostTransform& transform, GfTransform& result);

}  // namespace exporter
