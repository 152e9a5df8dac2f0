#pragma once

#include <cstdint>

namespace usdcore {

// significand * 10^exponent, the significand without trailing zeros.
struct TfDecimal {
    uint64_t significand;
    int exponent;
};

// The decimal with the fewest digits that reads back to `value` (a float read as a float);
// of several, the nearest to `value`, and of two equally near, the one with an even last
// digit. For finite values above zero only.
TfDecimal TfShortestDecimal(float value);
TfDecimal TfShortestDecimal(double value);

}  // namespace usdcore
