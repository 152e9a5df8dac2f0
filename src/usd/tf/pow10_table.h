#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace usdcore {

// Powers of ten as binary fixed point, for turning binary floating point into decimal.
//
// Entry e holds g = floor(10^e * 2^-r) + 1, where r = floor(log2(10^e)) - (B - 1) makes g an
// integer of exactly B bits: one more than the truncated value, so always above 10^e * 2^-r.
// B is 63 for floats and 126 (two 63-bit halves) for doubles.

// floor(e * log2(10)); checked against exact powers for |e| <= 340 when the tables are built.
constexpr int TfFloorLog2Pow10(int e) {
    return static_cast<int>((static_cast<int64_t>(e) * 913124641741) >> 38);
}

// floor(q * log10(2)), checked for |q| <= 1100 when the tables are built, and
// floor(log10(3/4 * 2^q)).
constexpr int TfFloorLog10Pow2(int q) {
    return static_cast<int>((static_cast<int64_t>(q) * 661971961083) >> 41);
}
constexpr int TfFloorLog10ThreeQuartersPow2(int q) {
    return static_cast<int>((static_cast<int64_t>(q) * 661971961083 - 274743187321) >> 41);
}

struct TfPow10Double {
    uint64_t high;  // the upper 63 bits of g
    uint64_t low;   // the lower 63 bits
};

// The exponents the float and double conversions look up.
inline constexpr int kTfPow10FloatMin = -31;
inline constexpr int kTfPow10FloatMax = 45;
inline constexpr int kTfPow10DoubleMin = -292;
inline constexpr int kTfPow10DoubleMax = 324;

extern const std::array<uint64_t, kTfPow10FloatMax - kTfPow10FloatMin + 1> kTfPow10FloatTable;
extern const std::array<TfPow10Double, kTfPow10DoubleMax - kTfPow10DoubleMin + 1>
    kTfPow10DoubleTable;

inline uint64_t TfPow10ForFloat(int e) {
    return kTfPow10FloatTable[static_cast<size_t>(e - kTfPow10FloatMin)];
}
inline const TfPow10Double& TfPow10ForDouble(int e) {
    return kTfPow10DoubleTable[static_cast<size_t>(e - kTfPow10DoubleMin)];
}

}  // namespace usdcore
