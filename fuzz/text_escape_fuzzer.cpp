// Host text through the text writer's quoting: every quoted form must read back as the
// bytes it was given, identifiers must be valid, and a whole layer built from the same
// bytes must be written in both formats without failing.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/fuzz_text_layer.h"
#include "support/usda_literals.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/text_escape.h"
#include "usd/tf/make_valid_identifier.h"

namespace {

using namespace usdcore;
using fuzzing::ReadAssetPath;
using fuzzing::ReadDictionaryKey;
using fuzzing::ReadQuotedString;

[[noreturn]] void Fail(const char* what, std::string_view input, const std::string& written) {
    std::fprintf(stderr, "%s\n  input (%zu bytes), written: %s\n", what, input.size(),
                 written.c_str());
    std::abort();
}

void CheckIdentifier(const std::string& text) {
    const std::string valid = TfMakeValidIdentifier(text);
    if (!TfIsValidIdentifier(valid)) Fail("TfMakeValidIdentifier gave no identifier", text, valid);
    // As long as the text up to its first NUL after the first byte, never empty.
    const size_t nul = text.empty() ? std::string::npos : text.find('\0', 1);
    const size_t expected = text.empty() ? 1 : (nul == std::string::npos ? text.size() : nul);
    if (valid.size() != expected) Fail("TfMakeValidIdentifier changed the length", text, valid);
}

void CheckQuoting(const std::string& text) {
    const std::string quoted = SdfQuoteString(text);
    if (ReadQuotedString(quoted) != text) Fail("SdfQuoteString does not read back", text, quoted);

    const std::string key = SdfQuoteDictionaryKey(text);
    if (ReadDictionaryKey(key) != text) Fail("SdfQuoteDictionaryKey does not read back", text, key);

    const std::string asset = SdfQuoteAssetPath(text);
    const std::string expected = SdfIsValidAssetPathText(text) ? text : std::string();
    if (ReadAssetPath(asset) != expected) Fail("SdfQuoteAssetPath does not read back", text, asset);
}

void CheckLayer(const uint8_t* data, size_t size) {
    const fuzzing::FuzzTextLayer built = fuzzing::BuildFuzzTextLayer(data, size);
    std::string text, error;
    if (!SdfWriteTextLayer(*built.layer, &text, &error)) {
        Fail("SdfWriteTextLayer failed", {}, error);
    }
    std::string crate;
    // The crate writer may refuse content it cannot hold, but only with an error.
    if (!SdfWriteCrateLayer(*built.layer, &crate, &error) && error.empty()) {
        Fail("SdfWriteCrateLayer failed without an error", {}, "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckIdentifier(text);
    CheckQuoting(text);
    CheckLayer(data, size);
    return 0;
}
