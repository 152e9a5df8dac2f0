/*
 * Writes a host skeleton as a UsdSkel Skeleton prim, with its joints, bind poses and rest poses,
 * and then its motions. The object-level entry validates the record and reserves a unique path
 * before handing over to the routine that fills the prim. That routine also leaves the joint order
 * in the export context, where the skinning code later looks up joint indices, so a skeleton has
 * to be written before the meshes bound to it.
 */
#include "writer/skeleton_writer.h"

#include <span>

#include "host/counted_array.h"
#include "host/motion.h"
#include "host/skeleton.h"
#include "usd/gf/matrix4d.h"
#include "usd/gf/matrix4f.h"
#include "usd/gf/rotation.h"
#include "usd/gf/transform.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdSkel/skeleton.h"
#include "writer/host_tree_check.h"
#include "writer/joint_tree.h"
#include "writer/motion_layer_writer.h"

namespace exporter {
namespace {

// Host quaternions are (x, y, z, w).
GfRotation RotationOf(const float (&q)[4]) {
    GfRotation rotation;
    // GfQuatd takes the real part first, so the host's last component moves to the front: the
    // identity (0, 0, 0, 1) becomes (1, 0, 0, 0).
    rotation.SetQuat(GfQuatd(q[3], q[0], q[1], q[2]));
    return rotation;
}

}  // namespace

// The host's bind matrix is a world-space pose that may carry the joint's scale; UsdSkel
// wants it rigid.
GfMatrix4d JointBindTransform(const HostNode& joint) {
    // The matrix is widened to double before scale and shear are removed, so the decomposition
    // runs in double precision.
    return GfMatrix4d(GfMatrix4f(joint.bindMatrix)).RemoveScaleShear();
}

// The rest pose relative to the parent joint, uniform scale folded into the scale.
GfMatrix4d JointRestTransform(const HostNode& joint) {
    const HostTransform& t = joint.transform;
    const double uniform = t.uniformScale;
    // A uniform scale of 2 with a scale of (1, 0.5, 3) gives (2, 1, 6).
    const GfVec3d scale(t.scale[0] * uniform, t.scale[1] * uniform, t.scale[2] * uniform);
    const GfVec3d translation(t.translation[0], t.translation[1], t.translation[2]);
    // The second argument is the pivot orientation, the axes along which the scale acts, and the
    // third is the rotation itself; swapping them changes the result for a non-uniform scale. The
    // pivot position stays at the origin.
    const GfTransform transform(scale, RotationOf(t.scaleOrientation), RotationOf(t.rotation),
                                GfVec3d(0.0, 0.0, 0.0), translation);
    return transform.GetMatrix();
}

UsdSkelSkeleton DefineSkeletonPrim(const UsdStageRefPtr& stage, const SdfPath& path) {
    const UsdPrim existing = stage->GetPrimAtPath(path);
    const UsdSkelSkeleton skel =
        existing.IsValid() ? UsdSkelSkeleton(existing) : UsdSkelSkeleton::Define(stage, path);
    skel.CreatePurposeAttr().Set(UsdGeomTokens->guide);
    return skel;
}

bool WriteSkeletonObject(StageWriter& writer, const HostSkeleton* skeleton, const SdfPath& parent) {
    if (skeleton == nullptr) {
        return false;
    }
    if (skeleton->rootJoint == nullptr) {
        return true;
    }
    // Both checks come before registration, because a registered path is what a mesh uses to find
    // its skeleton.
    if (skeleton->name == nullptr || !IsSoundHostTree(skeleton->rootJoint)) {
        // Nothing is registered, so no mesh binds to a skeleton that is not written.
        return false;
    }
    SdfPath path;
    if (!writer.pathRegistry.RegisterUniquePath(skeleton, parent, path)) {
        // A parent below which no prim can be named.
        return false;
    }
    WriteSkeleton(writer, skeleton, path);
    return true;
}

bool WriteSkeleton(StageWriter& writer, const HostSkeleton* skeleton, const SdfPath& path) {
    const UsdStageRefPtr stage = writer.GetStage();
    if (!stage || skeleton == nullptr) {
        return false;
    }
    // The entry is created and emptied up front, so writing a skeleton again starts afresh and a
    // refused tree leaves no stale order behind.
    std::vector<const HostNode*>& jointOrder = writer.context.skeletonJointOrder[skeleton];
    jointOrder.clear();
    JointList joints;
    // Collected before the prim is defined, so a refused tree leaves the stage untouched.
    if (!CollectJointTree(skeleton->rootJoint, joints)) {
        return false;
    }

    const UsdSkelSkeleton skel = DefineSkeletonPrim(stage, path);
    const UsdAttribute jointsAttr = skel.CreateJointsAttr();
    const UsdAttribute restAttr = skel.CreateRestTransformsAttr();
    const UsdAttribute bindAttr = skel.CreateBindTransformsAttr();

    VtArray<GfMatrix4d> bindTransforms;
    VtArray<GfMatrix4d> restTransforms;
    std::vector<GfMatrix4d>& binds = bindTransforms.Mutable();
    std::vector<GfMatrix4d>& rests = restTransforms.Mutable();
    binds.reserve(joints.order.size());
    rests.reserve(joints.order.size());
    // Both arrays follow the collected order, because UsdSkel matches joints, bind and rest
    // transforms by position: entry i of each belongs to the same joint.
    for (const HostNode* joint : joints.order) {
        binds.push_back(JointBindTransform(*joint));
        rests.push_back(JointRestTransform(*joint));
    }
    // Stored before the motions are written, since each of them is handed this order.
    jointOrder = joints.order;

    jointsAttr.Set(joints.tokens);
    bindAttr.Set(std::move(bindTransforms));
    restAttr.Set(std::move(restTransforms));

    for (const HostMotion& motion : HostArray(skeleton->motions, skeleton->motionCount)) {
        // Keyed by the record's address in the host array, so that array must stay in place while
        // the map is used.
        writer.context.motionSkeletons[&motion] = skeleton;
        WriteSkelAnimation(writer, skel, &motion, joints.tokens, jointOrder);
    }
    return true;
}

}  // namespace exporter
