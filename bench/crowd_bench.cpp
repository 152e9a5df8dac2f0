// Exports scenes of many small prims through ExportUSD: the crowd (N Xform nodes, each with
// a quad mesh carrying normals and one UV set, every 10th node with two transform keys;
// about 2N prims) and the chain (nested plain nodes, the depth case). The 200,000-node crowd
// runs only with CROWD_200K=1 in the environment: it needs a few GB.
//
// Every size and format builds a scene of its own with a root name of its own, so no two
// exports share a prim path: paths, once made, live as long as the process, and an export
// measured after another one of the same names would leave theirs out of its memory. The
// memory is measured first, in a forked child, before the timed exports.
//
// Counters:
//   nodes              host nodes exported
//   seconds_per_node   wall time per node (flat across sizes when the export is linear)
//   output_bytes       the exported file on disk (bytes_per_second: of it)
//   scene_bytes        heap the host records take
//   export_rss_growth  resident memory the export added at its peak
//   export_peak_rss    peak resident memory during the export, host records included
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "crowd_scene.h"
#include "export_measures.h"

namespace {

enum class Shape { Crowd, Chain };

// Heap bytes in use; resident memory would also count pages freed earlier and reused.
double HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

struct BuiltScene {
    std::unique_ptr<hostscene::OwnedScene> scene;
    double heapBytes = 0;
};

// One scene at a time: a new one drops the previous scene before building itself.
const BuiltScene& SceneOf(Shape shape, uint32_t size, const std::string& rootName) {
    static BuiltScene built;
    static std::string builtRoot;
    if (!built.scene || builtRoot != rootName) {
        built = {};
        const double before = HeapBytesInUse();
        {
            hostscene::SceneBuilder builder;
            if (shape == Shape::Crowd) {
                bench::AddCrowd(builder, {.rootName = rootName.c_str(), .nodes = size});
            } else {
                bench::AddChain(builder, size, rootName.c_str());
            }
            built.scene = std::make_unique<hostscene::OwnedScene>(builder.Build());
        }
        built.heapBytes = HeapBytesInUse() - before;
        builtRoot = rootName;
    }
    return built;
}

// Measured once per scene, before any export of it in this process.
const bench::ExportMemory& MemoryOf(const std::string& rootName, const std::string& path,
                                    const HostScene* scene, const HostExportOptions& options) {
    static std::map<std::string, bench::ExportMemory> measured;
    auto it = measured.find(rootName);
    if (it == measured.end())
        it = measured.emplace(rootName, bench::MeasureExportMemory(path, scene, options)).first;
    return it->second;
}

void BM_ExportManyPrims(benchmark::State& state, Shape shape, const char* extension) {
    const auto size = static_cast<uint32_t>(state.range(0));
    const bool text = std::string(extension) == ".usda";
    const std::string rootName = std::string(shape == Shape::Crowd ? "Crowd" : "Chain") +
                                 (text ? "Text" : "Crate") + std::to_string(size);
    const BuiltScene& built = SceneOf(shape, size, rootName);
    const HostScene* scene = built.scene->Scene();
    HostExportOptions options{};
    options.framesPerSecond = 24;
    options.writeUsda = text ? 1 : 0;

    const std::filesystem::path folder = bench::MakeScratchFolder("many-prims");
    const std::string path = (folder / (std::string("scene") + extension)).string();
    const bench::ExportMemory& memory = MemoryOf(rootName, path, scene, options);
    if (!bench::RunTimedExports(state, path, scene, options, folder)) return;
    const auto outputBytes = static_cast<double>(bench::FolderBytes(folder));
    const double nodes = shape == Shape::Crowd ? size + 1.0 : size;
    state.SetBytesProcessed(static_cast<int64_t>(outputBytes) * state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["seconds_per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["output_bytes"] = outputBytes;
    state.counters["scene_bytes"] = built.heapBytes;
    if (memory.measured && memory.status == 0) {
        state.counters["export_rss_growth"] = memory.growthBytes;
        state.counters["export_peak_rss"] = memory.peakBytes;
    }
    std::filesystem::remove_all(folder);
}

void RegisterCrowd(const char* name, const char* extension, bool withLargest) {
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark(name, BM_ExportManyPrims, Shape::Crowd, extension);
    b->Arg(10000)->Arg(50000);
    if (withLargest) b->Arg(200000);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

[[maybe_unused]] const bool registered = [] {
    const char* largest = std::getenv("CROWD_200K");
    const bool withLargest = largest != nullptr && std::string(largest) == "1";
    RegisterCrowd("BM_ExportManyPrims/crowd_usda", ".usda", withLargest);
    RegisterCrowd("BM_ExportManyPrims/crowd_usdc", ".usdc", withLargest);
    // Text layers take node trees only 128 deep; crate ones the whole 1,000.
    benchmark::RegisterBenchmark("BM_ExportManyPrims/chain_usda", BM_ExportManyPrims, Shape::Chain,
                                 ".usda")
        ->Arg(128)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ExportManyPrims/chain_usdc", BM_ExportManyPrims, Shape::Chain,
                                 ".usdc")
        ->Arg(128)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

}  // namespace
