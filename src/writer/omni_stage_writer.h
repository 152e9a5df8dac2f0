#pragma once

#include <string>

#include "writer/stage_writer.h"

namespace exporter {

// The root writer of an export to an Omniverse URL: USD creates and saves the stage at
// the URL itself, and the live layer is flushed to the server around the write.
class OmniStageWriter : public StageWriter {
  public:
    ~OmniStageWriter() override;

    int32_t CreateStage(std::string url) override;
    void Flush() override;
};

}  // namespace exporter
