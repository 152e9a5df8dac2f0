// The host program's scene reader feeding the real export: a scene document, as
// `usd_host --scene` reads it, exported with ExportUSD into a scratch folder. The export
// must return one of its statuses and let go of every layer it opened; the output is
// removed after each input.
//
// The settings file is looked up in the working directory, so run the target from an
// empty folder (scripts/run-fuzz.sh does).

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "api/exports.h"
#include "host/scene/scene_json_reader.h"
#include "usd/sdf/layer.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kFailure = 0x80000000u;
constexpr uint32_t kNoRootNode = 1;

// The override file every scene that names one gets: reading host-named files is the
// override target's business, and a fuzzed path could name any file of the machine.
constexpr const char* kOverrideText =
    R"({"rtx:pathtracing:totalSpp": 128, "rtx:post:tonemap~filmIso": 2.5, "fog": [1, 0, 0.5]})";

struct Scratch {
    fs::path root;
    fs::path output;
    std::string overrideFile;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

void RemoveScratch() {
    std::error_code ignored;
    fs::remove_all(TheScratch().root, ignored);
}

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// The switches and the output format, taken from the input's hash so that every saved
// input reproduces exactly; over many inputs text and crate alternate about evenly.
struct ExportChoice {
    HostExportOptions options{};
    const char* extension = ".usda";
};

ExportChoice ChooseExport(std::string_view input) {
    static constexpr uint32_t kFrameRates[] = {24, 30, 0, 1000};
    const uint64_t hash = Fnv1a(input);
    ExportChoice choice;
    HostExportOptions& o = choice.options;
    o.materialMode = static_cast<HostMaterialMode>(hash % 6);
    o.framesPerSecond = kFrameRates[(hash >> 3) % 4];
    o.writeUsda = (hash >> 5) & 1;
    o.bindKitPerspCamera = (hash >> 6) & 1;
    o.defaultCameraMode = (hash >> 7) & 1;
    o.motionsOnly = ((hash >> 8) & 7) == 0;
    o.addPreviewSurface = (hash >> 11) & 1;
    choice.extension = ((hash >> 12) & 1) ? ".usdc" : ".usda";
    return choice;
}

[[noreturn]] void Fail(const char* what, uint32_t status) {
    std::fprintf(stderr, "%s (status 0x%x)\n", what, status);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Scratch& scratch = TheScratch();
    std::string pattern = (fs::temp_directory_path() / "scene-export-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    scratch.root = pattern;
    scratch.output = scratch.root / "out";
    scratch.overrideFile = (scratch.root / "override.json").string();
    std::ofstream(scratch.overrideFile) << kOverrideText;
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    hostscene::SceneParseResult parsed = hostscene::ParseSceneJson(input);
    if (!parsed.builder) {
        return 0;
    }
    Scratch& scratch = TheScratch();
    hostscene::SceneBuilder& builder = *parsed.builder;
    if (builder.Scene().renderSettingsPath) {
        builder.Scene().renderSettingsPath = scratch.overrideFile;
    }
    const hostscene::OwnedScene scene = builder.Build();

    const ExportChoice choice = ChooseExport(input);
    const std::string path = (scratch.output / (std::string("scene") + choice.extension)).string();
    const uint32_t status = ExportUSD(path.c_str(), scene.Scene(), &choice.options);

    if (status != 0 && status != kFailure && status != kNoRootNode) {
        Fail("ExportUSD returned an unknown status", status);
    }
    if (status == kNoRootNode && choice.options.motionsOnly == 0) {
        Fail("ExportUSD returned the motions-only status for a full export", status);
    }
    if (status == 0 && choice.options.motionsOnly == 0 && !fs::exists(path)) {
        Fail("ExportUSD reported success without writing the root layer", status);
    }
    // Nothing of an export outlives the call: a layer still open would make the next
    // export to the same path fail.
    std::error_code error;
    for (fs::recursive_directory_iterator it(scratch.output, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && usdcore::SdfLayer::Find(it->path().string()) != nullptr) {
            Fail("a layer is still open after ExportUSD returned", status);
        }
    }
    std::error_code ignored;
    fs::remove_all(scratch.output, ignored);
    return 0;
}
