/*
 * Checks conversion between float and 16-bit half in both directions, on raw bit patterns so that
 * signed zeros and rounding are visible. Rounding is tested on chosen ties and range limits, and
 * the way back on all 65536 patterns, with NaN tested apart because it does not compare equal to
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "usd/gf/half.h"

namespace usdcore {
namespace {

struct HalfCase {
    float value;
    uint16_t bits;
};

// 2^e as a float, exactly.
float Pow2(int e) { return std::ldexp(1.0f, e); }

TEST(GfHalfTest, FloatToHalfRoundsToNearestEven) {
    // A tie goes to the neighbour whose last bit is 0. For 1 + 3 * 2^-11, halfway between 0x3C01
    // and 0x3C02, that is 0x3C02. At 2048 the step is 2, so 2049 falls back to 0x6800 and 2051
    // goes up to 0x6802.
    const HalfCase cases[] = {
        {1.0f, 0x3C00},
        {0.5f, 0x3800},
        {2.0f, 0x4000},
        {-2.0f, 0xC000},
        {0.1f, 0x2E66},
        {65504.0f, 0x7BFF},
        {65519.0f, 0x7BFF},
        {65520.0f, 0x7C00},  // halfway to the next power of two: rounds to even, which is inf
        {-65520.0f, 0xFC00},
        {1e10f, 0x7C00},
        {std::numeric_limits<float>::infinity(), 0x7C00},
        {-std::numeric_limits<float>::infinity(), 0xFC00},
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        // Ties between normals: one ulp of half at 1 is 2^-10.
        {1.0f + Pow2(-11), 0x3C00},
        {1.0f + 3 * Pow2(-11), 0x3C02},
        {1.0f + Pow2(-11) + Pow2(-20), 0x3C01},
        {2049.0f, 0x6800},
        {2051.0f, 0x6802},
        // Subnormals: one ulp is 2^-24.
        {Pow2(-24), 0x0001},
        {1023 * Pow2(-24), 0x03FF},
        {Pow2(-14), 0x0400},
        {Pow2(-25), 0x0000},
        {-Pow2(-25), 0x8000},
        {Pow2(-25) + Pow2(-40), 0x0001},
        {3 * Pow2(-25), 0x0002},
        {5 * Pow2(-25), 0x0002},
        {Pow2(-14) - Pow2(-25), 0x0400},  // the tie at the top of the subnormals carries up
        {1e-10f, 0x0000},
        {-1e-45f, 0x8000},
    };
    for (const HalfCase& c : cases)
        EXPECT_EQ(GfHalf::FloatToBits(c.value), c.bits) << "value " << c.value;
}

TEST(GfHalfTest, EveryHalfRoundTripsThroughFloat) {
    // The counter is wider than 16 bits, since a uint16_t would wrap to 0 after 0xFFFF and the
    // loop would not end.
    for (uint32_t bits = 0; bits <= 0xFFFF; ++bits) {
        const float f = GfHalf::BitsToFloat(static_cast<uint16_t>(bits));
        if (std::isnan(f)) continue;
        ASSERT_EQ(GfHalf::FloatToBits(f), bits) << std::hex << bits;
    }
}

TEST(GfHalfTest, HalfToFloatIsExact) {
    EXPECT_EQ(GfHalf::BitsToFloat(0x0001), Pow2(-24));
    EXPECT_EQ(GfHalf::BitsToFloat(0x03FF), 1023 * Pow2(-24));
    EXPECT_EQ(GfHalf::BitsToFloat(0x7BFF), 65504.0f);
    EXPECT_EQ(GfHalf::BitsToFloat(0x2E66), 0.0999755859375f);
    // Negative zero compares equal to zero, so the sign bit is tested directly.
    EXPECT_TRUE(std::signbit(GfHalf::BitsToFloat(0x8000)));
}

TEST(GfHalfTest, NanStaysNanWithItsSign) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float value : {nan, -nan}) {
        const uint16_t bits = GfHalf::FloatToBits(value);
        EXPECT_EQ(bits & 0x7C00, 0x7C00);
        // A zero mantissa under a full exponent would mean infinity, so at least one mantissa bit
        // must survive.
        EXPECT_NE(bits & 0x03FF, 0);
        EXPECT_EQ(bool(bits & 0x8000), std::signbit(value));
        EXPECT_TRUE(std::isnan(float(GfHalf(value))));
    }
}

}  // namespace
}  // namespace usdcore
