#include "usd/tf/pow10_table.h"

#include <bit>

namespace usdcore {
namespace {

// A non-negative integer of up to 1280 bits in 32-bit limbs, lowest first: just enough
// arithmetic to build the tables exactly at compile time.
struct BigInt {
    static constexpr int kLimbs = 40;
    std::array<uint32_t, kLimbs> limbs{};

    static constexpr BigInt PowerOfTwo(int exponent) {
        BigInt n;
        n.limbs[static_cast<size_t>(exponent / 32)] = uint32_t{1} << (exponent % 32);
        return n;
    }

    constexpr void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs) {
            const uint64_t x = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(x);
            carry = x >> 32;
        }
        if (carry) throw "BigInt overflow";
    }

    // Rounds down, so repeated division is division by the product.
    constexpr void Divide(uint32_t divisor) {
        uint64_t remainder = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const uint64_t x = (remainder << 32) | limbs[static_cast<size_t>(i)];
            limbs[static_cast<size_t>(i)] = static_cast<uint32_t>(x / divisor);
            remainder = x % divisor;
        }
    }

    constexpr int BitLength() const {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (const uint32_t limb = limbs[static_cast<size_t>(i)])
                return i * 32 + std::bit_width(limb);
        }
        return 0;
    }

    constexpr uint64_t Limb(int index) const {
        return index < 0 || index >= kLimbs ? 0 : limbs[static_cast<size_t>(index)];
    }

    // floor(this * 2^-from) mod 2^count, for count <= 63; a negative `from` shifts left.
    constexpr uint64_t Bits(int from, int count) const {
        const int first = from >= 0 ? from / 32 : -((31 - from) / 32);
        const int offset = from - first * 32;  // 0 to 31
        uint64_t value = (Limb(first) | Limb(first + 1) << 32) >> offset;
        if (offset) value |= Limb(first + 2) << (64 - offset);
        return value & ((uint64_t{1} << count) - 1);
    }
};

// floor(value * 2^-shift) as B = 63 * halves bits, plus one, in 63-bit halves (highest
// first). `value * 2^-shift` must have exactly B integer bits.
template <int Halves>
constexpr std::array<uint64_t, Halves> TruncatedPlusOne(const BigInt& value, int shift) {
    constexpr int kBits = 63 * Halves;
    if (value.BitLength() - shift != kBits) throw "power of ten with the wrong bit count";
    std::array<uint64_t, Halves> g{};
    for (int i = 0; i < Halves; ++i)
        g[static_cast<size_t>(i)] = value.Bits(shift + 63 * (Halves - 1 - i), 63);
    constexpr uint64_t kMask = (uint64_t{1} << 63) - 1;
    for (int i = Halves - 1; i >= 0; --i) {
        g[static_cast<size_t>(i)] = (g[static_cast<size_t>(i)] + 1) & kMask;
        if (g[static_cast<size_t>(i)] != 0) return g;
    }
    throw "power of ten rounds up to the next bit count";
}

// g for each e in [Min, Max]: for e >= 0 from 10^e itself, for e < 0 from
// floor(2^M / 10^-e), whose low bits the shift drops.
template <int Halves, int Min, int Max>
constexpr std::array<std::array<uint64_t, Halves>, Max - Min + 1> BuildTable() {
    constexpr int kBits = 63 * Halves;
    constexpr int kM = 1216;
    std::array<std::array<uint64_t, Halves>, Max - Min + 1> table{};
    BigInt power = BigInt::PowerOfTwo(0);
    for (int e = 0; e <= Max; ++e) {
        if (e > 0) power.Multiply(10);
        if (e >= Min)
            table[static_cast<size_t>(e - Min)] =
                TruncatedPlusOne<Halves>(power, TfFloorLog2Pow10(e) + 1 - kBits);
    }
    BigInt inverse = BigInt::PowerOfTwo(kM);
    for (int e = -1; e >= Min; --e) {
        inverse.Divide(10);
        // 10^e * 2^-r = 2^(B - 1 - floor(log2(10^e))) / 10^-e.
        table[static_cast<size_t>(e - Min)] =
            TruncatedPlusOne<Halves>(inverse, kM - (kBits - 1 - TfFloorLog2Pow10(e)));
    }
    return table;
}

constexpr bool CheckFloorLog2Pow10() {
    BigInt power = BigInt::PowerOfTwo(0);
    for (int e = 1; e <= 340; ++e) {
        power.Multiply(10);
        // 10^e is no power of two, so log2(10^-e) lies strictly below -floor(log2(10^e)).
        if (TfFloorLog2Pow10(e) != power.BitLength() - 1) return false;
        if (TfFloorLog2Pow10(-e) != -power.BitLength()) return false;
    }
    return TfFloorLog2Pow10(0) == 0;
}
static_assert(CheckFloorLog2Pow10());

// 10^k <= 2^q < 10^(k + 1), read off floor(log2(10^k)): log2(10^k) is irrational for k != 0.
constexpr bool CheckFloorLog10Pow2() {
    for (int q = -1100; q <= 1100; ++q) {
        const int k = TfFloorLog10Pow2(q);
        const bool lowerHolds = k == 0 ? q >= 0 : TfFloorLog2Pow10(k) < q;
        const bool upperHolds = k + 1 == 0 ? q < 0 : q <= TfFloorLog2Pow10(k + 1);
        if (!lowerHolds || !upperHolds) return false;
    }
    return true;
}
static_assert(CheckFloorLog10Pow2());

constexpr auto kFloatHalves = BuildTable<1, kTfPow10FloatMin, kTfPow10FloatMax>();
constexpr auto kDoubleHalves = BuildTable<2, kTfPow10DoubleMin, kTfPow10DoubleMax>();

constexpr auto FloatTable() {
    std::array<uint64_t, kFloatHalves.size()> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = kFloatHalves[i][0];
    return table;
}

constexpr auto DoubleTable() {
    std::array<TfPow10Double, kDoubleHalves.size()> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = {kDoubleHalves[i][0], kDoubleHalves[i][1]};
    return table;
}

}  // namespace

constexpr std::array<uint64_t, kTfPow10FloatMax - kTfPow10FloatMin + 1> kTfPow10FloatTable =
    FloatTable();
constexpr std::array<TfPow10Double, kTfPow10DoubleMax - kTfPow10DoubleMin + 1> kTfPow10DoubleTable =
    DoubleTable();

}  // namespace usdcore
