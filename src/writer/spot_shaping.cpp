/*
 * Derives a spot light's softness from its two cone angles and its focus from falloff, outer angle
 * and intensity, leaving both at 0 when the angles nearly match.
 */
#include "writer/spot_shaping.h"

#include <cmath>

#include "host/light.h"

namespace exporter {
namespace {

constexpr float kHardConeTolerance = 0.001f;
constexpr float kSoftnessKnee = 0.05f;
constexpr float kSoftnessSlope = 0.2f;
constexpr float kNarrowConeAngle = 45.0f;
constexpr double kNarrowFocusPerFalloff = 7.0;
// 0.7 as a float, widened: the wide-cone focus is computed from it in double.
constexpr double kWideFocusPerFalloff = 0.699999988079071;

// Only the excess above the knee is scaled, so the curve has no jump there: angles 40 and 30 give
// 0.25, then 0.2 * 0.2 + 0.05 = 0.09. An outer angle of 0 or less gives 0 instead of a division by
// zero.
float ConeSoftness(float coneAngle, float difference) {
    float softness = coneAngle > 0.0f ? difference / coneAngle : 0.0f;
    if (softness > kSoftnessKnee) {
        softness = (softness - kSoftnessKnee) * kSoftnessSlope + kSoftnessKnee;
    }
    return softness;
}

// A falloff of 1 or less gives 0. Falloff 3 gives 2 * 7 = 14 for a narrow cone; for a wide one at
// intensity 100 it gives about 2 * 0.7 * 3 = 4.2.
float ConeFocus(const HostLight& light) {
    const double falloff = static_cast<double>(light.falloff) - 1.0;
    const double f = falloff > 0.0 ? falloff : 0.0;
    if (light.coneAngle <= kNarrowConeAngle) {
        return static_cast<float>(f * kNarrowFocusPerFalloff);
    }
    const float decades = std::log10(light.intensity) + 1.0f;
    return static_cast<float>((f * kWideFocusPerFalloff) * decades);
}

}  // namespace

SpotShaping ComputeSpotShaping(const HostLight& light) {
    SpotShaping shaping;
    const float difference = std::fabs(light.coneAngle - light.innerConeAngle);
    if (difference < kHardConeTolerance) {
        return shaping;
    }
    shaping.softness = ConeSoftness(light.coneAngle, difference);
    // Also keeps log10 of a non-positive intensity out of the file.
    if (light.intensity > 0.0f) {
        const float focus = ConeFocus(light);
        shaping.focus = std::isfinite(focus) ? focus : 0.0f;
    }
    return shaping;
}

}  // namespace exporter
