#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "usd/sdf/byte_sink.h"

namespace usdcore {

// The bytes of a crate file being written. Without a sink the whole file collects in the
// tail string. With one, the tail holds only what was written since the last spill: Spill
// hands a whole piece on, so the file is never held at once, and large arrays go to the sink
// straight from their elements. Offsets are always file offsets; the tail starts at Base(),
// a multiple of 8, so aligning the tail aligns the file.
class CrateOutput {
  public:
    static constexpr size_t kPieceSize = 1 << 20;

    explicit CrateOutput(SdfByteSink* sink = nullptr) : sink_(sink) {}
    CrateOutput(const CrateOutput&) = delete;
    CrateOutput& operator=(const CrateOutput&) = delete;

    bool IsStreaming() const { return sink_ != nullptr; }
    std::string& Tail() { return tail_; }
    uint64_t Base() const { return base_; }
    uint64_t Offset() const { return base_ + tail_.size(); }

    // Hands the tail on once it holds a whole piece; false once the sink refused bytes.
    bool Spill() { return tail_.size() < kPieceSize || !sink_ || Drain(tail_.size() & ~size_t{7}); }

    // Appends `size` bytes at `data`; when streaming, a large run goes to the sink without a
    // copy (the tail keeps the last few bytes, so the next offset stays a multiple of 8 from
    // the tail's start). False once the sink refused bytes.
    bool AppendLarge(const void* data, size_t size);

    // Overwrites `size` bytes at file offset `offset`, which were appended before.
    bool Patch(uint64_t offset, const void* data, size_t size);

    // Hands on whatever is left; false when the sink refused any bytes.
    bool Finish() { return !sink_ || Drain(tail_.size()); }

    // The whole file, without a sink.
    std::string TakeFile() { return std::move(tail_); }

  private:
    // Hands the first `size` bytes of the tail on.
    bool Drain(size_t size);

    SdfByteSink* sink_;
    std::string tail_;
    uint64_t base_ = 0;
    bool refused_ = false;
};

}  // namespace usdcore
