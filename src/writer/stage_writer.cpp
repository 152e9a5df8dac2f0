#include "writer/stage_writer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "host/scene.h"
#include "writer/host_tree_check.h"
#include "writer/motions_only_export.h"
#include "writer/node_tree_writer.h"
#include "writer/stage_writer_proxy.h"
#include "writer/status.h"

namespace exporter {

std::string FolderOfPath(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    // A bare file name lives in the working directory: its folder is "".
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

namespace {

// Anything that may be a file counts: a path that cannot be looked at is not written at
// creation either.
bool HoldsFile(const std::string& location) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(std::filesystem::path(location), error);
    return regular || (error && error != std::errc::no_such_file_or_directory);
}

// A stage on a new root layer at `location` that is not written yet.
UsdStageRefPtr CreateUnsavedStage(const std::string& location) {
    const SdfLayerRefPtr layer = SdfLayer::New(location);
    return layer ? UsdStage::Open(layer) : nullptr;
}

}  // namespace

bool HasFrameRate(const HostExportOptions& options) { return options.framesPerSecond != 0; }

StageWriter::StageWriter() : assetPathHelper(std::make_shared<LocalAssetPathHelper>()) {}

StageWriter::~StageWriter() = default;

void StageWriter::SetFilePathAndFolder(const std::string& path) {
    filePath = path;
    folder = FolderOfPath(path);
}

int32_t StageWriter::CreateStage(std::string path) {
    if (!HasFrameRate(options) || !assetPathHelper->SetFilePath(path)) {
        return kStatusFailure;
    }
    const std::string location = assetPathHelper->GetFilePath();
    const bool replacesEarlierFile = HoldsFile(location);
    UsdStageRefPtr created =
        replacesEarlierFile ? CreateUnsavedStage(location) : UsdStage::CreateNew(location);
    if (!created) {
        return kStatusFailure;
    }
    stage = std::move(created);
    replacesEarlierFile_ = replacesEarlierFile;
    SetFilePathAndFolder(path);
    return SetupStage();
}

int32_t StageWriter::SetupStage() {
    if (!replacesEarlierFile_ || !stage) {
        return StageWriterBase::SetupStage();
    }
    // A failed export must leave the earlier file as it was.
    StampStage(stage);
    return kStatusSuccess;
}

std::string StageWriter::ResolveBesideRootLayer(const std::string& name) const {
    if (!assetPathHelper->GetFilePath().empty()) {
        return assetPathHelper->ResolveInOutputFolder(name);
    }
    // A root layer named without a folder lies in the working directory, and so do the
    // layers beside it.
    return folder.empty() ? name : folder + "/" + name;
}

int32_t StageWriter::ExportMotions(std::string path, const HostScene* motionScene) {
    if (!HasFrameRate(options)) {
        return kStatusFailure;
    }
    SetFilePathAndFolder(path);
    scene = motionScene;
    endFrame = 0;
    if (motionScene == nullptr || motionScene->rootNode == nullptr) {
        return kStatusNoRootNode;
    }
    return WriteMotionsOnly(*this, motionScene->rootNode);
}

int32_t StageWriter::WriteSceneNodes(const HostNode* root, const SdfPath& parent,
                                     SdfPath* rootNodePath) {
    if (stage->GetRootLayer()->GetFileFormat() == SdfFileFormatKind::Text &&
        !IsSoundHostTree(root, kMaxTextLayerTreeDepth, TreeDepth::PrimLevels)) {
        // USD could not read the layer back; a crate layer holds the same tree.
        return kStatusFailure;
    }
    return WriteNodeTree(*this, root, parent, rootNodePath);
}

std::shared_ptr<AssetPathHelperBase> StageWriter::CreateSubAssetPathHelper() {
    return std::make_shared<SubLocalAssetPathHelper>(assetPathHelper);
}

std::shared_ptr<StageWriterProxy> StageWriter::CreateProxy() {
    return std::make_shared<StageWriterProxy>(this);
}

uint32_t StageWriter::ExtendEndFrame(uint32_t frame) {
    endFrame = std::max(endFrame, frame);
    return endFrame;
}

}  // namespace exporter
