// Exports a character whose data is its motion: a skeleton of 100 joints, a 2,000-frame motion
// over all of them and 50 blend-shape weight tracks, on a small mesh. Once with text motion
// layers (".usda") and once with ".usd" layers.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "api/exports.h"
#include "heavy_scene.h"

namespace {

const hostscene::OwnedScene& MotionScene() {
    static const hostscene::OwnedScene scene = [] {
        hostscene::SceneBuilder builder;
        bench::HeavyCharacterSize size;
        // Just enough mesh to carry the blend-shape targets the weights drive.
        size.ringPoints = 16;
        size.rings = 16;
        size.blendShapePoints = 8;
        const bench::HeavyCharacter character = bench::AddHeavyCharacter(builder, size);
        bench::AddHeavyMotion(builder, character);
        return builder.Build();
    }();
    return scene;
}

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "motion-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                              : std::filesystem::temp_directory_path();
}

uintmax_t FolderBytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    if (!std::filesystem::exists(folder)) return 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

// Peak resident memory of the whole process so far, the host scene included.
double PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

// The motion layer's format follows writeUsda; the root layer's follows its extension.
void BM_ExportMotion(benchmark::State& state, const char* extension, uint32_t writeUsda) {
    const hostscene::OwnedScene& scene = MotionScene();
    HostExportOptions options{};
    options.framesPerSecond = 24;
    options.writeUsda = writeUsda;
    const std::filesystem::path folder = MakeScratchFolder();
    const std::string path = (folder / (std::string("swim") + extension)).string();
    uint32_t status = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder / "Motions");
        status = ExportUSD(path.c_str(), scene.Scene(), &options);
        benchmark::DoNotOptimize(status);
    }
    if (status != 0) state.SkipWithError("the export failed");
    state.counters["peak_rss_bytes"] = PeakResidentBytes();
    state.counters["motion_layer_bytes"] = static_cast<double>(FolderBytes(folder / "Motions"));
    state.counters["output_bytes"] = static_cast<double>(FolderBytes(folder));
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(BM_ExportMotion, usda, ".usda", 1u)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportMotion, usd, ".usd", 0u)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
