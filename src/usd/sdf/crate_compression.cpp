#include "usd/sdf/crate_compression.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "usd/sdf/crate_bytes.h"

namespace usdcore {
namespace {

static_assert(kCrateMaxChunkSize == LZ4_MAX_INPUT_SIZE);

// Appends one LZ4 block of `size` bytes and returns its compressed length.
size_t AppendBlock(std::string& out, const char* data, size_t size) {
    const size_t start = out.size();
    const int bound = LZ4_compressBound(static_cast<int>(size));
    out.resize(start + static_cast<size_t>(bound));
    const int written =
        LZ4_compress_default(data, out.data() + start, static_cast<int>(size), bound);
    out.resize(start + static_cast<size_t>(std::max(written, 0)));
    return static_cast<size_t>(std::max(written, 0));
}

// Counts deltas to find the most frequent one. Deltas near zero, by far the most common in
// index lists, are counted in a table indexed by the delta (a wide one for long lists, whose
// deltas span a mesh row); the rest go into an open-addressing table, behind the last one
// seen, since the same far delta tends to come back.
template <class S>
class DeltaCounter {
  public:
    explicit DeltaCounter(size_t count)
        : reach_(count >= kWideFrom && count < UINT32_MAX ? kWideReach : kNarrowReach),
          near_(2 * static_cast<size_t>(reach_)) {}

    // Counts `n` more of `delta`.
    void Add(S delta, uint64_t n) {
        const U offset = static_cast<U>(static_cast<U>(delta) + static_cast<U>(reach_));
        if (offset < static_cast<U>(2 * reach_)) {
            near_[static_cast<size_t>(offset)] += n;
            return;
        }
        AddFar(delta, n);
    }

    // The most frequent delta; ties go to the larger delta.
    S MostCommon() const {
        S best = 0;
        uint64_t bestCount = 0;
        auto consider = [&](S delta, uint64_t count) {
            if (count > bestCount || (count == bestCount && count > 0 && delta > best)) {
                best = delta;
                bestCount = count;
            }
        };
        for (size_t i = 0; i < near_.size(); ++i)
            if (near_[i]) consider(static_cast<S>(static_cast<S>(i) - reach_), near_[i]);
        for (const Slot& slot : slots_)
            if (slot.count) consider(slot.delta, slot.count);
        return best;
    }

  private:
    using U = std::make_unsigned_t<S>;
    static constexpr S kNarrowReach = 128;
    static constexpr S kWideReach = 32768;
    // From this many integers on, clearing the wide table costs little beside the counting.
    static constexpr size_t kWideFrom = 1 << 16;
    static constexpr size_t kNone = static_cast<size_t>(-1);
    struct Slot {
        S delta = 0;
        uint64_t count = 0;
    };

    void AddFar(S delta, uint64_t n) {
        if (last_ != kNone && slots_[last_].delta == delta) {
            slots_[last_].count += n;
            return;
        }
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        last_ = Find(delta);
        slots_[last_].count += n;
    }

    // The slot of `delta`, claimed (with a count of 0) when new.
    size_t Find(S delta) {
        const size_t mask = slots_.size() - 1;
        size_t i = Hash(delta) & mask;
        while (slots_[i].count && slots_[i].delta != delta) i = (i + 1) & mask;
        if (!slots_[i].count) {
            slots_[i].delta = delta;
            ++used_;
        }
        return i;
    }
    static size_t Hash(S delta) {
        const uint64_t x = static_cast<uint64_t>(delta) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x ^ (x >> 29));
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot());
        used_ = 0;
        last_ = kNone;
        for (const Slot& slot : old)
            if (slot.count) slots_[Find(slot.delta)].count = slot.count;
    }

    const S reach_;
    // Counts of the deltas -reach_ .. reach_ - 1.
    std::vector<uint64_t> near_;
    std::vector<Slot> slots_;
    size_t used_ = 0;
    size_t last_ = kNone;
};

template <class S>
size_t MaxCodedSize(size_t count) {
    return count == 0 ? 0 : sizeof(S) + (count * 2 + 7) / 8 + count * sizeof(S);
}

// Codes `count` integers into `out`, which has room for MaxCodedSize, and returns the coded
// size. The deltas are worked out twice, once to count and once to code, which costs less
// than storing them.
template <class S>
size_t EncodeIntegers(const S* values, size_t count, char* out) {
    using U = std::make_unsigned_t<S>;
    // The small and medium codes are a quarter and a half of the integer's width.
    using Small = std::conditional_t<sizeof(S) == 4, int8_t, int16_t>;
    using Medium = std::conditional_t<sizeof(S) == 4, int16_t, int32_t>;

    if (count == 0) return 0;
    // A run of equal deltas (equal counts, a strided index list) is counted as one; the run
    // stays in locals, so the loop does not wait on memory for each integer.
    DeltaCounter<S> counter(count);
    U previous = 0;
    S run = 0;
    uint64_t runLength = 0;
    for (size_t i = 0; i < count; ++i) {
        const U value = static_cast<U>(values[i]);
        const S d = static_cast<S>(static_cast<U>(value - previous));
        previous = value;
        if (d == run) {
            ++runLength;
            continue;
        }
        if (runLength) counter.Add(run, runLength);
        run = d;
        runLength = 1;
    }
    if (runLength) counter.Add(run, runLength);
    const S common = counter.MostCommon();

    const size_t codesSize = (count * 2 + 7) / 8;
    std::memcpy(out, &common, sizeof(S));
    unsigned char* const codes = reinterpret_cast<unsigned char*>(out + sizeof(S));
    char* cursor = out + sizeof(S) + codesSize;
    // Branch-free: the whole delta is stored and the cursor moves by the code's width, which
    // keeps the low bytes (the buffer has room for every delta at full width).
    constexpr size_t kWidth[4] = {0, sizeof(Small), sizeof(Medium), sizeof(S)};
    previous = 0;
    size_t i = 0;
    for (size_t group = 0; group < codesSize; ++group) {
        unsigned byte = 0;
        const size_t end = std::min(i + 4, count);
        for (unsigned shift = 0; i < end; ++i, shift += 2) {
            const U value = static_cast<U>(values[i]);
            const S d = static_cast<S>(static_cast<U>(value - previous));
            previous = value;
            const unsigned code =
                d == common ? 0u
                            : 1u +
                                  static_cast<unsigned>(d < std::numeric_limits<Small>::min() ||
                                                        d > std::numeric_limits<Small>::max()) +
                                  static_cast<unsigned>(d < std::numeric_limits<Medium>::min() ||
                                                        d > std::numeric_limits<Medium>::max());
            std::memcpy(cursor, &d, sizeof(S));
            cursor += kWidth[code];
            byte |= code << shift;
        }
        codes[group] = static_cast<unsigned char>(byte);
    }
    return static_cast<size_t>(cursor - out);
}

template <class S>
void EncodeIntegers(const S* values, size_t count, std::string& encoded) {
    encoded.resize(MaxCodedSize<S>(count));
    encoded.resize(EncodeIntegers(values, count, encoded.data()));
}

template <class S>
bool AppendCompressedIntegers(std::string& out, const S* values, size_t count,
                              CrateScratch& scratch) {
    char* const coded = scratch.coded.Room(MaxCodedSize<S>(count));
    const size_t size = EncodeIntegers(values, count, coded);
    return CrateAppendSizedCompressedBlob(out, coded, size);
}

}  // namespace

bool CrateAppendCompressedBlob(std::string& out, const char* data, size_t size, size_t chunkSize) {
    chunkSize = std::clamp<size_t>(chunkSize, 1, kCrateMaxChunkSize);
    if (size <= chunkSize) {
        out.push_back('\0');
        AppendBlock(out, data, size);
        return true;
    }
    const size_t chunks = (size + chunkSize - 1) / chunkSize;
    if (chunks > 127) return false;
    out.push_back(static_cast<char>(chunks));
    for (size_t done = 0; done < size; done += chunkSize) {
        const size_t sizeAt = out.size();
        CrateAppendPod(out, int32_t(0));
        const size_t written = AppendBlock(out, data + done, std::min(chunkSize, size - done));
        CratePatchPod(out, sizeAt, static_cast<int32_t>(written));
    }
    return true;
}

bool CrateAppendSizedCompressedBlob(std::string& out, const char* data, size_t size) {
    const size_t sizeAt = out.size();
    CrateAppendPod(out, uint64_t(0));
    if (!CrateAppendCompressedBlob(out, data, size)) return false;
    CratePatchPod(out, sizeAt, static_cast<uint64_t>(out.size() - sizeAt - sizeof(uint64_t)));
    return true;
}

void CrateEncodeIntegers(const int32_t* values, size_t count, std::string& encoded) {
    EncodeIntegers(values, count, encoded);
}
void CrateEncodeIntegers(const int64_t* values, size_t count, std::string& encoded) {
    EncodeIntegers(values, count, encoded);
}
bool CrateAppendCompressedIntegers(std::string& out, const int32_t* values, size_t count) {
    CrateScratch scratch;
    return AppendCompressedIntegers(out, values, count, scratch);
}
bool CrateAppendCompressedIntegers(std::string& out, const int64_t* values, size_t count) {
    CrateScratch scratch;
    return AppendCompressedIntegers(out, values, count, scratch);
}
bool CrateAppendCompressedIntegers(std::string& out, const int32_t* values, size_t count,
                                   CrateScratch& scratch) {
    return AppendCompressedIntegers(out, values, count, scratch);
}
bool CrateAppendCompressedIntegers(std::string& out, const int64_t* values, size_t count,
                                   CrateScratch& scratch) {
    return AppendCompressedIntegers(out, values, count, scratch);
}

}  // namespace usdcore
