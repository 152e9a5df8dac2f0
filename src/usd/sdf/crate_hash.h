#pragma once

#include <cstddef>
#include <cstdint>

namespace usdcore {

// A fast, well-mixed 64-bit hash of raw bytes, used to find values already written.
uint64_t CrateHashBytes(const void* data, size_t size, uint64_t seed);

}  // namespace usdcore
