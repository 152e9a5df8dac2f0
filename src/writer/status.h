#pragma once

#include <cstdint>

namespace exporter {

// Results of the writer operations and of the two export functions.
inline constexpr int32_t kStatusSuccess = 0;
inline constexpr int32_t kStatusFailure = static_cast<int32_t>(0x80000000u);
// A motions-only export of a scene without a root node.
inline constexpr int32_t kStatusNoRootNode = 1;

}  // namespace exporter
