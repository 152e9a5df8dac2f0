/*
 * Appends numeric arrays to the file being built and returns a rep holding the type and the offset
 * where the array's element count begins. The public overloads forward to AppendInts or
 * AppendFloats, which write short arrays raw. Longer integer arrays are compressed; longer float
 * arrays try the integer form, then a lookup table, then raw bytes. Both float tests finish before
 * anything is appended, so a failed attempt leaves the file as it was for the next form.
 */
#include "usd/sdf/crate_array_encoding.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_compression.h"

namespace usdcore {
namespace {

// The largest lookup table a float array may use.
constexpr size_t kMaxLookupTableSize = 1024;

template <class T>
struct FloatBits;
template <>
struct FloatBits<GfHalf> {
    using type = uint16_t;
    static uint16_t Of(GfHalf v) { return v.Bits(); }
};
template <>
struct FloatBits<float> {
    using type = uint32_t;
    static uint32_t Of(float v) {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
};
template <>
struct FloatBits<double> {
    using type = uint64_t;
    static uint64_t Of(double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
};

double ToDouble(GfHalf v) { return static_cast<float>(v); }
double ToDouble(float v) { return v; }
double ToDouble(double v) { return v; }
template <class T>
T FromInt(int32_t i) {
    if constexpr (std::is_same_v<T, GfHalf>)
        return GfHalf(static_cast<float>(i));
    else
        return static_cast<T>(i);
}

// The elements as int32 in `ints` (room for `count`) when each one converts to an integer
// and back to the same bits (so -0.0 and NaN stay out: the integer form would not keep
// them).
template <class T>
bool AsIntegers(const T* data, size_t count, int32_t* ints) {
    for (size_t i = 0; i < count; ++i) {
        const double v = ToDouble(data[i]);
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // too. It must precede the cast, which is undefined for values outside int32.
        if (!(v >= -2147483648.0 && v <= 2147483647.0)) return false;
        const auto asInt = static_cast<int32_t>(v);
        // Catches fractions and lost signs: 2.5 becomes 2 and returns as 2.0, whose bits differ.
        if (FloatBits<T>::Of(FromInt<T>(asInt)) != FloatBits<T>::Of(data[i])) return false;
        ints[i] = asInt;
    }
    return true;
}

// A lookup table of the distinct bit patterns in first-seen order plus each element's
// table index in `indexes` (room for `count`); false as soon as there are more than `limit`
// distinct values.
template <class T>
bool AsLookupTable(const T* data, size_t count, size_t limit, std::vector<T>& table,
                   uint32_t* indexes) {
    using Bits = typename FloatBits<T>::type;
    // Open addressing over a fixed table at most half full.
    constexpr size_t kSlots = 2 * kMaxLookupTableSize;
    // Cannot clash with a real index, because the table holds at most 1024 values.
    constexpr uint32_t kFree = UINT32_MAX;
    std::vector<uint32_t> slots(kSlots, kFree);
    table.clear();
    // Runs of one value (equal weights, a constant channel) skip the probe.
    Bits lastBits = 0;
    // Forces the first element through the probe; otherwise a leading 0.0 would equal the initial
    // lastBits and be given an index that does not exist.
    uint32_t lastIndex = kFree;
    for (size_t i = 0; i < count; ++i) {
        const Bits bits = FloatBits<T>::Of(data[i]);
        if (lastIndex != kFree && bits == lastBits) {
            indexes[i] = lastIndex;
            continue;
        }
        const uint64_t mixed = static_cast<uint64_t>(bits) * 0x9E3779B97F4A7C15ull;
        // Takes 11 bits of the product for the 2048 slots; the mask works only while kSlots is a
        // power of two.
        size_t slot = static_cast<size_t>(mixed >> 40) & (kSlots - 1);
        // Ends because at least half the slots stay free, which holds only while `limit` is no
        // more than kMaxLookupTableSize.
        while (slots[slot] != kFree && FloatBits<T>::Of(table[slots[slot]]) != bits)
            slot = (slot + 1) & (kSlots - 1);
        if (slots[slot] == kFree) {
            if (table.size() == limit) return false;
            slots[slot] = static_cast<uint32_t>(table.size());
            table.push_back(data[i]);
        }
        indexes[i] = slots[slot];
        lastBits = bits;
        lastIndex = slots[slot];
    }
    return true;
}

template <class S>
uint64_t AppendInts(std::string& file, CrateType type, const S* data, size_t count,
                    CrateScratch& scratch) {
    if (count < kCrateMinCompressedArraySize)
        return CrateAppendRawArray(file, type, data, count, sizeof(S));
    // The offset is taken without alignment, unlike in the raw form.
    const uint64_t offset = file.size();
    CrateAppendPod(file, static_cast<uint64_t>(count));
    // Fails when the coded data would need more than 127 chunks. The count appended above then
    // stays in the file.
    if (!CrateAppendCompressedIntegers(file, data, count, scratch)) return 0;
    return CrateValueRep::ArrayAt(type, offset, true);
}

template <class T>
uint64_t AppendFloats(std::string& file, CrateType type, const T* data, size_t count,
                      CrateScratch& scratch) {
    if (count < kCrateMinCompressedArraySize)
        return CrateAppendRawArray(file, type, data, count, sizeof(T));
    const uint64_t offset = file.size();
    // One scratch buffer serves both attempts. The compression step codes into a different one,
    // `scratch.coded`, so these words survive while they are being read.
    int32_t* const words = scratch.words.Room(count);
    if (AsIntegers(data, count, words)) {
        CrateAppendPod(file, static_cast<uint64_t>(count));
        file.push_back('i');
        if (!CrateAppendCompressedIntegers(file, words, count, scratch)) return 0;
        return CrateValueRep::ArrayAt(type, offset, true);
    }
    std::vector<T> table;
    auto* const indexes = reinterpret_cast<uint32_t*>(words);
    // The table may hold at most a quarter as many values as the array: 16 elements allow 4, 400
    // allow 100, and from 4096 on the cap of 1024 applies. A table that is too large falls through
    // to the raw form.
    if (AsLookupTable(data, count, std::min(count / 4, kMaxLookupTableSize), table, indexes)) {
        CrateAppendPod(file, static_cast<uint64_t>(count));
        file.push_back('t');
        // The table's length and values come before the indexes that refer to them.
        CrateAppendPod(file, static_cast<uint32_t>(table.size()));
        CrateAppendBytes(file, table.data(), table.size() * sizeof(T));
        if (!CrateAppendCompressedIntegers(file, reinterpret_cast<const int32_t*>(indexes), count,
                                           scratch))
            return 0;
        return CrateValueRep::ArrayAt(type, offset, true);
    }
    return CrateAppendRawArray(file, type, data, count, sizeof(T));
}

}  // namespace

uint64_t CrateAppendRawArray(std::string& file, CrateType type, const void* data, size_t count,
                             size_t elementSize) {
    // Must come before the offset is taken. A file of 13 bytes is padded to 16, the count goes at
    // 16 and the elements start at 24, also a multiple of 8.
    CrateAlign(file, 8);
    const uint64_t offset = file.size();
    CrateAppendPod(file, static_cast<uint64_t>(count));
    CrateAppendBytes(file, data, count * elementSize);
    return CrateValueRep::ArrayAt(type, offset, false);
}

// `type` only goes into the rep; the width of the coded integers comes from the pointer's element
// type, so the two must agree.
uint64_t CrateAppendIntArray(std::string& file, CrateType type, const int32_t* data, size_t count,
                             CrateScratch& scratch) {
    return AppendInts(file, type, data, count, scratch);
}
uint64_t CrateAppendIntArray(std::string& file, CrateType type, const int64_t* data, size_t count,
                             CrateScratch& scratch) {
    return AppendInts(file, type, data, count, scratch);
}
// As with integers, `type` is not checked against the element type. The overloads differ just in
// the T they choose, which sets the bit pattern compared and the size of a table or raw element.
uint64_t CrateAppendFloatArray(std::string& file, CrateType type, const GfHalf* data, size_t count,
                               CrateScratch& scratch) {
    return AppendFloats(file, type, data, count, scratch);
}
uint64_t CrateAppendFloatArray(std::string& file, CrateType type, const float* data, size_t count,
                               CrateScratch& scratch) {
    return AppendFloats(file, type, data, count, scratch);
}
uint64_t CrateAppendFloatArray(std::string& file, CrateType type, const double* data, size_t count,
                               CrateScratch& scratch) {
    return AppendFloats(file, type, data, count, scratch);
}

}  // namespace usdcore
