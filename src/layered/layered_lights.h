#pragma once

#include "usd/sdf/path.h"
#include "writer/stage_writer_proxy.h"

struct HostCamera;
struct HostLight;
struct HostNode;

namespace exporter {

// The light prim that takes the place of `node` below `parent` in a layered stage, its
// path registered for the light record. The empty path when nothing was written.
SdfPath WriteLayeredLight(StageWriterProxy& proxy, const HostLight* light, const HostNode* node,
                          const SdfPath& parent);

// The "DomeLight" prim that takes the place of `node` below `parent`. The caller marks
// the name used. The empty path when nothing was written.
SdfPath WriteLayeredDomeLight(StageWriterProxy& proxy, const HostLight* dome, const HostNode* node,
                              const SdfPath& parent);

// The camera prim at `path`, registered for the camera record; false when nothing was
// written.
bool WriteLayeredCamera(StageWriterProxy& proxy, const HostCamera* camera, const SdfPath& path);

// What every layered light shares: normalize, colour, the unscaled intensity, the node's
// static transform and the spot or IES shaping. Instantiated for UsdLuxCylinderLight,
// UsdLuxDistantLight, UsdLuxRectLight and UsdLuxSphereLight.
template <typename L>
void WriteBasicLightAttributes(L light, const HostLight* record, const HostNode* node);

}  // namespace exporter
