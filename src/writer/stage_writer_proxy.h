#pragma once

#include <cstdint>
#include <memory>

#include "writer/stage_writer_base.h"

namespace exporter {

// Layers written beside the stage are text when the host asks for ".usda".
inline bool IsUsdaOutput(const HostExportOptions& options) { return options.writeUsda != 0; }

// How a per-aspect writer reaches the writer whose stage it fills. The writer outlives
// every proxy made for it: per-aspect writers live inside the writer's own calls.
class StageWriterProxy {
  public:
    explicit StageWriterProxy(StageWriterBase* writer) : writer(writer) {}
    virtual ~StageWriterProxy() = default;

    UsdStageRefPtr GetStage() const { return writer->GetStage(); }
    PrimPathRegistry& GetPathRegistry() const { return writer->GetPathRegistry(); }
    ExportContext& GetExportContext() const { return writer->GetExportContext(); }
    std::shared_ptr<AssetPathHelperBase> GetAssetPathHelper() const {
        return writer->GetAssetPathHelper();
    }
    uint32_t ExtendEndFrame(uint32_t frame) const { return writer->ExtendEndFrame(frame); }
    const HostExportOptions& GetOptions() const { return writer->options; }
    bool IsUsdaOutput() const;

    StageWriterBase* writer;  // not owned
};

inline bool StageWriterProxy::IsUsdaOutput() const {
    return exporter::IsUsdaOutput(writer->options);
}

}  // namespace exporter
