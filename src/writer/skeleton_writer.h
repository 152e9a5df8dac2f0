#pragma once

#include "usd/gf/matrix4d.h"
#include "usd/sdf/path.h"
#include "usd/usdSkel/skeleton.h"
#include "writer/stage_writer.h"

struct HostNode;
struct HostSkeleton;

namespace exporter {

// The joint's bind pose without scale and shear, as UsdSkel wants it.
GfMatrix4d JointBindTransform(const HostNode& joint);
// The Skeleton prim at `path` with purpose guide; a prim already there is taken over as
// it is (its type unchanged).
UsdSkelSkeleton DefineSkeletonPrim(const UsdStageRefPtr& stage, const SdfPath& path);
// The joint's rest pose relative to its parent joint, uniform scale folded into the scale.
GfMatrix4d JointRestTransform(const HostNode& joint);

// Writes the skeleton hung on a node as a Skeleton prim below the node's prim `parent`,
// named after the skeleton and registered for it, then every motion of it. False for a
// null record, a null name or a joint tree that is no tree (nothing is registered); true
// when there is no root joint (nothing is written) and whenever the skeleton was handed on
// to WriteSkeleton.
bool WriteSkeletonObject(StageWriter& writer, const HostSkeleton* skeleton, const SdfPath& parent);

// Writes the Skeleton prim at `path` (reusing a prim already there): purpose guide, the
// joints as paths, bind and rest transforms; records the joint order in the export context
// for skinned meshes and motions; then writes each motion's layer. False without a stage,
// and for a joint tree that is no tree (nothing is written then).
bool WriteSkeleton(StageWriter& writer, const HostSkeleton* skeleton, const SdfPath& path);

}  // namespace exporter
