#pragma once

#include <cstdint>
#include <span>

#include "host/vectors.h"
#include "usd/vt/value.h"
#include "writer/core_names.h"

namespace exporter {

// Host arrays copied unchanged into the value arrays USD attributes take: one pass over
// the host's data, straight into the array's own storage.
VtVec2fArray ToVec2fArray(std::span<const HostFloat2> values);
VtVec3fArray ToVec3fArray(std::span<const HostFloat3> values);
VtIntArray ToIntArray(std::span<const int32_t> values);
VtFloatArray ToFloatArray(std::span<const float> values);

}  // namespace exporter
