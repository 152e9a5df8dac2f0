/*
 * Moves bytes from the tail to the sink while keeping base_ plus the tail's length equal to the
 * file offset. The first refusal sets refused_, after which nothing more reaches the sink.
 */
#include "usd/sdf/crate_output.h"

#include <cstring>

namespace usdcore {

bool CrateOutput::Drain(size_t size) {
    if (refused_) return false;
    if (size > 0 && !sink_->Write(tail_.data(), size)) {
        refused_ = true;
        return false;
    }
    tail_.erase(0, size);
    base_ += size;
    return true;
}

bool CrateOutput::AppendLarge(const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    if (!sink_ || size < kPieceSize) {
        tail_.append(bytes, size);
        return !refused_;
    }
    // Whatever follows must start where it would have in the tail: at a multiple of 8 from
    // the new base.
    const size_t kept = (tail_.size() + size) & 7;
    if (!Drain(tail_.size())) return false;
    // With 13 bytes in the tail and 1048576 coming, 5 are kept and the base advances by 13 +
    // 1048571 = 1048584.
    const size_t direct = size - kept;
    if (!sink_->Write(bytes, direct)) {
        refused_ = true;
        return false;
    }
    base_ += direct;
    tail_.assign(bytes + direct, kept);
    return true;
}

bool CrateOutput::Patch(uint64_t offset, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    // A patch may straddle the base: 8 bytes at 4092 with the base at 4096 put 4 in the sink and 4
    // in the tail. Without a sink the base stays 0.
    if (offset + size > base_) {
        // The part still in the tail.
        const size_t from = offset >= base_ ? 0 : static_cast<size_t>(base_ - offset);
        std::memcpy(tail_.data() + (offset + from - base_), bytes + from, size - from);
        size = from;
    }
    if (size == 0) return true;
    if (refused_ || !sink_->Patch(offset, bytes, size)) {
        refused_ = true;
        return false;
    }
    return true;
}

}  // namespace usdcore
