// Exports the whole heavy character through ExportUSD: the mesh of 250,000 points and
// 500,000 triangles with normals, two UV sets, four influences per point and 50 blend
// shapes, the 100-joint skeleton and its 2,000-frame motion with 50 weight tracks. Text
// exports write text motion layers, crate exports crate ones.
//
// Counters per format:
//   output_bytes          root layer and motion layers on disk (bytes_per_second: of these)
//   motion_layer_bytes    the motion layers alone
//   value_bytes           binary size of the exported values (numeric arrays handed to the core)
//   export_rss_growth     resident memory the export added at its peak, in a forked child
//   growth_per_value      export_rss_growth / value_bytes (the goal: below 2)
//   process_peak_rss      peak resident memory of this process so far, host scene included
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "api/exports.h"
#include "export_measures.h"
#include "heavy_scene.h"

namespace {

const hostscene::OwnedScene& HeavyCharacterScene() {
    static const hostscene::OwnedScene scene = [] {
        hostscene::SceneBuilder builder;
        const bench::HeavyCharacter character = bench::AddHeavyCharacter(builder);
        bench::AddHeavyMotion(builder, character);
        return builder.Build();
    }();
    return scene;
}

// The values are the same whatever the format; measured once.
uint64_t HeavyCharacterValueBytes(const HostExportOptions& options) {
    static const uint64_t bytes = [&] {
        const std::filesystem::path folder = bench::MakeScratchFolder("heavy-values");
        const uint64_t measured = bench::MeasureExportedValueBytes(
            (folder / "heavy.usdc").string(), HeavyCharacterScene().Scene(), options);
        std::filesystem::remove_all(folder);
        return measured;
    }();
    return bytes;
}

void BM_ExportHeavyCharacter(benchmark::State& state, const char* extension, uint32_t writeUsda) {
    const HostScene* scene = HeavyCharacterScene().Scene();
    HostExportOptions options{};
    options.framesPerSecond = 24;
    options.writeUsda = writeUsda;
    const double valueBytes = static_cast<double>(HeavyCharacterValueBytes(options));

    const std::filesystem::path folder = bench::MakeScratchFolder("heavy-character");
    const std::string path = (folder / (std::string("heavy") + extension)).string();
    if (!bench::RunTimedExports(state, path, scene, options, folder)) return;
    const auto outputBytes = static_cast<double>(bench::FolderBytes(folder));
    state.SetBytesProcessed(static_cast<int64_t>(outputBytes) * state.iterations());
    state.counters["output_bytes"] = outputBytes;
    state.counters["motion_layer_bytes"] =
        static_cast<double>(bench::FolderBytes(folder / "Motions"));
    state.counters["value_bytes"] = valueBytes;

    const bench::ExportMemory memory = bench::MeasureExportMemory(path, scene, options);
    if (memory.measured && memory.status == 0) {
        state.counters["export_rss_growth"] = memory.growthBytes;
        if (valueBytes > 0) state.counters["growth_per_value"] = memory.growthBytes / valueBytes;
    }
    state.counters["process_peak_rss"] = bench::ProcessPeakResidentBytes();
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(BM_ExportHeavyCharacter, usda, ".usda", 1u)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportHeavyCharacter, usdc, ".usdc", 0u)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportHeavyCharacter, usd, ".usd", 0u)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
