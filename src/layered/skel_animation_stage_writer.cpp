#include "layered/skel_animation_stage_writer.h"

#include <utility>

namespace exporter {

SkelAnimationStageWriter::SkelAnimationStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

SdfPath SkelAnimationStageWriter::Write(const void* /*record*/, SdfPath /*parent*/) {
    return SdfPath();
}

}  // namespace exporter
