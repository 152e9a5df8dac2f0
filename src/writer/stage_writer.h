#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "usd/sdf/path.h"
#include "writer/asset_path_helper.h"
#include "writer/export_context.h"
#include "writer/prim_path_registry.h"
#include "writer/render_settings.h"
#include "writer/settings.h"
#include "writer/stage_writer_base.h"

struct HostNode;
struct HostScene;

namespace exporter {

// The root writer of an export to a local file: owns the root stage and everything the
// writers of one export share. Content writers read and raise its members directly.
class StageWriter : public StageWriterBase {
  public:
    StageWriter();
    ~StageWriter() override;

    // A file already at the path stays as it is until the scene's final save replaces it.
    int32_t CreateStage(std::string path) override;
    // Writes the whole scene; `record` is the `const HostScene*`.
    int32_t Write(const void* record) override;
    int32_t SetupStage() override;
    int32_t ExportMotions(std::string path, const HostScene* scene) override;
    UsdStageRefPtr GetStage() override { return stage; }
    std::shared_ptr<AssetPathHelperBase> GetAssetPathHelper() override { return assetPathHelper; }
    std::shared_ptr<AssetPathHelperBase> CreateSubAssetPathHelper() override;
    std::shared_ptr<StageWriterProxy> CreateProxy() override;
    PrimPathRegistry& GetPathRegistry() override { return pathRegistry; }
    ExportContext& GetExportContext() override { return context; }
    uint32_t ExtendEndFrame(uint32_t frame) override;

    // Reads "usdmap.json" into the settings members when one is found.
    void LoadUsdMap();
    // Reads and checks the settings file and the scene's render-settings override file;
    // errors are thrown. Write does it itself unless it has been done.
    void LoadSettings(const HostScene& settingsScene);
    // The path of a layer file `name` (such as "Motions/Walk.usda") beside the root layer:
    // in the asset path helper's normalised folder for a local file, below `folder` for a URL.
    std::string ResolveBesideRootLayer(const std::string& name) const;
    // One material prim per host material below "Looks" under the root prim.
    void WriteMaterials(SdfPath rootPrimPath);
    // The scene's node tree below `parent`, by the live node writers unless a writer of
    // another layout takes over; 0 or kStatusFailure for a tree that is refused.
    // `rootNodePath` receives the path written for the root node itself.
    virtual int32_t WriteSceneNodes(const HostNode* root, const SdfPath& parent,
                                    SdfPath* rootNodePath);

    UsdStageRefPtr stage;
    // The path or URL exactly as given.
    std::string filePath;
    // `filePath` up to its last separator; "" when it has none.
    std::string folder;
    PrimPathRegistry pathRegistry;
    ExportContext context;
    LightSettings lightSettings;
    RtxRenderSettings renderSettings;
    // Last frame of the export: the root layer's end time code.
    uint32_t endFrame = 0;
    // Borrowed for the duration of Write or ExportMotions.
    const HostScene* scene = nullptr;
    std::shared_ptr<AssetPathHelperBase> assetPathHelper;
    // Set by LoadSettings.
    bool settingsLoaded = false;
    RenderSettingsOverride renderSettingsOverride;
    // A motion layer that could not be created or saved: the export fails once everything
    // else is written.
    bool lostMotionLayer = false;

  protected:
    // Remembers the path the stage belongs to and the folder its other layers go to.
    void SetFilePathAndFolder(const std::string& path);

  private:
    // The root layer replaces a file that was there before: neither the creation nor the
    // stamp writes it, only the scene's final save.
    bool replacesEarlierFile_ = false;
};

// USD refuses a layer whose frame rate is 0, so no export writes one.
bool HasFrameRate(const HostExportOptions& options);

// `path` up to its last '/' or '\', the separator excluded; "" when it has neither.
std::string FolderOfPath(const std::string& path);

}  // namespace exporter
