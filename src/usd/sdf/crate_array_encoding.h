#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "usd/gf/half.h"
#include "usd/sdf/crate_compression.h"
#include "usd/sdf/crate_types.h"

namespace usdcore {

// Arrays at least this long are stored compressed when their element type allows it.
inline constexpr size_t kCrateMinCompressedArraySize = 16;

// Each appends a non-empty array's data to the file and returns its rep, or 0 when the
// data cannot be stored. `scratch` is working memory kept from one array to the next.

// The elements' raw bytes after the count, aligned to 8 bytes.
uint64_t CrateAppendRawArray(std::string& file, CrateType type, const void* data, size_t count,
                             size_t elementSize);
// Integers: coded and compressed when long enough.
uint64_t CrateAppendIntArray(std::string& file, CrateType type, const int32_t* data, size_t count,
                             CrateScratch& scratch);
uint64_t CrateAppendIntArray(std::string& file, CrateType type, const int64_t* data, size_t count,
                             CrateScratch& scratch);
// Floating point: as integers when every element is one, through a lookup table when
// there are few distinct values, raw otherwise.
uint64_t CrateAppendFloatArray(std::string& file, CrateType type, const GfHalf* data, size_t count,
                               CrateScratch& scratch);
uint64_t CrateAppendFloatArray(std::string& file, CrateType type, const float* data, size_t count,
                               CrateScratch& scratch);
uint64_t CrateAppendFloatArray(std::string& file, CrateType type, const double* data, size_t count,
                               CrateScratch& scratch);

}  // namespace usdcore
