/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Each direction decodes and
 * checks a whole code point first, then hands it to the matching Append helper, which does no
 * checking of its own. Malformed input leaves through Refuse as an exception, so a caller never
 * receives a partly converted string.
 */
#include "writer/text_encoding.h"

#include <cstdint>
#include <stdexcept>

namespace exporter {
namespace {

[[noreturn]] void Refuse(const char* what) { throw std::range_error(what); }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// Code points from 0x10000 up become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
// bits give 0xD83D and lower ten bits 0xDE00.
void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

// The lead byte carries the length marker and the top bits, each later byte six more bits: 0xE9
// becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no UTF-8 sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t code = 0;
        // The smallest code point that needs this length; anything below it is an overlong form,
        // such as 0xC0 0x80 for 0.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0u) == 0xC0u) {
            length = 2;
            code = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0u) == 0xE0u) {
            length = 3;
            code = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8u) == 0xF0u) {
            length = 4;
            code = lead & 0x07u;
            minimum = 0x10000;
        } else {
            Refuse("invalid UTF-8 lead byte");
        }
        // Must come before the continuation loop, which reads up to length - 1 bytes past the
        // lead.
        if (text.size() - i < length) {
            Refuse("truncated UTF-8 sequence");
        }
        for (size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(byte)) {
                Refuse("invalid UTF-8 continuation byte");
            }
            code = (code << 6) | (byte & 0x3Fu);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            Refuse("invalid UTF-8 code point");
        }
        AppendUtf16(out, code);
        i += length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                Refuse("unpaired UTF-16 surrogate");
            }
            // Reverses the split in AppendUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Steps over the low half, which the next round would otherwise refuse as unpaired.
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            Refuse("unpaired UTF-16 surrogate");
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace exporter
