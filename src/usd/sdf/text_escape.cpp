#include "usd/sdf/text_escape.h"

#include <cstdint>

namespace usdcore {
namespace {

unsigned char ByteAt(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence starting at text[i] when its lead and continuation bytes
// have the right shape, else 0. Like the readers, this checks structure only.
size_t WellFormedSequenceLength(std::string_view text, size_t i) {
    const unsigned char lead = ByteAt(text, i);
    size_t length = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if (!IsContinuation(ByteAt(text, i + k))) return 0;
    }
    return length;
}

void AppendHexEscape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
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

// The code point of the valid UTF-8 sequence at text[i], with its length; length 0 when
// the bytes there are not valid UTF-8.
struct CodePoint {
    uint32_t value;
    size_t length;
};

CodePoint DecodeStrict(std::string_view text, size_t i) {
    const unsigned char lead = ByteAt(text, i);
    if (lead < 0x80) return {lead, 1};
    const size_t length = WellFormedSequenceLength(text, i);
    if (length == 0) return {0, 0};
    uint32_t value = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) value = (value << 6) | (ByteAt(text, i + k) & 0x3F);
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {0, 0};
    }
    return {value, length};
}

}  // namespace

std::string SdfQuoteString(std::string_view text) {
    const bool hasDouble = text.find('"') != std::string_view::npos;
    const bool hasSingle = text.find('\'') != std::string_view::npos;
    const char quote = hasDouble && !hasSingle ? '\'' : '"';
    const bool triple = text.find('\n') != std::string_view::npos;

    std::string out;
    out.reserve(text.size() + 8);
    out.append(triple ? 3 : 1, quote);
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = ByteAt(text, i);
        if (c >= 0x80) {
            if (const size_t length = WellFormedSequenceLength(text, i)) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
            AppendHexEscape(out, c);
        } else if (c == '\n') {
            out += triple ? "\n" : "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            // USD's reader takes "\\" right before the closing quote for an escaped quote
            // when the line holds that quote again (["x\\", "y"]): the last one goes in hex.
            out += i + 1 == text.size() ? "\\x5c" : "\\\\";
        } else if (c == static_cast<unsigned char>(quote)) {
            // Escaped inside triple quotes too: a quote next to the closing ones would end
            // the string early.
            out += '\\';
            out += quote;
        } else if (c < 0x20 || c == 0x7F) {
            AppendHexEscape(out, c);
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out.append(triple ? 3 : 1, quote);
    return out;
}

std::string SdfQuoteAssetPath(std::string_view path) {
    if (!SdfIsValidAssetPathText(path)) return "@@";
    if (path.find('@') == std::string_view::npos) {
        std::string out;
        out.reserve(path.size() + 2);
        out += '@';
        out.append(path);
        out += '@';
        return out;
    }
    std::string out = "@@@";
    for (size_t i = 0; i < path.size();) {
        if (path.compare(i, 3, "@@@") == 0) {
            out += "\\@@@";
            i += 3;
        } else {
            out += path[i++];
        }
    }
    out += "@@@";
    return out;
}

std::string SdfQuoteDictionaryKey(std::string_view key) {
    return IsIdentifier(key) ? std::string(key) : SdfQuoteString(key);
}

bool SdfIsValidAssetPathText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const CodePoint cp = DecodeStrict(text, i);
        if (cp.length == 0) return false;
        if (cp.value < 0x20 || (cp.value >= 0x7F && cp.value <= 0x9F)) return false;
        i += cp.length;
    }
    return true;
}

}  // namespace usdcore
