/*
 * Walks a host node tree depth first and writes it into the proxy's stage, parents before
 * children, because a child is placed below the path its parent returned. A skeleton root leaves
 * the walk and becomes a reference to a layer of its own; other nodes go through WriteNode, which
 * puts a light, a dome light or an Xform in their place. Attached meshes and cameras are written
 * once the Xform exists, and a mesh again goes out to a separate layer. The path registry behind
 * the proxy is shared by these steps and keeps their names apart.
 */
#include "layered/comprehensive_stage_writer.h"

#include <utility>

#include "host/counted_array.h"
#include "host/object_cast.h"
#include "layered/layered_lights.h"
#include "layered/mesh_stage_writer.h"
#include "layered/skel_root_stage_writer.h"
#include "layered/sub_layer_files.h"
#include "layered/sub_stage_writer.h"
#include "usd/usd/references.h"
#include "usd/usdGeom/xform.h"
#include "writer/mesh_target.h"
#include "writer/skinning.h"
#include "writer/transform_writer.h"

namespace exporter {

ComprehensiveStageWriter::ComprehensiveStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

// The result is the parent even when nothing was written, so a caller that needs the root node's
// own path has to look it up in the path registry.
SdfPath ComprehensiveStageWriter::Write(const void* record, SdfPath parent) {
    WriteNodeTree(static_cast<const HostNode*>(record), parent);
    return parent;
}

void ComprehensiveStageWriter::WriteNodeTree(const HostNode* node, const SdfPath& parent) {
    // Nothing can be named below the empty path.
    if (node == nullptr || parent.IsEmpty()) {
        return;
    }
    if (node->kind == HostObjectKind::SkeletonRoot) {
        // Its children are written inside its own layer.
        WriteSkeletonRoot(node, parent);
        return;
    }
    const SdfPath path = WriteNode(node, parent);
    // An unnamed node with an empty path gets past this test, but its children then return at once
    // on the empty parent, so nothing is written below it either way.
    if (node->name != nullptr && path.IsEmpty()) {
        return;
    }
    // Children are taken by reference because a node's address is its identity: the registry and
    // nodeMotionLayerPaths are keyed by that pointer, and a copy would not be found again.
    for (const HostNode& child : HostArray(node->children, node->childCount)) {
        WriteNodeTree(&child, path);
    }
}

void ComprehensiveStageWriter::WriteSkeletonRoot(const HostNode* node, const SdfPath& parent) {
    SubStageWriter<SkelRootStageWriter, 1> nodeWriter(proxy->writer);
    const UsdPrim prim = DefineSubLayerReference(
        proxy, nodeWriter, node, kSkelRootLayerFormat.For(proxy->GetOptions()), parent);
    if (!prim.IsValid()) {
        return;
    }
    const auto& variants = proxy->GetExportContext().nodeMotionLayerPaths;
    // A node without an entry keeps the reference it has. With one, the old reference is cleared
    // first, since adding the variant's beside it would compose the node's layer twice.
    if (const auto variant = variants.find(node); variant != variants.end()) {
        // The node shows its first motion: the variant layer brings the node's layer along.
        prim.GetReferences().ClearReferences();
        AddSubLayerReference(*proxy->GetAssetPathHelper(), prim, variant->second);
    }
}

SdfPath ComprehensiveStageWriter::WriteNode(const HostNode* node, const SdfPath& parent) {
    SdfPath path;
    // Also for nodes that get no prim of their own: the name stays reserved.
    if (!proxy->GetPathRegistry().RegisterUniquePath(node, parent, path)) {
        return SdfPath();
    }
    const HostObject* attached = node->attachedObject;
    // A light replaces the node's Xform instead of sitting below it: the path registered above
    // gets no prim, and the node's children go below the path of the light.
    if (attached != nullptr && attached->kind == HostObjectKind::Light) {
        return WriteLight(HostObjectCast<HostLight>(attached), node, parent);
    }
    if (attached != nullptr && attached->kind == HostObjectKind::DomeLight) {
        return WriteDomeLight(HostObjectCast<HostLight>(attached), node, parent);
    }
    const UsdStageRefPtr stage = proxy->GetStage();
    const UsdGeomXform xform = stage ? UsdGeomXform::Define(stage, path) : UsdGeomXform();
    if (!xform) {
        return SdfPath();
    }
    // The op order starts afresh, so ops already present on the prim do not combine with the ones
    // added next.
    xform.ClearXformOpOrder();
    WriteXformOps(xform, node->transform, UsdTimeCode::Default());
    // Animation goes in as time samples, which USD prefers over the default-time value written
    // above; that value still serves readers that ask for the default time.
    proxy->ExtendEndFrame(WriteAnimatedTransform(xform, *node));
    if (attached != nullptr) {
        WriteAttachedObject(node, attached, path);
    }
    return path;
}

bool ComprehensiveStageWriter::WriteAttachedObject(const HostNode* /*node*/,
                                                   const HostObject* object, const SdfPath& path) {
    if (const HostMesh* mesh = HostObjectCast<HostMesh>(object)) {
        WriteMesh(mesh, path);
        return false;
    }
    if (const HostCamera* camera = HostObjectCast<HostCamera>(object)) {
        return WriteCamera(camera, path);
    }
    // Objects of other kinds leave the node as a bare Xform.
    return false;
}

void ComprehensiveStageWriter::WriteMesh(const HostMesh* mesh, const SdfPath& path) {
    SubStageWriter<MeshStageWriter, 1> meshWriter(proxy->writer);
    const UsdPrim prim = DefineSubLayerReference(proxy, meshWriter, mesh,
                                                 kMeshLayerFormat.For(proxy->GetOptions()), path);
    if (prim.IsValid()) {
        // Bound on the prim that references the mesh's layer, where the skeleton's
        // referencing prim of this layer can be targeted; a skeleton of another layer is not.
        const MeshTarget target{proxy->GetStage(), proxy->GetPathRegistry(),
                                proxy->GetExportContext()};
        WriteSkeletonBinding(target, prim, *mesh);
    }
}

SdfPath ComprehensiveStageWriter::WriteLight(const HostLight* light, const HostNode* node,
                                             const SdfPath& parent) {
    return WriteLayeredLight(*proxy, light, node, parent);
}

SdfPath ComprehensiveStageWriter::WriteDomeLight(const HostLight* dome, const HostNode* node,
                                                 const SdfPath& parent) {
    const SdfPath path = WriteLayeredDomeLight(*proxy, dome, node, parent);
    if (!path.IsEmpty()) {
        // Named here, not after a host record: a later node of that name goes beside it.
        proxy->GetPathRegistry().MarkUsed(path);
    }
    return path;
}

bool ComprehensiveStageWriter::WriteCamera(const HostCamera* camera, const SdfPath& path) {
    return WriteLayeredCamera(*proxy, camera, path);
}

}  // namespace exporter
