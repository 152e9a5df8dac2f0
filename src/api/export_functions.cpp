#include <cstring>
#include <string>

#include "api/exports.h"
#include "api/omniverse_startup.h"
#include "platform/omniclient/omni_layer_storage.h"
#include "usd/arch/system_info.h"
#include "usd/plug/registry.h"
#include "usd/tf/path_utils.h"
#include "writer/omni_stage_writer.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace exporter {
namespace {

constexpr uint32_t kExportFailure = static_cast<uint32_t>(kStatusFailure);

// The plug-in folder below the folder of the host's executable.
const char* const kPluginFolder = "UsdDlls/UsdPlugin";

void CopyOptions(StageWriterBase& writer, const HostExportOptions* options) {
    static_assert(sizeof(writer.options) == 32);
    std::memcpy(&writer.options, options, sizeof(writer.options));
}

uint32_t CreateAndWrite(StageWriter& writer, const char* path, const HostScene* scene) {
    // A settings or override file that fails to read fails the export before anything is
    // created, so no file is touched.
    writer.LoadSettings(*scene);
    if (writer.CreateStage(std::string(path)) != kStatusSuccess) {
        return kExportFailure;
    }
    return writer.Write(scene) != kStatusSuccess ? kExportFailure : 0u;
}

}  // namespace
}  // namespace exporter

using namespace exporter;

// Errors of any kind (malformed settings files, paths that do not convert, allocation
// failures) end the export with the failure status; none reaches the host.

extern "C" uint32_t ExportUSD(const char* path, const HostScene* scene,
                              const HostExportOptions* options) {
    try {
        if (path == nullptr || scene == nullptr || options == nullptr) {
            return kExportFailure;
        }
        StageWriter writer;
        CopyOptions(writer, options);
        if (options->motionsOnly != 0) {
            return static_cast<uint32_t>(writer.ExportMotions(std::string(path), scene));
        }
        return CreateAndWrite(writer, path, scene);
    } catch (...) {
        return kExportFailure;
    }
}

extern "C" uint32_t UploadUSD(const char* url, const HostScene* scene,
                              const HostExportOptions* options) {
    try {
        if (url == nullptr || scene == nullptr || options == nullptr) {
            return kExportFailure;
        }
        OmniStageWriter writer;
        CopyOptions(writer, options);
        return CreateAndWrite(writer, url, scene);
    } catch (...) {
        return kExportFailure;
    }
}

extern "C" uint32_t InitializeModule() {
    try {
        const std::string folder =
            TfStringCatPaths(TfGetPathName(ArchGetExecutablePath()), kPluginFolder);
        if (PlugRegistry::GetInstance().RegisterPlugins(folder).empty()) {
            return kExportFailure;
        }
        // Layers at Omniverse URLs are stored through the client once its resolver is known.
        omniclient_standin::RegisterLayerStorage();
        return StartOmniverse() != kStatusSuccess ? kExportFailure : 0u;
    } catch (...) {
        return kExportFailure;
    }
}
