/*
 * Pins down the exact text written for floats, doubles, halves and integers. Shared tables of
 * value and text feed three kinds of check: the functions that return a string, the functions that
 * append to one, and a comparison with what a real USD installation writes for the same values.
 * Separately, pseudo-random bit patterns are printed and parsed back to show that float and double
 * text loses nothing. A change to a table row therefore affects several tests at once, and the row
 * must also agree with real USD.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core_test_files.h"
#include "usd/tf/stringify.h"

namespace usdcore {
namespace {

constexpr float kFloatNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();

struct FloatCase {
    float value;
    const char* text;
};

struct DoubleCase {
    double value;
    const char* text;
};

// Values from 1e-6 up to but not including 1e15 are written without an exponent, and zeros fill
// the places beyond the shortest digits: 123456789012345.0f needs only 1.2345679e14, hence
// "123456790000000". 16777217 has no float of its own and rounds to 16777216 before printing. The
// sign of a NaN is dropped, that of a zero is kept.
const FloatCase kFloatCases[] = {
    {1.0f, "1"},
    {0.1f, "0.1"},
    {-0.5f, "-0.5"},
    {24.5f, "24.5"},
    {3.14159265f, "3.1415927"},
    {0.70710677f, "0.70710677"},
    {1e-6f, "0.000001"},
    {1e-7f, "1e-7"},
    {1.5e-7f, "1.5e-7"},
    {1e14f, "100000000000000"},
    {123456789012345.0f, "123456790000000"},
    {1e15f, "1e15"},
    {1e20f, "1e20"},
    {16777216.0f, "16777216"},
    {16777217.0f, "16777216"},
    {3.4028235e38f, "3.4028235e38"},
    {1.17549435e-38f, "1.1754944e-38"},
    {1e-40f, "1e-40"},
    {1.4e-45f, "1e-45"},
    {0.0f, "0"},
    {-0.0f, "-0"},
    {kFloatInf, "inf"},
    {-kFloatInf, "-inf"},
    {kFloatNan, "nan"},
    {-kFloatNan, "nan"},
};

// The switch to an exponent depends on magnitude, not on digit count: 999999999999999.9 has
// sixteen digits and stays plain, while 1e15 has one and takes an exponent.
const DoubleCase kDoubleCases[] = {
    {1.0, "1"},
    {0.01, "0.01"},
    {0.1, "0.1"},
    {0.30000000000000004, "0.30000000000000004"},
    {24.5, "24.5"},
    {0.000001, "0.000001"},
    {0.0000015, "0.0000015"},
    {1e-7, "1e-7"},
    {-1.5e-7, "-1.5e-7"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.9, "999999999999999.9"},
    {1e15, "1e15"},
    {123456789012345678.0, "1.2345678901234568e17"},
    {1.7976931348623157e308, "1.7976931348623157e308"},
    {2.2250738585072014e-308, "2.2250738585072014e-308"},
    {5e-324, "5e-324"},
    {-0.0, "-0"},
    {kDoubleInf, "inf"},
    {-kDoubleInf, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
};

// Values a half holds exactly, as floats.
const FloatCase kHalfCases[] = {
    {0.0999755859375f, "0.0999756"},
    {0.000100016593933f, "0.000100017"},
    {65504.0f, "65504"},
    {1.0f, "1"},
    {-2.5f, "-2.5"},
    {1000.5f, "1000.5"},
    {6.103515625e-05f, "6.10352e-05"},
    {5.9604644775390625e-08f, "5.96046e-08"},
    {-0.0f, "-0"},
    {kFloatInf, "inf"},
    {-kFloatInf, "-inf"},
    {kFloatNan, "nan"},
    {-kFloatNan, "nan"},
};

TEST(TfStringify, FloatsAsShortestRoundTripText) {
    for (const FloatCase& c : kFloatCases) EXPECT_EQ(TfStringifyFloat(c.value), c.text);
}

TEST(TfStringify, DoublesAsShortestRoundTripText) {
    for (const DoubleCase& c : kDoubleCases) EXPECT_EQ(TfStringifyDouble(c.value), c.text);
}

// Halves follow a different layout from floats: 0.0999755859375 is cut to "0.0999756", and small
// values switch to an exponent earlier, padded to two digits, as in "6.10352e-05".
TEST(TfStringify, HalvesWithSixSignificantDigits) {
    for (const FloatCase& c : kHalfCases) EXPECT_EQ(TfStringifyHalf(c.value), c.text);
}

TEST(TfStringify, AppendsTheSameText) {
    // Starting from a non-empty string shows that the append functions keep what is already there.
    // The pieces are joined without separators, so a stray character in one of them breaks the
    // final comparison.
    std::string out = "x";
    std::string expected = "x";
    for (const FloatCase& c : kFloatCases) {
        TfAppendFloat(out, c.value);
        expected += c.text;
    }
    for (const DoubleCase& c : kDoubleCases) {
        TfAppendDouble(out, c.value);
        expected += c.text;
    }
    for (const FloatCase& c : kHalfCases) {
        TfAppendHalf(out, c.value);
        expected += c.text;
    }
    EXPECT_EQ(out, expected);
}

TEST(TfStringify, AppendsIntegersInPlainDecimal) {
    std::string out;
    // The minimum values have no positive counterpart in their own type, so a printer that simply
    // negated its argument would overflow here.
    TfAppendInt(out, std::numeric_limits<int>::min());
    out += ' ';
    TfAppendInt64(out, std::numeric_limits<int64_t>::min());
    out += ' ';
    TfAppendUInt(out, std::numeric_limits<unsigned>::max());
    out += ' ';
    TfAppendUInt64(out, std::numeric_limits<uint64_t>::max());
    out += ' ';
    TfAppendInt(out, 0);
    EXPECT_EQ(out, "-2147483648 -9223372036854775808 4294967295 18446744073709551615 0");
}

// Bits must be an unsigned type of the same size as T, because sizeof(T) bytes are copied out of
// it; a narrower one would be read past its end.
template <typename T, typename Bits>
void ExpectRandomValuesReadBack(std::string (*stringify)(T)) {
    // The fixed seed gives the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(2024);
    for (int i = 0; i < 20000; ++i) {
        const Bits bits = static_cast<Bits>(random());
        T value;
        std::memcpy(&value, &bits, sizeof(value));
        // Infinities and NaNs are left out; the text "nan" could not bring back a NaN's sign and
        // payload bits.
        if (!std::isfinite(value)) continue;
        const std::string text = stringify(value);
        T back = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
        // from_chars stops quietly at the first character it cannot use, so the end pointer is
        // checked to prove that the whole text was a number.
        ASSERT_EQ(parsed.ptr, text.data() + text.size()) << text;
        // Comparing bytes instead of values tells -0 from 0, which == treats as equal.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof(value)), 0) << text;
    }
}

TEST(TfStringify, TextReadsBackToTheSameBits) {
    ExpectRandomValuesReadBack<float, uint32_t>(TfStringifyFloat);
    ExpectRandomValuesReadBack<double, uint64_t>(TfStringifyDouble);
}

// Text that names `value` exactly, whatever the printer under test does.
template <typename T>
std::string ExactText(T value) {
    // Seventeen significant digits identify any finite double, and a float widens to double
    // without loss, so this one format serves both types. to_chars writes no terminating zero; the
    // returned end pointer bounds the string instead.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof(text), static_cast<double>(value),
                                           std::chars_format::general, 17)
                                 .ptr);
}

// Writes one attribute per table row into a single layer, lets real USD read and rewrite it, then
// picks the values out of its output by attribute name. The input uses ExactText rather than the
// functions under test, so that an error in them cannot cancel itself out.
TEST(TfStringify, MatchesTheTextRealUsdWrites) {
    if (!usdcore_test::RealUsdAvailable()) GTEST_SKIP() << "no real USD checker";
    std::map<std::string, std::string> expected;
    std::string layer = "#usda 1.0\n\ndef \"N\"\n{\n";
    const auto add = [&](const char* type, const std::string& name, const std::string& input,
                         const std::string& ours) {
        layer += std::string("    ") + type + " " + name + " = " + input + "\n";
        expected[name] = ours;
    };
    int n = 0;
    for (const FloatCase& c : kFloatCases) {
        if (std::isnan(c.value) && std::signbit(c.value)) continue;  // not writable as text
        add("float", "f" + std::to_string(n++), ExactText(c.value), TfStringifyFloat(c.value));
    }
    // The counter restarts for each table; the prefixes f, d and h keep the names distinct.
    n = 0;
    for (const DoubleCase& c : kDoubleCases) {
        add("double", "d" + std::to_string(n++), ExactText(c.value), TfStringifyDouble(c.value));
    }
    n = 0;
    for (const FloatCase& c : kHalfCases) {
        if (std::isnan(c.value) && std::signbit(c.value)) continue;
        add("half", "h" + std::to_string(n++), ExactText(c.value), TfStringifyHalf(c.value));
    }
    layer += "}\n";

    const usdcore_test::RealUsdResult usd = usdcore_test::RunRealUsd(layer);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    std::map<std::string, std::string> written;
    std::istringstream lines(usd.output);
    for (std::string text; std::getline(lines, text);) {
        std::istringstream words(text);
        std::string type, name, equals, value;
        // Splitting on whitespace is enough because the values are single words without spaces.
        // Header, brace and blank lines either yield fewer than four words or carry a name that is
        // not expected.
        if (words >> type >> name >> equals >> value && expected.count(name)) {
            written[name] = value;
        }
    }
    // Comparing whole maps also reports an attribute that is absent from the output.
    EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace usdcore
