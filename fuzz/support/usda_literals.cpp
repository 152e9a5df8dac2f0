/*
 * Decodes a single quoted literal back to its bytes, strictly enough that a writer's mistake shows
 * up as no value or as different bytes. The readers share no state. ReadDictionaryKey accepts a
 * bare identifier and hands everything else to ReadQuotedString, which decodes escapes through
 * HexDigit and Unescaped.
 */
#include "support/usda_literals.h"

namespace fuzzing {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsIdentifier(std::string_view text) {
    const auto start = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (text.empty() || !start(text[0])) return false;
    for (char c : text.substr(1)) {
        if (!start(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

std::optional<char> Unescaped(char c) {
    switch (c) {
        case '\\':
        case '\'':
        case '"':
            return c;
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> ReadQuotedString(std::string_view literal) {
    if (literal.size() < 2 || (literal[0] != '"' && literal[0] != '\'')) return std::nullopt;
    const char quote = literal[0];
    // Six characters are the least that hold both triple delimiters, so """""" is an empty text. A
    // lone """ counts as single-quoted instead; its content is one raw quote, which the loop
    // refuses.
    const bool triple = literal.size() >= 6 && literal.substr(0, 3) == std::string(3, quote);
    const size_t delimiter = triple ? 3 : 1;
    if (literal.size() < 2 * delimiter ||
        literal.substr(literal.size() - delimiter) != std::string(delimiter, quote)) {
        return std::nullopt;
    }
    const std::string_view content = literal.substr(delimiter, literal.size() - 2 * delimiter);
    if (content.ends_with('\\')) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == quote || (c == '\n' && !triple)) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == content.size()) return std::nullopt;
        if (content[i] == 'x') {
            if (i + 2 >= content.size()) return std::nullopt;
            const int high = HexDigit(content[i + 1]);
            const int low = HexDigit(content[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            // Leaves i on the second digit and the loop steps past it. Exactly two digits belong
            // to the escape, so \x414 reads as "A" followed by "4".
            i += 2;
            continue;
        }
        const std::optional<char> escaped = Unescaped(content[i]);
        if (!escaped) return std::nullopt;
        out += *escaped;
    }
    return out;
}

std::optional<std::string> ReadAssetPath(std::string_view literal) {
    if (literal.size() >= 6 && literal.starts_with("@@@") && literal.ends_with("@@@")) {
        const std::string_view content = literal.substr(3, literal.size() - 6);
        std::string out;
        for (size_t i = 0; i < content.size();) {
            // a\@@@b reads as a@@@b. A backslash not followed by @@@ is an ordinary character, and
            // so are one or two @ in a row.
            if (content.compare(i, 4, "\\@@@") == 0) {
                out += "@@@";
                i += 4;
            } else if (content.compare(i, 3, "@@@") == 0 || content[i] == '\n') {
                return std::nullopt;
            } else {
                out += content[i++];
            }
        }
        return out;
    }
    // The size check keeps a single @ from serving as both delimiters; @@ is the empty path.
    if (literal.size() < 2 || literal.front() != '@' || literal.back() != '@') return std::nullopt;
    const std::string_view content = literal.substr(1, literal.size() - 2);
    if (content.find_first_of("@\n") != std::string_view::npos) return std::nullopt;
    return std::string(content);
}

std::optional<std::string> ReadDictionaryKey(std::string_view literal) {
    if (IsIdentifier(literal)) return std::string(literal);
    return ReadQuotedString(literal);
}

}  // namespace fuzzing
