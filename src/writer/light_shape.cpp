#include "writer/light_shape.h"

#include <algorithm>
#include <cmath>

#include "host/light.h"

namespace exporter {
namespace {

constexpr float kMinimumSize = 2.0f;
constexpr float kSpotBase = 750.0f;
constexpr float kPointBase = 1000.0f;
constexpr float kAreaScale = 10000.0f;
constexpr float kRectBase = 31415928.0f;
constexpr double kPi = 3.141592653589793;

bool IsCylinder(const HostLight& light) {
    return light.spot == 0 && light.length > kMinimumSize && light.length > light.radius;
}

// The base before the light factor. A radius that is not a number keeps its NaN out of
// the intensity by falling back to the length alone, or to fixed values.
float IntensityBase(const HostLight& light, float radius, bool cylinder) {
    const float base = light.spot != 0 ? kSpotBase : kPointBase;
    if (std::isnan(radius)) {
        if (light.length >= 1.0f) return base / light.length;
        return light.spot != 0 ? 3000.0f : 3141.5928f;
    }
    return cylinder ? base / (radius * light.length) : base / (radius * radius);
}

float RectScale(const HostLight& light, const LightSettings& settings) {
    return ((settings.rect * kRectBase) / std::max(kMinimumSize, light.width)) /
           std::max(kMinimumSize, light.height);
}

}  // namespace

ShapedLight ShapeLight(const HostLight& light, const LightSettings& settings) {
    ShapedLight shaped;
    // A NaN radius stays NaN: the comparison is false.
    shaped.radius = light.radius <= kMinimumSize ? kMinimumSize : light.radius;
    const bool cylinder = IsCylinder(light);
    if (cylinder) {
        shaped.shape = LightShape::Cylinder;
    } else if (light.type == HostLightType::Rect) {
        shaped.shape = LightShape::Rect;
        shaped.scale = RectScale(light, settings);
        return shaped;
    }
    const float factor = light.spot != 0 ? settings.spot
                         : cylinder      ? settings.cylinder_point
                                         : settings.point;
    shaped.scale = (IntensityBase(light, shaped.radius, cylinder) * factor) * kAreaScale;
    return shaped;
}

float DistantLightScale(const LightSettings& settings) {
    return static_cast<float>(static_cast<double>(settings.dir * 200.0f) * kPi);
}

}  // namespace exporter
