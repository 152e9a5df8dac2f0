/*
 * Writes one host node as a SkelRoot prim and fills it in a fixed sequence: path, prim and binding
 * schema, the skeleton through its own referenced sub-layer, the motion variants, then the child
 * nodes on the same stage. The steps share the export context. The variant step looks motions up
 * there, so it has to follow the skeleton writer, which tries each motion's layers.
 */
#include "layered/skel_root_stage_writer.h"

#include <string>
#include <utility>

#include "host/counted_array.h"
#include "host/motion.h"
#include "host/object_cast.h"
#include "host/skeleton.h"
#include "layered/comprehensive_stage_writer.h"
#include "layered/motion_sub_layers.h"
#include "layered/skel_stage_writer.h"
#include "layered/sub_layer_files.h"
#include "layered/sub_stage_writer.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/root.h"
#include "writer/naming.h"

namespace exporter {
namespace {

// One variant layer per motion that got a combination layer; the first one written is the
// node's.
void WriteMotionVariants(const std::shared_ptr<StageWriterProxy>& proxy, const HostNode* node,
                         const HostSkeleton& skeleton, const SdfPath& skeletonPrimPath) {
    ExportContext& context = proxy->GetExportContext();
    for (const HostMotion& motion : HostArray(skeleton.motions, skeleton.motionCount)) {
        // The lookup goes by the motion's address, so it only finds motions recorded from this
        // same skeleton array.
        const auto combination = context.motionLayerPaths.find(&motion);
        if (combination == context.motionLayerPaths.end()) {
            continue;
        }
        const std::string variant = WriteMotionVariantLayer(
            proxy, skeletonPrimPath, combination->second, MakeValidName(&motion));
        // emplace never overwrites, so assigning instead would leave the node with its last
        // variant rather than its first.
        if (!variant.empty()) {
            context.nodeMotionLayerPaths.emplace(node, variant);
        }
    }
}

}  // namespace

SkelRootStageWriter::SkelRootStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

SdfPath SkelRootStageWriter::Write(const void* record, SdfPath parent) {
    const auto* node = static_cast<const HostNode*>(record);
    SdfPath path;
    if (!proxy->GetPathRegistry().RegisterUniquePath(node, parent, path)) {
        return SdfPath();
    }
    const UsdStageRefPtr stage = proxy->GetStage();
    if (!stage) {
        return SdfPath();
    }
    const UsdSkelRoot skelRoot = UsdSkelRoot::Define(stage, path);
    UsdSkelBindingAPI::Apply(skelRoot.GetPrim());

    // A node whose attached object is no skeleton still becomes a SkelRoot and still gets its
    // children.
    if (const HostSkeleton* skeleton = HostObjectCast<HostSkeleton>(node->attachedObject)) {
        // The skeleton is written and registered before the children, whose skinned meshes
        // bind to its prim in this layer.
        SubStageWriter<SkelStageWriter, 1> skeletonWriter(proxy->writer);
        const UsdPrim skeletonPrim = DefineSubLayerReference(
            proxy, skeletonWriter, skeleton, kSkeletonLayerFormat.For(proxy->GetOptions()), path);
        // The variants are built on this prim's path, so without a valid prim they are skipped
        // while the children are still written.
        if (skeletonPrim.IsValid()) {
            WriteMotionVariants(proxy, node, *skeleton, skeletonPrim.GetPath());
        }
    }

    ComprehensiveStageWriter children(proxy);
    for (const HostNode& child : HostArray(node->children, node->childCount)) {
        children.Write(&child, path);
    }
    return path;
}

}  // namespace exporter
