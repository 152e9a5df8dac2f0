#pragma once

#include "usd/usd/stage.h"
#include "writer/core_names.h"
#include "writer/export_context.h"
#include "writer/prim_path_registry.h"

namespace exporter {

// Where a mesh and its children are written: the stage, the registry that names prims on
// it, and the tables shared by the whole export. The root writer gives its own; a mesh
// sub-layer gives its stage and registry with the root writer's tables.
struct MeshTarget {
    UsdStageRefPtr stage;
    PrimPathRegistry& registry;
    ExportContext& context;
};

}  // namespace exporter
