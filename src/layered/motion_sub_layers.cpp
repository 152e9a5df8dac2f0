/*
 * Builds small layers that join other layers by composition instead of copying their data.
 * WriteMotionLayers writes a motion's own layer, stacks the skeleton's file over it in a
 * combination layer and records that path in motionLayerPaths. WriteMotionVariantLayer takes a
 * combination layer's path, so that layer has to be made first, and references it below a node
 * prim. A joined layer that cannot be created or saved sets subLayerFailed, which makes the whole
 * export report failure at its end.
 */
#include "layered/motion_sub_layers.h"

#include "host/motion.h"
#include "layered/skel_animation_stage_writer.h"
#include "layered/skel_stage_writer.h"
#include "layered/sub_layer_files.h"
#include "layered/sub_stage_writer.h"
#include "usd/usd/stage.h"
#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/tokens.h"

namespace exporter {
namespace {

// A new joined layer beside the layer that `helper` holds, named from two stems and unique
// in the export; null (the export then fails) when it cannot be created.
UsdStageRefPtr CreateJoinedLayer(StageWriterProxy& proxy, const std::string& first,
                                 const std::string& second, std::string& path) {
    ExportContext& context = proxy.GetExportContext();
    const std::string name =
        FormatString(kJoinedLayerFormat.For(proxy.GetOptions()), first.c_str(), second.c_str());
    // Filled in even when creating the stage fails, so callers must go by the returned stage, not
    // by the path.
    path = ReserveSubLayerFile(context, proxy.GetAssetPathHelper()->ResolveNextToFile(name));
    UsdStageRefPtr stage = UsdStage::CreateNew(path);
    if (!stage) {
        context.subLayerFailed = true;
    }
    return stage;
}

bool SaveJoinedLayer(StageWriterProxy& proxy, const UsdStageRefPtr& stage) {
    if (stage->GetRootLayer()->Save()) {
        return true;
    }
    // Kept in the context as well as returned, because WriteMotionLayers does not look at the
    // result.
    proxy.GetExportContext().subLayerFailed = true;
    return false;
}

}  // namespace

bool SkelStageWriter::WriteMotionLayers(UsdSkelSkeleton skeleton, const HostMotion* motion) {
    // The motion's layer stays open until the combination layer has found its prims.
    SubStageWriter<SkelAnimationStageWriter, 0> motionWriter(proxy->writer);
    const std::string motionFile =
        WriteSubLayer(proxy, motionWriter, motion, kMotionLayerFormat.For(proxy->GetOptions()));
    // A motion that yields no layer still counts as success; false is kept for a combination layer
    // that could not be created.
    if (motionFile.empty()) {
        return true;
    }
    const std::shared_ptr<AssetPathHelperBase> helper = proxy->GetAssetPathHelper();
    const std::string skeletonFile = helper->GetFilePath();
    std::string combinationPath;
    const UsdStageRefPtr stage =
        CreateJoinedLayer(*proxy, FileStem(skeletonFile), FileStem(motionFile), combinationPath);
    if (!stage) {
        return false;
    }
    // USD reads the up axis from a stage's root layer and not from its sublayers, so a joined
    // layer has to state its own.
    UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z);
    // Strongest first: the skeleton's joints and poses, then the motion driving them.
    SdfLayer& layer = *stage->GetRootLayer();
    AppendSubLayer(*helper, layer, skeletonFile);
    AppendSubLayer(*helper, layer, motionFile);
    // Recorded before the save: an entry can exist for a layer that failed to save, and
    // subLayerFailed then fails the export.
    proxy->GetExportContext().motionLayerPaths[motion] = combinationPath;
    // This layer defines no prims itself, so the lookup succeeds only through the sublayers
    // appended above.
    if (const UsdPrim prim = stage->GetPrimAtPath(skeleton.GetPath()); prim.IsValid()) {
        stage->SetDefaultPrim(prim);
    }
    SaveJoinedLayer(*proxy, stage);
    return true;
}

std::string WriteMotionVariantLayer(std::shared_ptr<StageWriterProxy> proxy,
                                    const SdfPath& skeletonPrimPath,
                                    const std::string& combinationLayerPath,
                                    const std::string& motionName) {
    // For example, /Root/Skel passes with /Root as the node prim, while /Skel is refused because
    // its parent is the absolute root.
    if (!skeletonPrimPath.IsPrimPath() || skeletonPrimPath.GetParentPath().IsAbsoluteRootPath()) {
        // No node prim above the skeleton's to place the motion under.
        return std::string();
    }
    const std::shared_ptr<AssetPathHelperBase> helper = proxy->GetAssetPathHelper();
    const std::string currentFile = helper->GetFilePath();
    std::string variantPath;
    const UsdStageRefPtr stage =
        CreateJoinedLayer(*proxy, FileStem(currentFile), motionName, variantPath);
    if (!stage) {
        return std::string();
    }
    // Defining this prim also creates its ancestors, which is why the node prim can be fetched
    // next. The empty type leaves the type to the referenced layers.
    const UsdPrim skeletonPrim = stage->DefinePrim(skeletonPrimPath, TfToken());
    const UsdPrim nodePrim = stage->GetPrimAtPath(skeletonPrimPath.GetParentPath());
    if (!skeletonPrim.IsValid() || !nodePrim.IsValid()) {
        return std::string();
    }
    // A direct reference is stronger than one inherited from the parent prim, so the combination
    // layer's opinions win over the same skeleton inside the node's layer.
    AddSubLayerReference(*helper, skeletonPrim, combinationLayerPath);
    AddSubLayerReference(*helper, nodePrim, currentFile);
    UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z);
    // A reference that names no prim lands on the default prim, here the node.
    stage->SetDefaultPrim(nodePrim);
    return SaveJoinedLayer(*proxy, stage) ? variantPath : std::string();
}

}  // namespace exporter
