#pragma once

#include <memory>
#include <string>

#include "usd/sdf/path.h"
#include "writer/stage_writer_proxy.h"

namespace exporter {

// Writes the motion variant layer of one motion beside the skeleton-root sub-layer that
// the proxy's writer holds: the node's prim referencing that sub-layer, and below it the
// prim at `skeletonPrimPath` referencing the motion's combination layer. Returns the
// variant layer's full path, empty when it was not written.
std::string WriteMotionVariantLayer(std::shared_ptr<StageWriterProxy> proxy,
                                    const SdfPath& skeletonPrimPath,
                                    const std::string& combinationLayerPath,
                                    const std::string& motionName);

}  // namespace exporter
