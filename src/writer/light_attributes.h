#pragma once

#include <cstdint>

#include "writer/core_names.h"

struct HostLight;
struct HostNode;

namespace exporter {

// What every light prim shares, written through the light's schema `Light`:
// - the intensity (scale x the host's), sparse against the schema's fallback, and its keys;
// - unless the record is IntensityOnly: the colour and its keys, the node's static and
//   animated transform, "invisible" for a hidden light, and the cone or IES shaping of a
//   spot or IES light.
// Keys whose frame or value array is null are left out. `endFrame` is raised to the
// largest key frame written, light keys and node keys alike.
// Instances exist for UsdLuxCylinderLight, UsdLuxDistantLight, UsdLuxDomeLight,
// UsdLuxRectLight and UsdLuxSphereLight; they differ only in the intensity attribute's
// schema (a distant light's has its own fallback).
template <class Light>
void WriteLightAttributes(const Light& light, const HostLight& record, const HostNode& node,
                          uint32_t& endFrame, float scale);

}  // namespace exporter
