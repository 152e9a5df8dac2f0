/*
 * Moves the caller's proxy reference into a temporary material writer that lives for this one
 * Write call.
 */
#include "writer/material_pass.h"

#include "material/material_stage_writer.h"

namespace exporter {

SdfPath WriteMaterialPrim(std::shared_ptr<StageWriterProxy> proxy, const HostMaterial* material,
                          const SdfPath& looksPath) {
    return MaterialStageWriter(std::move(proxy)).Write(material, looksPath);
}

}  // namespace exporter
