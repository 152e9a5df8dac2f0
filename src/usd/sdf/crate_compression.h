#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace usdcore {

// The largest input one LZ4 block takes; longer blobs are split into chunks of this size.
inline constexpr size_t kCrateMaxChunkSize = 0x7E000000;

// Appends `data` as a compressed blob: a chunk-count byte (0 for a single block), then the
// LZ4 block, or for long inputs each chunk's int32 size and block. False (nothing usable
// appended) when the input needs more chunks than the count byte can say.
bool CrateAppendCompressedBlob(std::string& out, const char* data, size_t size,
                               size_t chunkSize = kCrateMaxChunkSize);

// The same preceded by the blob's byte count as a uint64, as sections store blobs.
bool CrateAppendSizedCompressedBlob(std::string& out, const char* data, size_t size);

// The integer coding of crate files, before compression: the most common delta, a 2-bit
// code per integer, then the deltas that differ from it in the fewest bytes that hold them.
// Integers are 32- or 64-bit; unsigned ones are coded as their signed reinterpretation.
void CrateEncodeIntegers(const int32_t* values, size_t count, std::string& encoded);
void CrateEncodeIntegers(const int64_t* values, size_t count, std::string& encoded);

// Appends `uint64 compressedSize` and the compressed blob of the coded integers.
bool CrateAppendCompressedIntegers(std::string& out, const int32_t* values, size_t count);
bool CrateAppendCompressedIntegers(std::string& out, const int64_t* values, size_t count);
inline bool CrateAppendCompressedIntegers(std::string& out, const uint32_t* values, size_t count) {
    return CrateAppendCompressedIntegers(out, reinterpret_cast<const int32_t*>(values), count);
}
inline bool CrateAppendCompressedIntegers(std::string& out, const uint64_t* values, size_t count) {
    return CrateAppendCompressedIntegers(out, reinterpret_cast<const int64_t*>(values), count);
}

}  // namespace usdcore
