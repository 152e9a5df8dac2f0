#include "layered/export_layered.h"

#include <cstring>
#include <string>

#include "host/scene.h"
#include "layered/comprehensive_stage_writer.h"
#include "module/omni_url.h"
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
    int32_t WriteSceneNodes(const HostNode* root, const SdfPath& parent,
                            SdfPath* rootNodePath) override {
        // The walk nests a writer and an open layer per skeleton-root level, so the tree's
        // depth is held to what a text layer takes, in whichever format it is written.
        if (!IsSoundHostTree(root, kMaxTextLayerTreeDepth)) {
            return kStatusFailure;
        }
        ComprehensiveStageWriter walker(CreateProxy());
        walker.Write(root, parent);
        *rootNodePath = WrittenRootNodePath(root, parent);
        return kStatusSuccess;
    }

  private:
    // The walk hands back no paths: the root node's prim is found where it registered it,
    // or, for a node that carries a light, where the light stands in for it.
    SdfPath WrittenRootNodePath(const HostNode* root, const SdfPath& parent) {
        SdfPath path;
        if (root == nullptr) return path;
        if (GetPathRegistry().FindPath(root, path) && stage->GetPrimAtPath(path)) return path;
        const HostObject* object = root->attachedObject;
        if (object == nullptr) return SdfPath();
        if (object->kind == HostObjectKind::Light && GetPathRegistry().FindPath(object, path)) {
            return path;
        }
        if (object->kind == HostObjectKind::DomeLight) {
            return parent.AppendChild(TfToken("DomeLight"));
        }
        return SdfPath();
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
