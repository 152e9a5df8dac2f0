#pragma once

#include <memory>

#include "usd/sdf/path.h"
#include "writer/record_writer.h"

namespace exporter {

// Writes a HostMotion as the SkelAnimation prim of a motion sub-layer: joint tracks,
// blend-shape weight tracks and the root transform keys. The skeleton it drives, and
// that skeleton's joints, come from the export context.
class SkelAnimationStageWriter : public SpecStageWriter {
  public:
    explicit SkelAnimationStageWriter(std::shared_ptr<StageWriterProxy> proxy);

    // `record` is a HostMotion. Returns the SkelAnimation prim's path, or the empty path
    // when nothing was written. Raises the export's end frame to the last frame written.
    SdfPath Write(const void* record, SdfPath parent) override;
};

}  // namespace exporter
