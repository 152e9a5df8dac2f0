/*
 * Creates and saves a root stage at an Omniverse URL and waits for live updates on Flush;
 * CreateStage checks frame rate and URL first, so a refusal creates nothing.
 */
#include "writer/omni_stage_writer.h"

#include "module/omni_url.h"
#include "platform/omniclient/omni_client.h"
#include "writer/status.h"

namespace exporter {

OmniStageWriter::~OmniStageWriter() = default;

int32_t OmniStageWriter::CreateStage(std::string url) {
    if (!HasFrameRate(options) || !IsOmniverseUrl(url)) {
        return kStatusFailure;
    }
    stage = UsdStage::CreateNew(url);
    SetFilePathAndFolder(url);
    if (!stage) {
        return kStatusFailure;
    }
    if (SetupStage() != kStatusSuccess) {
        return kStatusFailure;
    }
    return stage->Save() ? kStatusSuccess : kStatusFailure;
}

void OmniStageWriter::Flush() {
    // Without a stage there is nothing to wait for.
    if (stage) {
        omniUsdLiveWaitForPendingUpdates();
    }
}

}  // namespace exporter
