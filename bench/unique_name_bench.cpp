// Hostile names: many records of one name below one parent, and preview textures whose
// names collide across channels. Each name handed out should cost about the same however
// many came before it.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "host/scene.h"
#include "material/preview_surface_network.h"
#include "usd/sdf/path.h"
#include "writer/prim_path_registry.h"

namespace {

void BM_RegisterEqualNames(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    const std::string name = "Tex";
    std::deque<HostNode> nodes(count);
    for (HostNode& node : nodes) node.name = name.c_str();
    const usdcore::SdfPath parent("/Root/Looks");
    for (auto _ : state) {
        exporter::PrimPathRegistry registry;
        usdcore::SdfPath out;
        for (const HostNode& node : nodes) registry.RegisterUniquePath(&node, parent, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

// "Tex_0" ... "Tex_<n-1>" on the diffuse channel first, then n textures "Tex" that the
// other channels share out: every one of them meets the whole diffuse chain.
void BM_PreviewTextureNamesAcrossChannels(benchmark::State& state) {
    const auto count = static_cast<uint32_t>(state.range(0));
    const uint32_t others[] = {33, 48, 49};
    for (auto _ : state) {
        exporter::PreviewTextureNames names;
        for (uint32_t i = 0; i < count; ++i) names.Assign("Tex_" + std::to_string(i), 32);
        usdcore::TfToken last;
        for (uint32_t i = 0; i < count; ++i) last = names.Assign("Tex", others[i % 3]);
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count * 2));
}

BENCHMARK(BM_RegisterEqualNames)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewTextureNamesAcrossChannels)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
