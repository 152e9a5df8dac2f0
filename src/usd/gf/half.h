#pragma once

#include <cstdint>

namespace usdcore {

// IEEE 754 binary16. Conversion from float rounds to nearest, ties to even.
class GfHalf {
  public:
    GfHalf() = default;
    GfHalf(float value) : bits_(FloatToBits(value)) {}  // NOLINT: converts like a float
    static GfHalf FromBits(uint16_t bits) {
        GfHalf h;
        h.bits_ = bits;
        return h;
    }
    operator float() const { return BitsToFloat(bits_); }  // NOLINT
    uint16_t Bits() const { return bits_; }

    friend bool operator==(GfHalf a, GfHalf b) { return float(a) == float(b); }
    friend bool operator!=(GfHalf a, GfHalf b) { return !(a == b); }

    static uint16_t FloatToBits(float value);
    static float BitsToFloat(uint16_t bits);

  private:
    uint16_t bits_ = 0;
};

}  // namespace usdcore
