#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// Working memory reused from one array to the next, uninitialised: a layer write keeps one,
// so that coding a million integers neither allocates nor clears memory again.
template <class T>
class CrateScratchArray {
  public:
    // Room for `count` elements; what an earlier use left there is unspecified.
    T* Room(size_t count) {
        if (!data_ || count > capacity_) {
            data_.reset();  // the old block goes before the new one comes
            capacity_ = count > 0 ? count : 1;
            data_.reset(new T[capacity_]);
        }
        return data_.get();
    }

  private:
    std::unique_ptr<T[]> data_;
    size_t capacity_ = 0;
};

struct CrateScratch {
    CrateScratchArray<char> coded;     // integers coded, before compression
    CrateScratchArray<int32_t> words;  // a float array as integers or as table indexes
};

// The integer coding of crate files, before compression: the most common delta, a 2-bit
// code per integer, then the deltas that differ from it in the fewest bytes that hold them.
// Integers are 32- or 64-bit; unsigned ones are coded as their signed reinterpretation.
void CrateEncodeIntegers(const int32_t* values, size_t count, std::string& encoded);
void CrateEncodeIntegers(const int64_t* values, size_t count, std::string& encoded);

// Appends `uint64 compressedSize` and the compressed blob of the coded integers; the
// scratch form codes in `scratch` instead of memory of its own.
bool CrateAppendCompressedIntegers(std::string& out, const int32_t* values, size_t count);
bool CrateAppendCompressedIntegers(std::string& out, const int64_t* values, size_t count);
bool CrateAppendCompressedIntegers(std::string& out, const int32_t* values, size_t count,
                                   CrateScratch& scratch);
bool CrateAppendCompressedIntegers(std::string& out, const int64_t* values, size_t count,
                                   CrateScratch& scratch);
inline bool CrateAppendCompressedIntegers(std::string& out, const uint32_t* values, size_t count) {
    return CrateAppendCompressedIntegers(out, reinterpret_cast<const int32_t*>(values), count);
}
inline bool CrateAppendCompressedIntegers(std::string& out, const uint64_t* values, size_t count) {
    return CrateAppendCompressedIntegers(out, reinterpret_cast<const int64_t*>(values), count);
}

}  // namespace usdcore
