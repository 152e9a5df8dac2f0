#pragma once

#include <string>
#include <string_view>

namespace usdcore {

// `text` as a quoted text-layer string: '"' unless the text holds '"' and no '\'', triple
// quotes when it holds a newline; backslash, the chosen quote, CR, TAB (and LF outside
// triple quotes) escaped; bytes that are neither printable ASCII nor part of a
// well-formed UTF-8 sequence, and a backslash that ends the text, written as \xNN.
// Readers get the same bytes back; a NUL byte, which USD's reader ends the string at,
// only up to it.
std::string SdfQuoteString(std::string_view text);

// `path` between '@' delimiters, or between "@@@" ones with each "@@@" inside written
// "\@@@" when the path holds an '@'. Text that is not a valid asset path
// (SdfIsValidAssetPathText) gives the empty asset path "@@", since no delimiter could
// hold it safely.
std::string SdfQuoteAssetPath(std::string_view path);

// A dictionary key as written before " = ": bare when it is an identifier, else quoted
// like any string, so that host text with quotes, backslashes or control bytes cannot
// break the file.
std::string SdfQuoteDictionaryKey(std::string_view key);

// False when `text` holds a C0 or C1 control character, DEL, or is not valid UTF-8
// (stray or missing continuation bytes, overlong forms, surrogates, code points beyond
// U+10FFFF). Asset paths with such text are stored as the empty path.
bool SdfIsValidAssetPathText(std::string_view text);

}  // namespace usdcore
