#include "usd/tf/stringify.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace usdcore {
namespace {

// Room for the longest text: sign, "0.00000" and 17 digits, or 17 digits and an exponent.
constexpr size_t kNumberTextSize = 48;

size_t CopyText(char* out, const char* text) {
    const size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return n;
}

// Text for the special values, or 0 when `value` is an ordinary non-zero number.
template <typename T>
size_t FormatSpecial(T value, char* out) {
    if (std::isnan(value)) return CopyText(out, "nan");
    if (std::isinf(value)) return CopyText(out, value < 0 ? "-inf" : "inf");
    if (value == 0) return CopyText(out, std::signbit(value) ? "-0" : "0");
    return 0;
}

// Lays out shortest round-trip digits in plain or exponent form.
template <typename T>
size_t FormatShortest(T value, char* out) {
    if (const size_t n = FormatSpecial(value, out)) return n;

    // Scientific form yields the shortest digits and the leading digit's exponent directly.
    char sci[kNumberTextSize];
    const char* end =
        std::to_chars(sci, sci + sizeof(sci), value, std::chars_format::scientific).ptr;

    const char* p = sci;
    char* o = out;
    if (*p == '-') *o++ = *p++;
    char digits[24];
    size_t digitCount = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') digits[digitCount++] = *p;
    }
    ++p;  // 'e'
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);

    const auto copyDigits = [&](size_t from, size_t to) {
        std::memcpy(o, digits + from, to - from);
        o += to - from;
    };

    if (exponent >= -6 && exponent < 15) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            for (int k = -1; k > exponent; --k) *o++ = '0';
            copyDigits(0, digitCount);
        } else {
            const size_t integerDigits = static_cast<size_t>(exponent) + 1;
            if (digitCount <= integerDigits) {
                copyDigits(0, digitCount);
                for (size_t k = digitCount; k < integerDigits; ++k) *o++ = '0';
            } else {
                copyDigits(0, integerDigits);
                *o++ = '.';
                copyDigits(integerDigits, digitCount);
            }
        }
    } else {
        copyDigits(0, 1);
        if (digitCount > 1) {
            *o++ = '.';
            copyDigits(1, digitCount);
        }
        *o++ = 'e';
        o = std::to_chars(o, out + kNumberTextSize, exponent).ptr;
    }
    return static_cast<size_t>(o - out);
}

size_t FormatHalf(float halfValue, char* out) {
    // glibc would print "-nan" for a NaN with the sign bit set, which readers reject.
    if (std::isnan(halfValue)) return CopyText(out, "nan");
    return static_cast<size_t>(std::to_chars(out, out + kNumberTextSize,
                                             static_cast<double>(halfValue),
                                             std::chars_format::general, 6)
                                   .ptr -
                               out);
}

template <typename T>
void AppendInteger(std::string& out, T value) {
    char text[kNumberTextSize];
    out.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

}  // namespace

std::string TfStringifyFloat(float value) {
    char text[kNumberTextSize];
    return std::string(text, FormatShortest(value, text));
}

std::string TfStringifyDouble(double value) {
    char text[kNumberTextSize];
    return std::string(text, FormatShortest(value, text));
}

std::string TfStringifyHalf(float halfValue) {
    char text[kNumberTextSize];
    return std::string(text, FormatHalf(halfValue, text));
}

void TfAppendFloat(std::string& out, float value) {
    char text[kNumberTextSize];
    out.append(text, FormatShortest(value, text));
}

void TfAppendDouble(std::string& out, double value) {
    char text[kNumberTextSize];
    out.append(text, FormatShortest(value, text));
}

void TfAppendHalf(std::string& out, float halfValue) {
    char text[kNumberTextSize];
    out.append(text, FormatHalf(halfValue, text));
}

void TfAppendInt(std::string& out, int value) { AppendInteger(out, value); }
void TfAppendInt64(std::string& out, int64_t value) { AppendInteger(out, value); }
void TfAppendUInt(std::string& out, unsigned value) { AppendInteger(out, value); }
void TfAppendUInt64(std::string& out, uint64_t value) { AppendInteger(out, value); }

}  // namespace usdcore
