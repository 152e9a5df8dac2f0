// Writes the text layer that the text-escape target builds from each of the given corpus
// files, for the real-USD round trip of scripts/fuzz-text-round-trip.sh:
//
//     fuzz_write_text_layers OUT_DIR FILE...
//
// For a corpus file NAME it writes OUT_DIR/NAME.usda (our text); OUT_DIR/NAME.expected,
// the canonical text real USD should print for it, unless that text cannot come through
// the checker unchanged; and, when USD's printing of the layer can be read back, an empty
// OUT_DIR/NAME.strict (check it with --strict too).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/fuzz_text_layer.h"
#include "usd/sdf/file_format.h"

namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR FILE...\n", argv[0]);
        return 2;
    }
    const fs::path outDir(argv[1]);
    std::error_code error;
    fs::create_directories(outDir, error);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const fuzzing::FuzzTextLayer built =
            fuzzing::BuildFuzzTextLayer(bytes.data(), bytes.size());
        std::string text, writeError;
        const std::string name = fs::path(argv[i]).filename().string();
        if (!usdcore::SdfWriteTextLayer(*built.layer, &text, &writeError)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), writeError.c_str());
            ++failures;
            continue;
        }
        bool written = WriteFile(outDir / (name + ".usda"), text);
        if (fuzzing::UsdTextSurvivesChecker(built)) {
            written = written && WriteFile(outDir / (name + ".expected"),
                                           fuzzing::UsdCanonicalTextOf(text, built));
        }
        if (fuzzing::UsdPrintsKeysReadably(built)) {
            written = written && WriteFile(outDir / (name + ".strict"), "");
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write to %s\n", name.c_str(), outDir.c_str());
            return 1;
        }
    }
    return failures == 0 ? 0 : 1;
}
