/*
 * Gives export fuzz targets their scratch folder, scene, options and output check.
 * CreateExportScratch must run before the first input, since building the scene, naming the output
 * and checking it read the paths it stores in one shared ExportScratch. For an input,
 * BuildFuzzScene and ChooseExport derive scene and options from the same bytes, ExportPath names
 * the file to export to, and CheckAndClearExportOutput looks for layers left open and then removes
 * the output before the next input.
 */
#include "support/export_run.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "host/scene/scene_json_reader.h"
#include "usd/sdf/layer.h"

namespace fuzzing {
namespace {

namespace fs = std::filesystem;

// The override file every scene that names one gets: reading host-named files is the
// override target's business, and a fuzzed path could name any file of the machine.
constexpr const char* kOverrideText =
    R"({"rtx:pathtracing:totalSpp": 128, "rtx:post:tonemap~filmIso": 2.5, "fog": [1, 0, 0.5]})";

void RemoveScratch() {
    std::error_code ignored;
    fs::remove_all(TheExportScratch().root, ignored);
}

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

}  // namespace

ExportScratch& TheExportScratch() {
    static ExportScratch scratch;
    return scratch;
}

ExportScratch& CreateExportScratch(const char* prefix) {
    ExportScratch& scratch = TheExportScratch();
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    scratch.root = pattern;
    scratch.output = scratch.root / "out";
    // The override file lies beside `out`, so clearing the output between inputs leaves it in
    // place.
    scratch.overrideFile = (scratch.root / "override.json").string();
    std::ofstream(scratch.overrideFile) << kOverrideText;
    // Registered after TheExportScratch() has built its static, so at exit the handler runs before
    // that object is destroyed and can still read root.
    std::atexit(RemoveScratch);
    return scratch;
}

// The options depend on the input's bytes alone, so a saved input replays with the same ones.
// motionsOnly needs three hash bits to be zero, about one input in eight.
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

std::optional<hostscene::OwnedScene> BuildFuzzScene(std::string_view input) {
    hostscene::SceneParseResult parsed = hostscene::ParseSceneJson(input);
    if (!parsed.builder) {
        return std::nullopt;
    }
    hostscene::SceneBuilder& builder = *parsed.builder;
    if (builder.Scene().renderSettingsPath) {
        builder.Scene().renderSettingsPath = TheExportScratch().overrideFile;
    }
    return builder.Build();
}

std::string ExportPath(const ExportChoice& choice) {
    return (TheExportScratch().output / (std::string("scene") + choice.extension)).string();
}

void FailExport(const char* what, uint32_t status) {
    std::fprintf(stderr, "%s (status 0x%x)\n", what, status);
    std::abort();
}

void CheckAndClearExportOutput(uint32_t status) {
    const fs::path& output = TheExportScratch().output;
    std::error_code error;
    // A missing output folder sets `error`, which ends the loop before its first step instead of
    // throwing. The walk must come before the removal, because it finds layers by the files on
    // disk.
    for (fs::recursive_directory_iterator it(output, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && usdcore::SdfLayer::Find(it->path().string()) != nullptr) {
            FailExport("a layer is still open after the export returned", status);
        }
    }
    std::error_code ignored;
    fs::remove_all(output, ignored);
}

}  // namespace fuzzing
