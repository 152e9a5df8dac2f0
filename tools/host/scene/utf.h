#pragma once

#include <string>
#include <string_view>

namespace hostscene {

// UTF-8 to UTF-16 and back, for the scene's render-settings path. Malformed
// input becomes U+FFFD instead of failing.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace hostscene
