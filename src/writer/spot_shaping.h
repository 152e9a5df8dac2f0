#pragma once

struct HostLight;

namespace exporter {

struct SpotShaping {
    float softness = 0.0f;
    float focus = 0.0f;
};

// The cone softness and focus of a spot light. Nearly equal outer and inner cones give a
// hard, unfocused cone; otherwise the softness follows the share of the cone that fades
// (compressed above 5%) and the focus the host's falloff, for wide cones weighted by the
// light's decades of intensity. A light that is not above 0 in intensity, or whose focus
// would not be finite, gets focus 0.
SpotShaping ComputeSpotShaping(const HostLight& light);

}  // namespace exporter
