#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzzing {

// Readers of the quoted forms of the text format, as USD's parser reads them, so that a
// fuzz target can check that what the writer quoted reads back as the bytes it was given.
// Each takes the whole literal and gives nothing when it is not one literal of its kind
// (text left after the closing delimiter, an unknown escape, a raw newline in a
// single-quoted string, ...) or when USD's lexer could misread it in a longer line: a
// string whose last escape is "\\" right before the closing quotes reads as if that
// quote were escaped once another quote follows on the line (["x\\", "y"]).

// '...', "...", '''...''' or """...""", with the escapes \\ \' \" \n \r \t and \xHH.
std::optional<std::string> ReadQuotedString(std::string_view literal);

// @...@ (no '@' and no newline inside) or @@@...@@@ (no unescaped "@@@" inside, "\@@@"
// standing for "@@@").
std::optional<std::string> ReadAssetPath(std::string_view literal);

// A dictionary key: an identifier as it is, or a quoted string.
std::optional<std::string> ReadDictionaryKey(std::string_view literal);

}  // namespace fuzzing
