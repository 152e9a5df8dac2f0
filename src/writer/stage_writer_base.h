#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/export_options.h"
#include "usd/usd/stage.h"
#include "writer/core_names.h"

struct HostScene;

namespace exporter {

class AssetPathHelperBase;
class PrimPathRegistry;
class StageWriterProxy;
struct ExportContext;

// A writer that owns one USD stage: the root writers of an export and the layered
// sub-stage writers. The virtual operations keep this order.
class StageWriterBase {
  public:
    StageWriterBase() = default;
    StageWriterBase(const StageWriterBase&) = delete;
    StageWriterBase& operator=(const StageWriterBase&) = delete;
    virtual ~StageWriterBase() = default;

    // Creates the stage at `path`; 0 or kStatusFailure.
    virtual int32_t CreateStage(std::string path) = 0;
    // Writes one host record into the stage; 0 or kStatusFailure.
    virtual int32_t Write(const void* record) = 0;
    // Stamps up axis, units and frame rates on the stage and saves its root layer.
    virtual int32_t SetupStage();
    // Only the root writer exports motions alone; every other writer has nothing to do.
    virtual int32_t ExportMotions(std::string path, const HostScene* scene);
    virtual UsdStageRefPtr GetStage() = 0;
    // Waits for whatever the stage's storage still has to send; nothing for local files.
    virtual void Flush();
    virtual std::shared_ptr<AssetPathHelperBase> GetAssetPathHelper() = 0;
    virtual std::shared_ptr<AssetPathHelperBase> CreateSubAssetPathHelper() = 0;
    virtual std::shared_ptr<StageWriterProxy> CreateProxy() = 0;
    virtual PrimPathRegistry& GetPathRegistry() = 0;
    virtual ExportContext& GetExportContext() = 0;
    virtual bool IsModelLayer();
    // Raises the export's end frame to `frame` when that is later; returns the end frame.
    virtual uint32_t ExtendEndFrame(uint32_t frame) = 0;

    // The host's switches, copied in by whoever creates the writer.
    HostExportOptions options{};

  protected:
    // Up axis Z, centimetres, and the options' frame rate as frames and time codes per
    // second; the stage is not saved.
    void StampStage(const UsdStageRefPtr& stage) const;
};

}  // namespace exporter
