#pragma once

#include "writer/settings.h"

struct HostLight;

namespace exporter {

// The prim a point or rect light record becomes.
enum class LightShape { Sphere, Cylinder, Rect };

struct ShapedLight {
    LightShape shape = LightShape::Sphere;
    // The radius written for a sphere or cylinder: the record's, raised to at least 2.
    float radius = 0.0f;
    // What the host's intensities are multiplied by.
    float scale = 0.0f;
};

// Shape and intensity scale of a record of type Point or Rect. A record that is no spot
// light and is longer than 2 and than its radius is a cylinder, whatever its type; the
// other Rect records are rect lights and the other Point records spheres. Sphere and
// cylinder intensities fall off with the emitting area, the rect's with its clamped sides.
ShapedLight ShapeLight(const HostLight& light, const LightSettings& settings);

// The intensity scale of a distant light: 200 pi per unit of the "dir" factor.
float DistantLightScale(const LightSettings& settings);

}  // namespace exporter
