#pragma once

#include <memory>

#include "usd/sdf/path.h"
#include "writer/record_writer.h"

namespace exporter {

// Writes a skeleton-root node as the SkelRoot prim of its own sub-layer: the skeleton in a
// referenced skeleton sub-layer, one motion variant layer per motion (the first recorded
// for the node), and the node's children in the same layer.
class SkelRootStageWriter : public SpecStageWriter {
  public:
    explicit SkelRootStageWriter(std::shared_ptr<StageWriterProxy> proxy);

    // `record` is a HostNode of kind SkeletonRoot. Returns the SkelRoot prim's path, or the
    // empty path for a null record or name.
    SdfPath Write(const void* record, SdfPath parent) override;
};

}  // namespace exporter
