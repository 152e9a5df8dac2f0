/*
 * Compares the fast number writers with slower reference texts built on std::to_chars. For float
 * and double, RuleText lays out the expected text, WrittenText calls the writer, and
 * ExpectRuleText compares the two and counts differences in the caller's counter. The inputs are
 * random bit patterns, then binary edges and short decimals; integers are compared with
 * std::to_chars directly. The seeds are fixed, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include "usd/tf/stringify.h"

// The number writers against the number text rule written out plainly: the shortest
// round-trip digits of std::to_chars, laid out in plain decimal when the leading digit's
// exponent is in [-6, 15) and in exponent form outside.

namespace usdcore {
namespace {

template <typename T>
std::string RuleText(T value) {
    // NaN, infinity and zero have no leading digit to lay out, so they return early. The sign of a
    // NaN is dropped, but that of a zero is kept.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                              std::chars_format::scientific)
                    .ptr;
    const std::string scientific(buffer, end);
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    // Without the point only the significant digits remain: 1.25e-03 gives "125" with a leading
    // exponent of -3.
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // std::stoi takes the sign and the padding zero, so "-07" becomes -7.
    const int leading = std::stoi(scientific.substr(e + 1));
    const int count = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (leading >= -6 && leading < 15) {
        if (leading < 0) {
            // For 0.00125 the exponent -3 puts two zeros between the point and "125".
            text += "0." + std::string(static_cast<size_t>(-leading - 1), '0') + digits;
        } else if (count <= leading + 1) {
            // 1200 has the digits "12" and exponent 3, so two zeros fill the places up to the
            // units.
            text += digits + std::string(static_cast<size_t>(leading + 1 - count), '0');
        } else {
            // 123.5 has the digits "1235" and exponent 2, so the point goes after the third digit.
            text += digits.substr(0, static_cast<size_t>(leading + 1)) + "." +
                    digits.substr(static_cast<size_t>(leading + 1));
        }
    } else {
        // A single digit gets no point, and std::to_string writes the exponent without plus sign
        // or padding, as in 1e20 and 1e-7.
        text += digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        text += "e" + std::to_string(leading);
    }
    return text;
}

template <typename T>
std::string WrittenText(T value) {
    char text[TfNumberTextCapacity];
    if constexpr (std::is_same_v<T, float>)
        return std::string(text, TfWriteFloat(text, value));
    else
        return std::string(text, TfWriteDouble(text, value));
}

// Stops at the first few differences: a drift shows in every value of its kind.
template <typename T>
void ExpectRuleText(T value, int& failures) {
    if (failures >= 10) return;
    const std::string written = WrittenText(value);
    const std::string rule = RuleText(value);
    if (written == rule) return;
    ++failures;
    ADD_FAILURE() << std::hexfloat << value << ": written " << written << ", rule " << rule;
}

TEST(TfNumberTextRule, RandomFloatBitPatterns) {
    std::mt19937 random(11);
    int failures = 0;
    // The cast matters because the generator's result type may be wider than 32 bits, and
    // std::bit_cast needs equal sizes.
    for (int i = 0; i < 1'000'000; ++i)
        ExpectRuleText(std::bit_cast<float>(static_cast<uint32_t>(random())), failures);
}

TEST(TfNumberTextRule, RandomDoubleBitPatterns) {
    std::mt19937_64 random(12);
    int failures = 0;
    for (int i = 0; i < 200'000; ++i) ExpectRuleText(std::bit_cast<double>(random()), failures);
}

// Random bits rarely land on the binary exponents' edges, where the gap below a power of
// two halves, nor on the shortest texts of a few digits that plain data is full of.
template <typename T, typename Bits>
void ExpectEdgesFollowTheRule() {
    constexpr int kFractionBits = std::numeric_limits<T>::digits - 1;
    // This gives 256 exponent values for float and 2048 for double. The loop takes them all, so
    // zero, subnormals, infinity and NaN are covered as well.
    constexpr Bits kExponents = Bits{1} << (sizeof(T) * 8 - 1 - kFractionBits);
    constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
    int failures = 0;
    for (Bits exponent = 0; exponent < kExponents; ++exponent) {
        // The lowest and highest fractions are the nearest neighbours on both sides of each power
        // of two.
        for (const Bits fraction : {Bits{0}, Bits{1}, Bits{2}, kFractionMask - 1, kFractionMask}) {
            const T value = std::bit_cast<T>(exponent << kFractionBits | fraction);
            ExpectRuleText(value, failures);
            ExpectRuleText(-value, failures);
        }
    }
    // The start is 1e-43 for float and 1e-322 for double, well into the subnormals.
    constexpr int kLowest =
        std::numeric_limits<T>::min_exponent10 - std::numeric_limits<T>::digits10;
    for (int power = kLowest; power <= std::numeric_limits<T>::max_exponent10; ++power) {
        for (int digits = 1; digits < 1000; digits += 7) {
            const T value = static_cast<T>(digits * std::pow(10.0L, power));
            ExpectRuleText(value, failures);
            // The neighbour one step towards zero usually needs many more digits than the short
            // decimal beside it.
            ExpectRuleText(std::nextafter(value, T{0}), failures);
        }
    }
    // Dividing by 64 is exact, so these are short binary fractions such as 1/64 = 0.015625.
    for (int n = 1; n < 100'000; ++n) ExpectRuleText(static_cast<T>(n) / 64, failures);
}

TEST(TfNumberTextRule, FloatEdgesAndShortValues) { ExpectEdgesFollowTheRule<float, uint32_t>(); }

TEST(TfNumberTextRule, DoubleEdgesAndShortValues) { ExpectEdgesFollowTheRule<double, uint64_t>(); }

template <typename T>
std::string IntegerRuleText(T value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

TEST(TfNumberTextRule, IntegersAtEveryDigitCount) {
    std::mt19937_64 random(13);
    // Sends one magnitude through all four integer writers; the 32-bit ones get its low half.
    const auto expectAll = [](uint64_t magnitude) {
        char text[TfNumberTextCapacity];
        EXPECT_EQ(std::string(text, TfWriteUInt64(text, magnitude)), IntegerRuleText(magnitude));
        const auto narrow = static_cast<uint32_t>(magnitude);
        EXPECT_EQ(std::string(text, TfWriteUInt(text, narrow)), IntegerRuleText(narrow));
        // Subtracting from zero wraps to the bits of the negative number, so 5 also tests -5.
        for (const uint64_t bits : {magnitude, 0 - magnitude}) {
            const auto signed64 = static_cast<int64_t>(bits);
            EXPECT_EQ(std::string(text, TfWriteInt64(text, signed64)), IntegerRuleText(signed64));
            const auto signed32 = static_cast<int32_t>(bits);
            EXPECT_EQ(std::string(text, TfWriteInt(text, signed32)), IntegerRuleText(signed32));
        }
    };
    uint64_t power = 1;
    // The powers run from 1 to 10^19, which has 20 digits, the most a uint64_t can need. With
    // power - 1 each step tests both sides of a change in length, such as 9 and 10.
    for (int digits = 1; digits <= 20; ++digits, power *= 10) {
        expectAll(power);
        expectAll(power - 1);
        // The growing shift spreads the random values over all bit lengths; unshifted, nearly all
        // would have 18 to 20 digits.
        for (int i = 0; i < 100; ++i) expectAll(random() >> (i % 64));
    }
    expectAll(std::numeric_limits<uint64_t>::max());
    // As an int64_t this is the lowest value, whose magnitude has no positive counterpart in that
    // type.
    expectAll(uint64_t{1} << 63);
}

}  // namespace
}  // namespace usdcore
