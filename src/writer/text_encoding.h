#pragma once

#include <string>
#include <string_view>

namespace exporter {

// Conversions between UTF-8 (also the narrow path text here) and UTF-16. Text that does
// not convert (invalid UTF-8, an unpaired surrogate) is thrown as std::range_error.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// The narrow path code page is UTF-8 on this platform.
inline std::u16string NarrowToUtf16(std::string_view text) { return Utf8ToUtf16(text); }
inline std::string Utf16ToNarrow(std::u16string_view text) { return Utf16ToUtf8(text); }

}  // namespace exporter
