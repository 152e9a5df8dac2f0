#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace usdcore {

// Decimal digits without loops or branches on the digit count, which random data would
// mispredict: up to 16 digits are made at once in a register and stored whole. Writers need
// room past the digits for those stores.

inline constexpr std::array<uint64_t, 20> kTfPowersOf10 = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The number of decimal digits of `value`; 1 for 0.
inline int TfCountDigits(uint64_t value) {
    // 1233 / 4096 is just above log10(2): the guess from the bit length is exact or one low.
    const int guess = (std::bit_width(value | 1) * 1233) >> 12;
    return guess + ((value | 1) >= kTfPowersOf10[static_cast<size_t>(guess)]);
}

#if defined(__SIZEOF_INT128__) && defined(__BYTE_ORDER__) && \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__

// Up to N (8 or 16) characters in a register, the first in the lowest byte (which is their
// memory order).
template <int N>
class TfDigitText {
  public:
    // The `count` digits of `value` < 10^N.
    static TfDigitText Of(uint64_t value, int count) {
        if constexpr (N == 8) {
            return TfDigitText(EightDigits(value) >> (8 * (8 - count)));
        } else {
            const Bits digits = EightDigits(value / 100000000) |
                                static_cast<Bits>(EightDigits(value % 100000000)) << 64;
            return TfDigitText(digits >> (8 * (16 - count)));
        }
    }

    // The text without its first `index` (< N) characters.
    TfDigitText From(int index) const { return TfDigitText(bits_ >> (8 * index)); }

    // Writes all N bytes.
    void Store(char* out) const { std::memcpy(out, &bits_, N); }

  private:
    __extension__ using Wide = unsigned __int128;
    using Bits = std::conditional_t<N == 8, uint64_t, Wide>;
    explicit TfDigitText(Bits bits) : bits_(bits) {}

    // `value` < 10^8 as 8 digit characters: split in halves of four digits, the halves in
    // pairs and the pairs in digits, every lane of the word at once.
    static uint64_t EightDigits(uint64_t value) {
        const uint64_t fours = value / 10000 | (value % 10000) << 32;
        const uint64_t hundreds = (fours * 10486 >> 20) & 0x0000007F0000007F;  // x / 100
        const uint64_t pairs = hundreds | (fours - 100 * hundreds) << 16;
        const uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000F;  // x / 10
        const uint64_t digits = tens | (pairs - 10 * tens) << 8;
        return digits + 0x3030303030303030;
    }

    Bits bits_;
};

#else

// The same through memory, for compilers without 128-bit integers or big-endian machines.
template <int N>
class TfDigitText {
  public:
    static TfDigitText Of(uint64_t value, int count) {
        TfDigitText text;
        for (int i = count - 1; i >= 0; --i) {
            text.chars_[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        return text;
    }
    TfDigitText From(int index) const {
        TfDigitText text;
        std::memcpy(text.chars_, chars_ + index, static_cast<size_t>(N - index));
        return text;
    }
    void Store(char* out) const { std::memcpy(out, chars_, N); }

  private:
    char chars_[N] = {};
};

#endif

// `value` in decimal at `out`, which needs 24 bytes of room; returns the end of the digits.
inline char* TfWriteDecimal(char* out, uint64_t value) {
    constexpr uint64_t kTenTo16 = 10000000000000000;
    int count = TfCountDigits(value);
    if (value < 100000000) {
        TfDigitText<8>::Of(value, count).Store(out);
        return out + count;
    }
    if (value >= kTenTo16) {
        out = TfWriteDecimal(out, value / kTenTo16);
        value %= kTenTo16;
        count = 16;
    }
    TfDigitText<16>::Of(value, count).Store(out);
    return out + count;
}

}  // namespace usdcore
