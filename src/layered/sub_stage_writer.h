#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "usd/kind/model_api.h"
#include "usd/kind/tokens.h"
#include "writer/asset_path_helper.h"
#include "writer/export_context.h"
#include "writer/prim_path_registry.h"
#include "writer/stage_writer_base.h"
#include "writer/stage_writer_proxy.h"
#include "writer/status.h"

namespace exporter {

// The writer of one sub-layer file of the layered export: it owns the layer's stage and
// prim paths, runs the per-aspect writer X on one host record at the layer's root, makes
// the written prim the default prim (a component model when `flag` is 1) and saves the
// layer. Everything about the export as a whole (context, end frame, new path helpers)
// goes to the parent, so every chain of sub-stage writers ends at the root writer.
template <class X, int flag>
class SubStageWriter : public StageWriterBase {
    static_assert(flag == 0 || flag == 1);

  public:
    // `parent` outlives this writer: it is the writer whose per-aspect writer builds it.
    explicit SubStageWriter(StageWriterBase* parent) : parent(parent) {
        assetPathHelper = parent->CreateSubAssetPathHelper();
        options = parent->options;
    }
    // The members go in reverse order: paths, helper, then the stage.
    ~SubStageWriter() override = default;

    int32_t CreateStage(std::string path) override {
        if (!assetPathHelper->SetFilePath(std::move(path))) {
            NoteFailure();
            return kStatusFailure;
        }
        UsdStageRefPtr created = UsdStage::CreateNew(assetPathHelper->GetFilePath());
        if (!created) {
            NoteFailure();
            return kStatusFailure;
        }
        stage = std::move(created);
        if (SetupStage() != kStatusSuccess) {
            NoteFailure();
        }
        return kStatusSuccess;
    }

    // `record` is the host record X writes.
    int32_t Write(const void* record) override {
        if (!stage) {
            return kStatusFailure;
        }
        const SdfPath path = [&] {
            X aspectWriter(CreateProxy());
            return aspectWriter.Write(record, SdfPath::AbsoluteRootPath());
        }();
        const UsdPrim prim = path.IsEmpty() ? UsdPrim() : stage->GetPrimAtPath(path);
        if (prim.IsValid()) {
            stage->SetDefaultPrim(prim);
            if constexpr (flag == 1) {
                if (const UsdModelAPI model(prim); model) {
                    model.SetKind(KindTokens->component);
                }
            }
        }
        if (!stage->GetRootLayer()->Save()) {
            NoteFailure();
        }
        return kStatusSuccess;
    }

    UsdStageRefPtr GetStage() override { return stage; }
    std::shared_ptr<AssetPathHelperBase> GetAssetPathHelper() override { return assetPathHelper; }
    std::shared_ptr<AssetPathHelperBase> CreateSubAssetPathHelper() override {
        return parent->CreateSubAssetPathHelper();
    }
    std::shared_ptr<StageWriterProxy> CreateProxy() override {
        return std::make_shared<StageWriterProxy>(this);
    }
    PrimPathRegistry& GetPathRegistry() override { return pathRegistry; }
    ExportContext& GetExportContext() override { return parent->GetExportContext(); }
    bool IsModelLayer() override { return flag == 1; }
    uint32_t ExtendEndFrame(uint32_t frame) override { return parent->ExtendEndFrame(frame); }

  private:
    // A layer that did not reach its file fails the export once everything is written.
    void NoteFailure() { GetExportContext().subLayerFailed = true; }

    UsdStageRefPtr stage;
    StageWriterBase* parent;  // not owned
    std::shared_ptr<AssetPathHelperBase> assetPathHelper;
    PrimPathRegistry pathRegistry;
};

}  // namespace exporter
