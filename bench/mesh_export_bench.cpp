// Exports the heavy character's mesh (250,000 points, 500,000 triangles, two UV sets,
// normals, four influences per point, 50 blend shapes of 5,000 points) to each file format.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "api/exports.h"
#include "heavy_scene.h"

namespace {

// Built once, on the first call, and shared by both captures. The library may call a benchmark
// function several times to settle its iteration count, and a rebuild each time would be costly.
// BM_ExportHeavyMesh fetches it before the timed loop.
const hostscene::OwnedScene& HeavyScene() {
    static const hostscene::OwnedScene scene = [] {
        hostscene::SceneBuilder builder;
        bench::AddHeavyCharacter(builder);
        return builder.Build();
    }();
    return scene;
}

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mesh-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in the buffer itself, so the pattern has to be a
    // modifiable string.
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                              : std::filesystem::temp_directory_path();
}

uintmax_t FolderBytes(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

// Peak resident memory of the whole process so far, the host scene included.
double PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. It is a high-water mark, so a later benchmark in the
    // same process can't show less than an earlier one.
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

void BM_ExportHeavyMesh(benchmark::State& state, const char* extension) {
    const hostscene::OwnedScene& scene = HeavyScene();
    HostExportOptions options{};
    options.framesPerSecond = 24;
    options.writeUsda = 1;
    const std::filesystem::path folder = MakeScratchFolder();
    const std::string path = (folder / (std::string("heavy") + extension)).string();
    uint32_t status = 0;
    for (auto _ : state) {
        // Removing a folder that does not exist is no error, so the first pass needs no special
        // case.
        std::filesystem::remove_all(folder / "Motions");
        status = ExportUSD(path.c_str(), scene.Scene(), &options);
        benchmark::DoNotOptimize(status);
    }
    if (status != 0) state.SkipWithError("the export failed");
    state.counters["peak_rss_bytes"] = PeakResidentBytes();
    // Has to be measured before the folder is removed; sitting after the loop, it is not timed.
    state.counters["output_bytes"] = static_cast<double>(FolderBytes(folder));
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(BM_ExportHeavyMesh, usda, ".usda")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportHeavyMesh, usdc, ".usdc")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
