#include "writer/stage_writer_base.h"

#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/tokens.h"
#include "writer/status.h"

namespace exporter {

void StageWriterBase::StampStage(const UsdStageRefPtr& stage) const {
    UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z);
    UsdGeomSetStageMetersPerUnit(stage, 0.01);
    const double framesPerSecond = static_cast<double>(options.framesPerSecond);
    stage->SetFramesPerSecond(framesPerSecond);
    stage->SetTimeCodesPerSecond(framesPerSecond);
}

// Every stage of an export, root or sub-layer, is stamped the same way at creation.
int32_t StageWriterBase::SetupStage() {
    const UsdStageRefPtr stage = GetStage();
    if (!stage) {
        return kStatusFailure;
    }
    StampStage(stage);
    // A stamp that cannot be saved (full disk, read-only folder) fails the creation.
    return stage->GetRootLayer()->Save() ? kStatusSuccess : kStatusFailure;
}

int32_t StageWriterBase::ExportMotions(std::string /*path*/, const HostScene* /*scene*/) {
    return kStatusSuccess;
}

void StageWriterBase::Flush() {}

bool StageWriterBase::IsModelLayer() { return false; }

}  // namespace exporter
