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

// Counts deltas to find the most frequent one. Small deltas, by far the most common in
// index lists, are counted directly; the rest go into an open-addressing table.
template <class S>
class DeltaCounter {
  public:
    void Add(S delta) {
        if (delta >= -kNear && delta < kNear) {
            ++near_[static_cast<size_t>(delta + kNear)];
            return;
        }
        if ((far_.size() + 1) * 2 > slots_.size()) Grow();
        ++Find(delta).count;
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
        for (size_t i = 0; i < std::size(near_); ++i)
            consider(static_cast<S>(static_cast<S>(i) - kNear), near_[i]);
        for (const Slot& slot : slots_)
            if (slot.count) consider(slot.delta, slot.count);
        return best;
    }

  private:
    static constexpr S kNear = 128;
    struct Slot {
        S delta = 0;
        uint64_t count = 0;
    };

    Slot& Find(S delta) {
        const size_t mask = slots_.size() - 1;
        size_t i = Hash(delta) & mask;
        while (slots_[i].count && slots_[i].delta != delta) i = (i + 1) & mask;
        if (!slots_[i].count) {
            slots_[i].delta = delta;
            far_.push_back(i);
        }
        return slots_[i];
    }
    static size_t Hash(S delta) {
        const uint64_t x = static_cast<uint64_t>(delta) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x ^ (x >> 29));
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot());
        far_.clear();
        for (const Slot& slot : old)
            if (slot.count) Find(slot.delta).count = slot.count;
    }

    uint64_t near_[2 * kNear] = {};
    std::vector<Slot> slots_;
    std::vector<size_t> far_;  // used slots; only its size matters for the load factor
};

template <class S>
void EncodeIntegers(const S* values, size_t count, std::string& encoded) {
    using U = std::make_unsigned_t<S>;
    // The small and medium codes are a quarter and a half of the integer's width.
    using Small = std::conditional_t<sizeof(S) == 4, int8_t, int16_t>;
    using Medium = std::conditional_t<sizeof(S) == 4, int16_t, int32_t>;

    encoded.clear();
    if (count == 0) return;
    std::vector<S> deltas(count);
    DeltaCounter<S> counter;
    U previous = 0;
    for (size_t i = 0; i < count; ++i) {
        const U value = static_cast<U>(values[i]);
        deltas[i] = static_cast<S>(static_cast<U>(value - previous));
        previous = value;
        counter.Add(deltas[i]);
    }
    const S common = counter.MostCommon();

    // Sized for the worst case, then trimmed: every integer may need the large code.
    const size_t codesSize = (count * 2 + 7) / 8;
    encoded.assign(sizeof(S) + codesSize + count * sizeof(S), '\0');
    char* const base = encoded.data();
    std::memcpy(base, &common, sizeof(S));
    unsigned char* const codes = reinterpret_cast<unsigned char*>(base + sizeof(S));
    char* cursor = base + sizeof(S) + codesSize;
    auto put = [&cursor](auto v) {
        std::memcpy(cursor, &v, sizeof(v));
        cursor += sizeof(v);
    };
    for (size_t i = 0; i < count; ++i) {
        const S d = deltas[i];
        unsigned code = 0;
        if (d == common) {
            code = 0;
        } else if (d >= std::numeric_limits<Small>::min() &&
                   d <= std::numeric_limits<Small>::max()) {
            code = 1;
            put(static_cast<Small>(d));
        } else if (d >= std::numeric_limits<Medium>::min() &&
                   d <= std::numeric_limits<Medium>::max()) {
            code = 2;
            put(static_cast<Medium>(d));
        } else {
            code = 3;
            put(d);
        }
        codes[i / 4] = static_cast<unsigned char>(codes[i / 4] | (code << (2 * (i % 4))));
    }
    encoded.resize(static_cast<size_t>(cursor - base));
}

template <class S>
bool AppendCompressedIntegers(std::string& out, const S* values, size_t count) {
    std::string encoded;
    EncodeIntegers(values, count, encoded);
    return CrateAppendSizedCompressedBlob(out, encoded.data(), encoded.size());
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
    return AppendCompressedIntegers(out, values, count);
}
bool CrateAppendCompressedIntegers(std::string& out, const int64_t* values, size_t count) {
    return AppendCompressedIntegers(out, values, count);
}

}  // namespace usdcore
