#include "writer/node_tree_writer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/counted_array.h"
#include "host/object_cast.h"
#include "host/scene.h"
#include "usd/tf/make_valid_identifier.h"
#include "usd/usdGeom/xform.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/root.h"
#include "writer/camera_writer.h"
#include "writer/dome_light_writer.h"
#include "writer/host_tree_check.h"
#include "writer/light_writer.h"
#include "writer/mesh_writer.h"
#include "writer/naming.h"
#include "writer/skeleton_writer.h"
#include "writer/status.h"
#include "writer/transform_writer.h"

namespace exporter {
namespace {

// A component that is not a number counts as set.
bool IsZeroPivot(const float (&pivot)[3]) {
    return std::all_of(std::begin(pivot), std::end(pivot), [](float v) { return v == 0.0f; });
}

GfVec3d ToVec3d(const float (&values)[3]) {
    return GfVec3d(static_cast<double>(values[0]), static_cast<double>(values[1]),
                   static_cast<double>(values[2]));
}

// The skeleton root gets the node's registered path; the node's own Xform goes one level
// below it under the node's valid name, which needs no registration there. Returns the
// Xform's path.
SdfPath DefineSkeletonRoot(StageWriter& writer, const HostNode& node, const SdfPath& rootPath) {
    const UsdSkelRoot skelRoot = UsdSkelRoot::Define(writer.stage, rootPath);
    const SdfPath xformPath = rootPath.AppendChild(TfToken(TfMakeValidIdentifier(node.name)));
    UsdSkelBindingAPI::Apply(skelRoot.GetPrim());
    if (writer.options.defaultCameraMode == 0 && !IsZeroPivot(node.pivot)) {
        SetPivot(UsdGeomXformable(skelRoot.GetPrim()), ToVec3d(node.pivot));
    }
    return xformPath;
}

}  // namespace

int32_t WriteNodeTree(StageWriter& writer, const HostNode* node, const SdfPath& parent,
                      SdfPath* nodePath) {
    if (node == nullptr) {
        return kStatusSuccess;
    }
    if (!IsSoundHostTree(node)) {
        return kStatusFailure;
    }
    struct Pending {
        const HostNode* node;
        SdfPath parent;
    };
    std::vector<Pending> pending{{node, parent}};
    while (!pending.empty()) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        const SdfPath path = WriteNode(writer, next.node, next.parent);
        if (nodePath != nullptr && next.node == node) {
            *nodePath = path;
        }
        // Nothing can be named below the empty path: the subtree is left out.
        if (path.IsEmpty()) {
            continue;
        }
        const auto children = HostArray(next.node->children, next.node->childCount);
        // Pushed last to first, so the first sibling is written first and keeps the plain
        // name when siblings share one.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back({&*child, path});
        }
    }
    return kStatusSuccess;
}

SdfPath WriteNode(StageWriter& writer, const HostNode* node, const SdfPath& parent) {
    if (node == nullptr || node->name == nullptr) {
        return SdfPath();
    }
    SdfPath registered;
    // Also for nodes that get no prim of their own: the name stays reserved.
    if (!writer.pathRegistry.RegisterUniquePath(node, parent, registered)) {
        return SdfPath();
    }
    const HostObject* attached = node->attachedObject;
    if (attached != nullptr && attached->kind == HostObjectKind::Light) {
        return WriteLight(writer, HostObjectCast<HostLight>(attached), node, parent);
    }
    if (attached != nullptr && attached->kind == HostObjectKind::DomeLight) {
        return WriteDomeLight(writer, HostObjectCast<HostLight>(attached), node, parent);
    }

    SdfPath xformPath = registered;
    if (node->kind == HostObjectKind::SkeletonRoot) {
        xformPath = DefineSkeletonRoot(writer, *node, registered);
    }
    const UsdGeomXform xform = UsdGeomXform::Define(writer.stage, xformPath);
    if (xform) {
        WriteXformOps(xform, node->transform, UsdTimeCode::Default());
        writer.endFrame = std::max(writer.endFrame, WriteAnimatedTransform(xform, *node));
        if (attached != nullptr) {
            WriteAttachedObject(writer, attached, xformPath);
        }
    }
    return xformPath;
}

bool WriteAttachedObject(StageWriter& writer, const HostObject* object, const SdfPath& nodePath) {
    if (object == nullptr) {
        return false;
    }
    switch (object->kind) {
        case HostObjectKind::Mesh:
            return WriteMesh(writer, HostObjectCast<HostMesh>(object), nodePath);
        case HostObjectKind::Skeleton:
            return WriteSkeletonObject(writer, HostObjectCast<HostSkeleton>(object), nodePath);
        case HostObjectKind::Camera:
            return WriteCamera(writer, HostObjectCast<HostCamera>(object), nodePath);
        default:
            return false;
    }
}

}  // namespace exporter
