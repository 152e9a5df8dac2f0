#pragma once

#include <cstdint>

#include "host/export_options.h"
#include "host/scene.h"

namespace exporter {

// Exports the scene to a local ".usd", ".usda" or ".usdc" file in the layered form: each
// skeleton-root node a component model over sub-layers beside the root layer, everything
// else as the live export writes it. 0 on success; 0x80000000 for an Omniverse URL, a
// failed scene write, or a sub-layer that could not be created or saved (reported after
// everything else has been written). No error leaves it.
uint32_t ExportLayered(const char* path, const HostScene* scene, const HostExportOptions* options);

}  // namespace exporter
