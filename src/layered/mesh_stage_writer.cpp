#include "layered/mesh_stage_writer.h"

#include <utility>

namespace exporter {

MeshStageWriter::MeshStageWriter(std::shared_ptr<StageWriterProxy> proxy)
    : SpecStageWriter(std::move(proxy)) {}

SdfPath MeshStageWriter::Write(const void* /*record*/, SdfPath /*parent*/) { return SdfPath(); }

bool MeshStageWriter::WriteBlendShape(const HostBlendShape* /*blendShape*/, SdfPath /*meshPath*/) {
    return false;
}

bool MeshStageWriter::HasMaterial(const UsdPrim& /*prim*/, uint64_t /*materialIndex*/) {
    return false;
}

void FractionalUv(GfVec2f& /*uv*/) {}

}  // namespace exporter
