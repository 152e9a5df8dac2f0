#include "host/counted_array.h"
#include "host/material.h"
#include "host/scene.h"
#include "usd/usdGeom/scope.h"
#include "writer/camera_settings.h"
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

// The prim at the root level that holds the root node's prim: the node's Xform (its skeleton
// root) or the light written in its place. Invalid when the node wrote no prim.
UsdPrim RootLevelPrim(const UsdStageRefPtr& stage, SdfPath path) {
    if (path.IsEmpty() || path.IsAbsoluteRootPath()) {
        return UsdPrim();
    }
    while (!path.IsRootPrimPath()) {
        path = path.GetParentPath();
    }
    return stage->GetPrimAtPath(path);
}

// Flushes the writer when the scope ends, whichever way it ends.
class FlushOnExit {
  public:
    explicit FlushOnExit(StageWriter& writer) : writer_(writer) {}
    FlushOnExit(const FlushOnExit&) = delete;
    FlushOnExit& operator=(const FlushOnExit&) = delete;
    ~FlushOnExit() {
        try {
            writer_.Flush();
        } catch (...) {
            // The write's own result stands; a wait that fails has nothing left to send.
        }
    }

  private:
    StageWriter& writer_;
};

}  // namespace

int32_t StageWriter::Write(const void* record) {
    const auto* hostScene = static_cast<const HostScene*>(record);
    if (!stage || hostScene == nullptr) {
        return kStatusFailure;
    }
    // Uploads wait for their pending updates however the write ends.
    const FlushOnExit flushAtEnd(*this);
    if (!settingsLoaded) {
        LoadSettings(*hostScene);
    }
    scene = hostScene;
    endFrame = hostScene->endFrame;
    Flush();

    const SdfPath& absoluteRoot = SdfPath::AbsoluteRootPath();
    const SdfPath rootPrimPath = RootPrimPath(*hostScene);
    const SdfLayerRefPtr& rootLayer = stage->GetRootLayer();
    WriteMaterials(rootPrimPath);
    SdfPath rootNodePath;
    if (WriteSceneNodes(hostScene->rootNode, absoluteRoot, &rootNodePath) != kStatusSuccess) {
        // A tree the walk refuses is no scene to save.
        return kStatusFailure;
    }

    if (const UsdPrim written = RootLevelPrim(stage, rootNodePath)) {
        rootLayer->SetDefaultPrim(written.GetName());
    }
    StampStage(stage);
    if (endFrame > 0) {
        stage->SetStartTimeCode(0.0);
        stage->SetEndTimeCode(static_cast<double>(endFrame));
    }

    VtDictionary chosenRenderSettings = BuildRenderSettings(options, renderSettings, *hostScene);
    ApplyRenderSettingsOverride(renderSettingsOverride, chosenRenderSettings);
    const SdfPath boundCamera = ChooseBoundCamera(stage, options, rootPrimPath);

    VtDictionary customLayerData;
    customLayerData["cameraSettings"] = VtValue(BuildCameraSettings(boundCamera));
    customLayerData["renderSettings"] = VtValue(std::move(chosenRenderSettings));
    rootLayer->SetCustomLayerData(customLayerData);

    // A scene that did not reach the file is a failed export, not a silent loss; so is a
    // character whose motion layer could not be written.
    const bool saved = rootLayer->Save();
    return saved && !lostMotionLayer ? kStatusSuccess : kStatusFailure;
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
