#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace usdcore {

// Number text as text layers hold it, independent of the locale.
//
// Floats and doubles: the shortest digits that read back to the same value (single
// precision for float), in plain decimal when the leading digit's exponent is in [-6, 15)
// ("0.000001", "100000000000000"), else as "1e-7", "1.5e15"; no trailing ".0"; "nan",
// "inf", "-inf" and "-0" for the special values.
std::string TfStringifyFloat(float value);
std::string TfStringifyDouble(double value);

// A half widened to float, at six significant digits in %g style ("0.0999756", "1e-05"),
// which always reads back to the same half. Any NaN is "nan".
std::string TfStringifyHalf(float halfValue);

// The same texts appended to `out`, for writers of many numbers: nothing is allocated per
// number beyond the growth of `out`.
void TfAppendFloat(std::string& out, float value);
void TfAppendDouble(std::string& out, double value);
void TfAppendHalf(std::string& out, float halfValue);
void TfAppendInt(std::string& out, int value);
void TfAppendInt64(std::string& out, int64_t value);
void TfAppendUInt(std::string& out, unsigned value);
void TfAppendUInt64(std::string& out, uint64_t value);

// The room the writers below need: the texts are shorter, but digits move in fixed-size
// blocks.
inline constexpr size_t TfNumberTextCapacity = 48;

// The same texts written at `out`, which must have TfNumberTextCapacity bytes of room (bytes
// past the text may be overwritten); each returns the end of the text. For writers that lay
// out many numbers in a buffer of their own.
char* TfWriteFloat(char* out, float value);
char* TfWriteDouble(char* out, double value);
char* TfWriteHalf(char* out, float halfValue);
char* TfWriteInt(char* out, int value);
char* TfWriteInt64(char* out, int64_t value);
char* TfWriteUInt(char* out, unsigned value);
char* TfWriteUInt64(char* out, uint64_t value);

}  // namespace usdcore
