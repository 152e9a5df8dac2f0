#include "usd/tf/shortest_decimal.h"

#include <bit>

#include "usd/tf/pow10_table.h"

// The search for the shortest decimal follows R. Giulietti's "Schubfach" method: scale the
// value and its rounding interval by a power of ten once, with enough precision that their
// comparisons with the nearby multiples of 10 and 1 come out exact, then pick among those
// few candidates.

namespace usdcore {
namespace {

constexpr uint64_t kLow63 = (uint64_t{1} << 63) - 1;

#if defined(__SIZEOF_INT128__)
__extension__ using UInt128 = unsigned __int128;

uint64_t MultiplyHigh(uint64_t a, uint64_t b) {
    return static_cast<uint64_t>((static_cast<UInt128>(a) * b) >> 64);
}

uint64_t Multiply(uint64_t a, uint64_t b, uint64_t* low) {
    const UInt128 product = static_cast<UInt128>(a) * b;
    *low = static_cast<uint64_t>(product);
    return static_cast<uint64_t>(product >> 64);
}
#else
uint64_t Multiply(uint64_t a, uint64_t b, uint64_t* low) {
    const uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
    const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFF) + (hl & 0xFFFFFFFF);
    *low = (middle << 32) | (ll & 0xFFFFFFFF);
    return hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

uint64_t MultiplyHigh(uint64_t a, uint64_t b) {
    uint64_t low;
    return Multiply(a, b, &low);
}
#endif

// Each format scales by its table entry g with round to odd: the integer part, its lowest
// bit set when a fraction was dropped, which leaves every comparison with an even integer as
// the exact product would give it.

struct FloatFormat {
    using Bits = uint32_t;
    static constexpr int kPrecision = 24;
    static constexpr int kFractionBits = 23;
    static constexpr int kExponentBias = 127;
    static constexpr int kMinExponent = -149;
    // The 63-bit g times cp is scaled by 2^-95: 64 bits dropped by the product, 31 by rounding.
    static constexpr int kScaleShift = 33;

    static uint64_t Pow10For(int e) { return TfPow10ForFloat(e); }
    static uint64_t RoundToOdd(uint64_t g, uint64_t cp) {
        const uint64_t x1 = MultiplyHigh(g, cp);
        // Bit 31 is the kept lowest bit, so testing it with the fraction changes nothing.
        return (x1 >> 31) | ((x1 & 0xFFFFFFFF) != 0);
    }
};

struct DoubleFormat {
    using Bits = uint64_t;
    static constexpr int kPrecision = 53;
    static constexpr int kFractionBits = 52;
    static constexpr int kExponentBias = 1023;
    static constexpr int kMinExponent = -1074;
    // The 126-bit g times cp is scaled by 2^-127.
    static constexpr int kScaleShift = 2;

    static const TfPow10Double& Pow10For(int e) { return TfPow10ForDouble(e); }
    static uint64_t RoundToOdd(const TfPow10Double& g, uint64_t cp) {
        uint64_t y0 = 0;
        const uint64_t y1 = Multiply(g.high, cp, &y0);
        const uint64_t z = (y0 >> 1) + MultiplyHigh(g.low, cp);
        return (y1 + (z >> 63)) | ((z & kLow63) != 0);
    }
};

template <class UInt>
constexpr UInt PowerOf(UInt base, int exponent) {
    UInt power = 1;
    while (exponent-- > 0) power *= base;
    return power;
}

// The inverse of odd `a` modulo 2^bits: Newton's step doubles the correct low bits, and
// a * a = 1 modulo 8 gives the first three.
template <class UInt>
constexpr UInt InverseModuloWord(UInt a) {
    UInt x = a;
    for (int i = 0; i < 6; ++i) x = static_cast<UInt>(x * static_cast<UInt>(UInt{2} - a * x));
    return x;
}

// Divides `n` by 10^K when it is a multiple, without dividing or branching: times the
// inverse of 5^K, multiples of 5^K give exactly n / 5^K and all else gives more than
// max / 5^K; rotating right by K then keeps n / 10^K for multiples of 2^K too and moves
// any other low bits to the top.
template <class UInt, int K>
int DivideIfMultipleOfPowerOf10(UInt& n) {
    constexpr UInt kInverse = InverseModuloWord(PowerOf<UInt>(5, K));
    constexpr UInt kLimit = static_cast<UInt>(~UInt{0}) / PowerOf<UInt>(10, K);
    const UInt quotient = std::rotr(static_cast<UInt>(n * kInverse), K);
    const bool multiple = quotient <= kLimit;
    n = multiple ? quotient : n;
    return multiple ? K : 0;
}

// Floats have up to 8 trailing zeros, doubles up to 16. Most values have none, which one
// well-predicted test finds; the rest go in halving steps.
template <class Format>
TfDecimal WithoutTrailingZeros(uint64_t significand, int exponent) {
    if constexpr (sizeof(typename Format::Bits) == 4) {
        auto n = static_cast<uint32_t>(significand);
        if (DivideIfMultipleOfPowerOf10<uint32_t, 1>(n)) {
            exponent += 1 + DivideIfMultipleOfPowerOf10<uint32_t, 4>(n);
            exponent += DivideIfMultipleOfPowerOf10<uint32_t, 2>(n);
            exponent += DivideIfMultipleOfPowerOf10<uint32_t, 1>(n);
        }
        return {n, exponent};
    } else {
        if (DivideIfMultipleOfPowerOf10<uint64_t, 1>(significand)) {
            exponent += 1 + DivideIfMultipleOfPowerOf10<uint64_t, 8>(significand);
            exponent += DivideIfMultipleOfPowerOf10<uint64_t, 4>(significand);
            exponent += DivideIfMultipleOfPowerOf10<uint64_t, 2>(significand);
            exponent += DivideIfMultipleOfPowerOf10<uint64_t, 1>(significand);
        }
        return {significand, exponent};
    }
}

template <class Format>
TfDecimal Shortest(typename Format::Bits bits) {
    const int biasedExponent = static_cast<int>(bits >> Format::kFractionBits);
    const uint64_t fraction = bits & ((typename Format::Bits{1} << Format::kFractionBits) - 1);
    constexpr uint64_t kHiddenBit = uint64_t{1} << Format::kFractionBits;

    // value = c * 2^q.
    uint64_t c = fraction;
    int q = Format::kMinExponent;
    if (biasedExponent != 0) {
        c |= kHiddenBit;
        q = biasedExponent - Format::kExponentBias - Format::kFractionBits;
        // Integers below 2^precision are their own shortest text.
        if (q < 0 && q > -Format::kPrecision) {
            const uint64_t integer = c >> -q;
            if (integer << -q == c) return WithoutTrailingZeros<Format>(integer, 0);
        }
    }

    // Readers round ties to even: an even c owns the ends of its interval, an odd one not.
    const uint64_t open = c & 1;
    // The interval [cbl, cbr] in quarters of 2^q around cb = 4c; the gap below a power of
    // two is half the gap above it.
    const uint64_t cb = c << 2;
    const uint64_t cbr = cb + 2;
    uint64_t cbl;
    int k;
    if (c != kHiddenBit || q == Format::kMinExponent) {
        cbl = cb - 2;
        k = TfFloorLog10Pow2(q);
    } else {
        cbl = cb - 1;
        k = TfFloorLog10ThreeQuartersPow2(q);
    }
    const int h = q + TfFloorLog2Pow10(-k) + Format::kScaleShift;
    const auto& g = Format::Pow10For(-k);
    // vb, vbl and vbr are 4 * 10^-k times the value and the interval ends, rounded to odd.
    const uint64_t vb = Format::RoundToOdd(g, cb << h);
    const uint64_t vbl = Format::RoundToOdd(g, cbl << h) + open;
    const uint64_t vbr = Format::RoundToOdd(g, cbr << h) - open;

    // The interval is narrower than 10^(k + 1) and at least 10^k wide: it holds at most one
    // multiple of 10^(k + 1), and s * 10^k or (s + 1) * 10^k. Random data makes every test
    // below a coin toss, so all are made and the answer is picked without branches.
    const uint64_t s = vb >> 2;
    const uint64_t tens = s / 10;
    const bool downInside = vbl <= tens * 40;
    const bool upInside = tens * 40 + 40 <= vbr;
    // A single digit s has no shorter candidate.
    const bool shorter = (s >= 10) & (downInside != upInside);

    const uint64_t t = s + 1;
    const bool sInside = vbl <= s << 2;
    const bool tInside = t << 2 <= vbr;
    // When both fit: the nearer, or the even one when the value lies half way.
    const uint64_t middle = (s + t) << 1;
    const bool nearerS = (vb < middle) | ((vb == middle) & ((s & 1) == 0));
    const bool takeS = (sInside & !tInside) | ((sInside == tInside) & nearerS);

    // Bit masks rather than conditions: compilers would branch on the conditions.
    const uint64_t shorterMask = uint64_t{0} - shorter;
    const uint64_t significand =
        ((tens + !downInside) & shorterMask) | ((s + !takeS) & ~shorterMask);
    return WithoutTrailingZeros<Format>(significand, k + shorter);
}

}  // namespace

TfDecimal TfShortestDecimal(float value) {
    return Shortest<FloatFormat>(std::bit_cast<uint32_t>(value) & 0x7FFFFFFF);
}

TfDecimal TfShortestDecimal(double value) {
    return Shortest<DoubleFormat>(std::bit_cast<uint64_t>(value) & ~(uint64_t{1} << 63));
}

}  // namespace usdcore
