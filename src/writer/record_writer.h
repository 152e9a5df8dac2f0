#pragma once

#include <memory>
#include <utility>

#include "usd/sdf/path.h"
#include "writer/stage_writer_proxy.h"

namespace exporter {

// A writer of one kind of host record into the stage behind its proxy.
class SpecStageWriter {
  public:
    explicit SpecStageWriter(std::shared_ptr<StageWriterProxy> proxy) : proxy(std::move(proxy)) {}
    SpecStageWriter(const SpecStageWriter&) = delete;
    SpecStageWriter& operator=(const SpecStageWriter&) = delete;
    virtual ~SpecStageWriter() = default;

    // Writes the record below `parent`; the path of the prim written, or the empty path
    // when nothing was written.
    virtual SdfPath Write(const void* record, SdfPath parent) = 0;

    std::shared_ptr<StageWriterProxy> GetProxy() const { return proxy; }

  protected:
    std::shared_ptr<StageWriterProxy> proxy;
};

}  // namespace exporter
