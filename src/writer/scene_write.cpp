#include <optional>

#include "host/counted_array.h"
#include "host/material.h"
#include "host/scene.h"
#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/scope.h"
#include "usd/usdGeom/tokens.h"
#include "writer/camera_settings.h"
#include "writer/host_tree_check.h"
#include "writer/material_pass.h"
#include "writer/naming.h"
#include "writer/render_settings.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter {
namespace {

const char* const kLooksScopeName = "Looks";

// "/" and the root node's name made valid, or "/" itself for a scene without a named root.
SdfPath RootPrimPath(const HostScene& scene) {
    const HostNode* root = scene.rootNode;
    if (root == nullptr || root->name == nullptr) {
        return SdfPath::AbsoluteRootPath();
    }
    return SdfPath::AbsoluteRootPath().AppendChild(TfToken(TfMakeValidIdentifier(root->name)));
}

}  // namespace

int32_t StageWriter::Write(const void* record) {
    const auto* hostScene = static_cast<const HostScene*>(record);
    if (!stage || hostScene == nullptr) {
        return kStatusFailure;
    }
    LoadUsdMap();
    scene = hostScene;
    endFrame = hostScene->endFrame;
    Flush();

    const SdfPath& absoluteRoot = SdfPath::AbsoluteRootPath();
    const SdfPath rootPrimPath = RootPrimPath(*hostScene);
    // A nameless root node writes no prim, so it must not be named as the default prim.
    std::optional<TfToken> defaultPrim;
    if (hostScene->rootNode != nullptr && hostScene->rootNode->name != nullptr) {
        defaultPrim = MakeValidToken(hostScene->rootNode);
    }

    const SdfLayerRefPtr& rootLayer = stage->GetRootLayer();
    if (rootLayer->GetFileFormat() == SdfFileFormatKind::Text &&
        !IsSoundHostTree(hostScene->rootNode, kMaxTextLayerTreeDepth)) {
        // USD could not read the layer back; a crate layer holds the same tree.
        return kStatusFailure;
    }
    WriteMaterials(rootPrimPath);
    if (WriteSceneNodes(hostScene->rootNode, absoluteRoot) != kStatusSuccess) {
        // A tree the walk refuses is no scene to save.
        return kStatusFailure;
    }

    if (defaultPrim) {
        rootLayer->SetDefaultPrim(*defaultPrim);
    }
    UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z);
    UsdGeomSetStageMetersPerUnit(stage, 0.01);
    const double framesPerSecond = static_cast<double>(options.framesPerSecond);
    stage->SetFramesPerSecond(framesPerSecond);
    stage->SetTimeCodesPerSecond(framesPerSecond);
    if (endFrame > 0) {
        stage->SetStartTimeCode(0.0);
        stage->SetEndTimeCode(static_cast<double>(endFrame));
    }

    VtDictionary chosenRenderSettings = BuildRenderSettings(options, renderSettings, *hostScene);
    ApplyRenderSettingsOverride(hostScene->renderSettingsPath, chosenRenderSettings);
    const SdfPath boundCamera = ChooseBoundCamera(stage, options, rootPrimPath);

    VtDictionary customLayerData;
    customLayerData["cameraSettings"] = VtValue(BuildCameraSettings(boundCamera));
    customLayerData["renderSettings"] = VtValue(std::move(chosenRenderSettings));
    rootLayer->SetCustomLayerData(customLayerData);

    // A scene that did not reach the file is a failed export, not a silent loss.
    const bool saved = rootLayer->Save();
    Flush();
    return saved ? kStatusSuccess : kStatusFailure;
}

void StageWriter::WriteMaterials(SdfPath rootPrimPath) {
    if (scene == nullptr) {
        return;
    }
    const auto materials = HostArray(scene->materials, scene->materialCount);
    if (materials.empty()) {
        return;
    }
    const SdfPath looksPath = rootPrimPath.AppendChild(TfToken(kLooksScopeName));
    UsdGeomScope::Define(stage, looksPath);
    // The scope is named here, not after a host record: keep host nodes off its path.
    pathRegistry.MarkUsed(looksPath);

    for (const HostMaterial& material : materials) {
        // Each material gets a proxy of its own, released before the next one.
        SdfPath path = WriteMaterialPrim(CreateProxy(), &material, looksPath);
        context.materialPathStrings.push_back(path.IsEmpty() ? std::string() : path.GetString());
        context.materialPaths.push_back(std::move(path));
    }
}

}  // namespace exporter
