#include "writer/stage_writer.h"

#include <algorithm>

#include "host/scene.h"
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

StageWriter::StageWriter() : assetPathHelper(std::make_shared<LocalAssetPathHelper>()) {}

StageWriter::~StageWriter() = default;

void StageWriter::SetFilePathAndFolder(const std::string& path) {
    filePath = path;
    folder = FolderOfPath(path);
}

int32_t StageWriter::CreateStage(std::string path) {
    if (!assetPathHelper->SetFilePath(path)) {
        return kStatusFailure;
    }
    UsdStageRefPtr created = UsdStage::CreateNew(assetPathHelper->GetFilePath());
    if (!created) {
        return kStatusFailure;
    }
    stage = std::move(created);
    SetFilePathAndFolder(path);
    return SetupStage();
}

int32_t StageWriter::ExportMotions(std::string path, const HostScene* motionScene) {
    SetFilePathAndFolder(path);
    scene = motionScene;
    endFrame = 0;
    if (motionScene == nullptr || motionScene->rootNode == nullptr) {
        return kStatusNoRootNode;
    }
    return WriteMotionsOnly(*this, motionScene->rootNode);
}

int32_t StageWriter::WriteSceneNodes(const HostNode* root, const SdfPath& parent) {
    return WriteNodeTree(*this, root, parent);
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
