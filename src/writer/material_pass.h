#pragma once

#include <memory>

#include "usd/sdf/path.h"
#include "writer/stage_writer_proxy.h"

struct HostMaterial;

namespace exporter {

// Writes one host material below the looks scope through a material writer on `proxy`;
// the material prim's path, or the empty path when the material wrote nothing.
SdfPath WriteMaterialPrim(std::shared_ptr<StageWriterProxy> proxy, const HostMaterial* material,
                          const SdfPath& looksPath);

}  // namespace exporter
