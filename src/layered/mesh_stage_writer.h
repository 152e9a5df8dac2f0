#pragma once

#include <cstdint>
#include <memory>

#include "usd/gf/vec.h"
#include "usd/sdf/path.h"
#include "usd/usd/prim.h"
#include "writer/record_writer.h"

struct HostBlendShape;

namespace exporter {

// Writes a HostMesh as the Mesh prim of a mesh sub-layer: geometry, UV sets folded into
// the unit square, skinning and blend-shape targets. No pivot, visibility or material
// binding: the layer is referenced into a component whose materials live elsewhere.
class MeshStageWriter : public SpecStageWriter {
  public:
    explicit MeshStageWriter(std::shared_ptr<StageWriterProxy> proxy);

    // `record` is a HostMesh. Returns the Mesh prim's path, or the empty path when nothing
    // was written.
    SdfPath Write(const void* record, SdfPath parent) override;

    // The BlendShape prim of `blendShape` below the mesh at `meshPath`; false when the
    // record is unusable or the prim cannot be defined.
    bool WriteBlendShape(const HostBlendShape* blendShape, SdfPath meshPath);

    // True when the material slot `materialIndex` has a material prim in the export.
    bool HasMaterial(const UsdPrim& prim, uint64_t materialIndex);
};

// Folds `uv` into the unit square: each coordinate keeps only its fractional part.
void FractionalUv(GfVec2f& uv);

}  // namespace exporter
