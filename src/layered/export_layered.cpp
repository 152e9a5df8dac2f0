#include "layered/export_layered.h"

#include <cstring>
#include <string>

#include "api/omni_url.h"
#include "layered/comprehensive_stage_writer.h"
#include "writer/host_tree_check.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter {
namespace {

constexpr uint32_t kExportFailure = static_cast<uint32_t>(kStatusFailure);

// The root writer of the layered form: the live scene write, with the node tree walked by
// the comprehensive writer on the root stage.
class LayeredStageWriter : public StageWriter {
  public:
    int32_t WriteSceneNodes(const HostNode* root, const SdfPath& parent) override {
        // The walk nests a writer and an open layer per skeleton-root level, so the tree's
        // depth is held to what a text layer takes, in whichever format it is written.
        if (!IsSoundHostTree(root, kMaxTextLayerTreeDepth)) {
            return kStatusFailure;
        }
        ComprehensiveStageWriter walker(CreateProxy());
        walker.Write(root, parent);
        return kStatusSuccess;
    }
};

}  // namespace

uint32_t ExportLayered(const char* path, const HostScene* scene, const HostExportOptions* options) {
    // Errors of any kind (malformed settings files, paths that do not convert, allocation
    // failures) end the export with the failure status; none reaches the caller.
    try {
        if (path == nullptr || scene == nullptr || options == nullptr) {
            return kExportFailure;
        }
        // The sub-layers go to the output folder of a local file; a server has none.
        if (IsOmniverseUrl(path)) {
            return kExportFailure;
        }
        LayeredStageWriter writer;
        static_assert(sizeof(writer.options) == sizeof(HostExportOptions));
        std::memcpy(&writer.options, options, sizeof(writer.options));
        if (writer.CreateStage(std::string(path)) != kStatusSuccess) {
            return kExportFailure;
        }
        const int32_t written = writer.Write(scene);
        if (written != kStatusSuccess || writer.context.subLayerFailed) {
            return kExportFailure;
        }
        return 0u;
    } catch (...) {
        return kExportFailure;
    }
}

}  // namespace exporter
