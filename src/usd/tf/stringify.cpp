#include "usd/tf/stringify.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "usd/tf/decimal_digits.h"
#include "usd/tf/shortest_decimal.h"

namespace usdcore {
namespace {

char* CopyText(char* out, const char* text, size_t size) {
    std::memcpy(out, text, size);
    return out + size;
}

// Text for nan, the infinities and the zeros.
template <typename T>
char* WriteSpecial(char* out, T value) {
    if (std::isnan(value)) return CopyText(out, "nan", 3);
    if (std::isinf(value)) return value < 0 ? CopyText(out, "-inf", 4) : CopyText(out, "inf", 3);
    return std::signbit(value) ? CopyText(out, "-0", 2) : CopyText(out, "0", 1);
}

// A sign without a branch: random signs would mispredict half the time.
char* WriteMinusIf(char* out, bool negative) {
    *out = '-';
    return out + negative;
}

// Lays out significand * 10^exponent (no trailing zeros in the significand) in plain
// decimal when the leading digit's exponent is in [-6, 15), else in exponent form.
template <typename T>
char* WriteDecimal(char* out, uint64_t significand, int exponent) {
    // A float has up to 9 digits, a double 17: one more than a digit text holds, so a first
    // digit beyond that goes ahead of it.
    constexpr int kTextDigits = std::is_same_v<T, float> ? 8 : 16;
    constexpr uint64_t kHeadUnit = kTfPowersOf10[kTextDigits];
    const int count = TfCountDigits(significand);
    const int head = significand >= kHeadUnit;
    const auto headDigit = static_cast<char>('0' + significand / kHeadUnit);
    const auto digits = TfDigitText<kTextDigits>::Of(significand % kHeadUnit, count - head);

    const auto putAll = [&](char* p) {
        *p = headDigit;
        digits.Store(p + head);
    };
    // With '.' after the first `dot` (< count) digits.
    const auto putWithDot = [&](char* p, int dot) {
        putAll(p);
        p[dot] = '.';
        digits.From(dot - head).Store(p + dot + 1);
    };

    int leading = exponent + count - 1;
    if (leading >= -6 && leading < 15) {
        if (leading < 0) {
            // "0.", then zeros up to the first digit.
            std::memcpy(out, "0.000000", 8);
            putAll(out + 1 - leading);
            return out + 1 - leading + count;
        }
        const int integerDigits = leading + 1;
        if (count <= integerDigits) {
            putAll(out);
            std::memcpy(out + count, "00000000000000", 14);
            return out + integerDigits;
        }
        putWithDot(out, integerDigits);
        return out + count + 1;
    }
    char* p = out + 1;
    if (count > 1) {
        putWithDot(out, 1);
        p = out + count + 1;
    } else {
        putAll(out);
    }
    *p++ = 'e';
    if (leading < 0) {
        *p++ = '-';
        leading = -leading;
    }
    return TfWriteDecimal(p, static_cast<uint64_t>(leading));
}

template <typename T>
char* WriteShortest(char* out, T value) {
    if (!std::isfinite(value) || value == 0) return WriteSpecial(out, value);
    out = WriteMinusIf(out, std::signbit(value));
    const TfDecimal decimal = TfShortestDecimal(value);
    return WriteDecimal<T>(out, decimal.significand, decimal.exponent);
}

template <typename Int>
char* WriteSigned(char* out, Int value) {
    using UInt = std::make_unsigned_t<Int>;
    const UInt magnitude = value < 0 ? static_cast<UInt>(UInt{0} - static_cast<UInt>(value))
                                     : static_cast<UInt>(value);
    return TfWriteDecimal(WriteMinusIf(out, value < 0), magnitude);
}

template <typename T>
std::string TextOf(char* (*write)(char*, T), T value) {
    char text[TfNumberTextCapacity];
    return std::string(text, write(text, value));
}

template <typename T>
void AppendTo(std::string& out, char* (*write)(char*, T), T value) {
    char text[TfNumberTextCapacity];
    out.append(text, write(text, value));
}

}  // namespace

char* TfWriteFloat(char* out, float value) { return WriteShortest(out, value); }
char* TfWriteDouble(char* out, double value) { return WriteShortest(out, value); }

char* TfWriteHalf(char* out, float halfValue) {
    // glibc would print "-nan" for a NaN with the sign bit set, which readers reject.
    if (std::isnan(halfValue)) return CopyText(out, "nan", 3);
    return std::to_chars(out, out + TfNumberTextCapacity, static_cast<double>(halfValue),
                         std::chars_format::general, 6)
        .ptr;
}

char* TfWriteInt(char* out, int value) { return WriteSigned(out, value); }
char* TfWriteInt64(char* out, int64_t value) { return WriteSigned(out, value); }
char* TfWriteUInt(char* out, unsigned value) { return TfWriteDecimal(out, uint64_t{value}); }
char* TfWriteUInt64(char* out, uint64_t value) { return TfWriteDecimal(out, value); }

std::string TfStringifyFloat(float value) { return TextOf(TfWriteFloat, value); }
std::string TfStringifyDouble(double value) { return TextOf(TfWriteDouble, value); }
std::string TfStringifyHalf(float halfValue) { return TextOf(TfWriteHalf, halfValue); }

void TfAppendFloat(std::string& out, float value) { AppendTo(out, TfWriteFloat, value); }
void TfAppendDouble(std::string& out, double value) { AppendTo(out, TfWriteDouble, value); }
void TfAppendHalf(std::string& out, float halfValue) { AppendTo(out, TfWriteHalf, halfValue); }
void TfAppendInt(std::string& out, int value) { AppendTo(out, TfWriteInt, value); }
void TfAppendInt64(std::string& out, int64_t value) { AppendTo(out, TfWriteInt64, value); }
void TfAppendUInt(std::string& out, unsigned value) { AppendTo(out, TfWriteUInt, value); }
void TfAppendUInt64(std::string& out, uint64_t value) { AppendTo(out, TfWriteUInt64, value); }

}  // namespace usdcore
