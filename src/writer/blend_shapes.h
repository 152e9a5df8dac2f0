#pragma once

#include <span>

#include "usd/sdf/path.h"
#include "usd/usd/prim.h"
#include "writer/core_names.h"
#include "writer/stage_writer.h"

struct HostBlendShape;

namespace exporter {

// One UsdSkelBlendShape child of the mesh, named after the target (made unique among the
// mesh's children) with its offsets and point indices unchanged. False, writing nothing,
// for a null record or a null name.
bool WriteBlendShape(StageWriter& writer, const HostBlendShape* target, const SdfPath& meshPath);

// Every target in order, then the mesh's skel:blendShapes (the written targets' prim names)
// and skel:blendShapeTargets (their paths), whether or not SkelBindingAPI is applied.
void WriteBlendShapes(StageWriter& writer, const UsdPrim& meshPrim,
                      std::span<const HostBlendShape> targets);

}  // namespace exporter
