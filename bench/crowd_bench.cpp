// Exports scenes of many small prims through ExportUSD: the crowd (N Xform nodes, each with
// a quad mesh carrying normals and one UV set, every 10th node with two transform keys;
// about 2N prims) and the chain (nested plain nodes, the depth case). Each size builds its
// scene fresh, so the memory figures hold that scene's host records and nothing else.
//
// Counters:
//   nodes              host nodes exported
//   seconds_per_node   wall time per node (flat across sizes when the export is linear)
//   output_bytes       the exported file on disk (bytes_per_second: of it)
//   export_rss_growth  resident memory the export added at its peak, in a forked child
//   export_peak_rss    peak resident memory of that child, host records included
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "api/exports.h"
#include "crowd_scene.h"
#include "export_measures.h"

namespace {

enum class Shape { Crowd, Chain };

// One scene at a time: a new size drops the previous scene before building its own.
const hostscene::OwnedScene& SceneOf(Shape shape, uint32_t size) {
    static std::unique_ptr<hostscene::OwnedScene> scene;
    static Shape builtShape = Shape::Crowd;
    static uint32_t builtSize = 0;
    if (!scene || builtShape != shape || builtSize != size) {
        scene.reset();
        hostscene::SceneBuilder builder;
        if (shape == Shape::Crowd) {
            bench::AddCrowd(builder, {.nodes = size});
        } else {
            bench::AddChain(builder, size);
        }
        scene = std::make_unique<hostscene::OwnedScene>(builder.Build());
        builtShape = shape;
        builtSize = size;
    }
    return *scene;
}

void BM_ExportManyPrims(benchmark::State& state, Shape shape, const char* extension) {
    const auto size = static_cast<uint32_t>(state.range(0));
    const HostScene* scene = SceneOf(shape, size).Scene();
    HostExportOptions options{};
    options.framesPerSecond = 24;
    options.writeUsda = std::string(extension) == ".usda" ? 1 : 0;

    const std::filesystem::path folder = bench::MakeScratchFolder("many-prims");
    const std::string path = (folder / (std::string("scene") + extension)).string();
    uint32_t status = 0;
    for (auto _ : state) {
        status = ExportUSD(path.c_str(), scene, &options);
        benchmark::DoNotOptimize(status);
    }
    if (status != 0) {
        state.SkipWithError("the export failed");
        std::filesystem::remove_all(folder);
        return;
    }
    const auto outputBytes = static_cast<double>(bench::FolderBytes(folder));
    const double nodes = shape == Shape::Crowd ? size + 1.0 : size;
    state.SetBytesProcessed(static_cast<int64_t>(outputBytes) * state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["seconds_per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["output_bytes"] = outputBytes;

    const bench::ExportMemory memory = bench::MeasureExportMemory(path, scene, options);
    if (memory.measured && memory.status == 0) {
        state.counters["export_rss_growth"] = memory.growthBytes;
        state.counters["export_peak_rss"] = memory.peakBytes;
    }
    std::filesystem::remove_all(folder);
}

// 200,000 nodes: the linearity check at the top end.
BENCHMARK_CAPTURE(BM_ExportManyPrims, crowd_usda, Shape::Crowd, ".usda")
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportManyPrims, crowd_usdc, Shape::Crowd, ".usdc")
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Text layers take node trees only 128 deep; crate ones the whole 1,000.
BENCHMARK_CAPTURE(BM_ExportManyPrims, chain_usda, Shape::Chain, ".usda")
    ->Arg(128)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportManyPrims, chain_usdc, Shape::Chain, ".usdc")
    ->Arg(128)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
