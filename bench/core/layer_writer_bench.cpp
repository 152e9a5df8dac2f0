// The per-spec cost of the text and crate writers: a crowd-shaped layer of many small prims
// (an Xform node holding a 4-point quad mesh with normals and one UV set, every 10th node
// with 2 transform keys), written whole. Argument: the number of nodes.
#include <benchmark/benchmark.h>

#include <string>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"

namespace usdcore {
namespace {

// Fills one layer node by node through a reference, so the layer must outlive the builder. Each
// AddNode call makes ten specs, two prims and eight attributes, so 10,000 nodes give 100,000 of
// them.
class CrowdLayerBuilder {
  public:
    explicit CrowdLayerBuilder(SdfLayer& layer) : layer_(layer) {}

    // The index names the root prim, so each call needs an index of its own to add new paths.
    void AddNode(int index) {
        const SdfPath node("/Crowd_" + std::to_string(index));
        layer_.CreatePrimSpec(node, SdfSpecifier::Def, TfToken("Xform"));
        // The empty value leaves the default unset; the branch below then gives the attribute
        // either time samples or a default, not both.
        const SdfPath translate = Attribute(node, "xformOp:translate", "double3", VtValue());
        Attribute(node, "xformOpOrder", "token[]",
                  VtValue(VtArray<TfToken>{TfToken("xformOp:translate")}), true);
        // Nodes 0, 10, 20 and so on get samples at times 0 and 10, which differ in y so that the
        // motion is not constant.
        if (index % 10 == 0) {
            layer_.SetTimeSample(translate, 0, VtValue(GfVec3d(index, 0, 0)));
            layer_.SetTimeSample(translate, 10, VtValue(GfVec3d(index, 1, 0)));
        } else {
            layer_.SetField(translate, SdfFieldKeys().default_, VtValue(GfVec3d(index, 0, 0)));
        }

        const SdfPath mesh = node.AppendChild(TfToken("Quad"));
        layer_.CreatePrimSpec(mesh, SdfSpecifier::Def, TfToken("Mesh"));
        // Shifts the quad by the index so that the points differ between nodes: node 7 spans x
        // from 7 to 8.
        const float x = static_cast<float>(index);
        Attribute(mesh, "points", "point3f[]",
                  VtValue(VtArray<GfVec3f>{{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}}));
        Attribute(mesh, "faceVertexCounts", "int[]", VtValue(VtArray<int>{4}));
        Attribute(mesh, "faceVertexIndices", "int[]", VtValue(VtArray<int>{0, 1, 2, 3}));
        Attribute(mesh, "normals", "normal3f[]", VtValue(VtArray<GfVec3f>(4, GfVec3f(0, 0, 1))));
        // The path is built again from the same name as the call above, so a rename has to change
        // both.
        layer_.SetField(mesh.AppendProperty(TfToken("normals")), SdfFieldKeys().interpolation,
                        VtValue(TfToken("vertex")));
        const SdfPath st = Attribute(mesh, "primvars:st", "texCoord2f[]",
                                     VtValue(VtArray<GfVec2f>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        layer_.SetField(st, SdfFieldKeys().interpolation, VtValue(TfToken("vertex")));
        Attribute(mesh, "subdivisionScheme", "token", VtValue(TfToken("none")), true);
    }

  private:
    SdfPath Attribute(const SdfPath& prim, const char* name, const char* typeName, VtValue value,
                      bool uniform = false) {
        const SdfFieldKeysType& keys = SdfFieldKeys();
        const SdfPath path = prim.AppendProperty(TfToken(name));
        layer_.CreatePropertySpec(path, SdfSpecType::Attribute);
        layer_.SetField(path, keys.typeName, VtValue(TfToken(typeName)));
        layer_.SetField(path, keys.custom, VtValue(false));
        layer_.SetField(path, keys.variability,
                        VtValue(uniform ? SdfVariability::Uniform : SdfVariability::Varying));
        // The default is the only optional field; the type name, custom flag and variability are
        // set on every attribute.
        if (!value.IsEmpty()) layer_.SetField(path, keys.default_, std::move(value));
        return path;
    }

    SdfLayer& layer_;
};

SdfLayerRefPtr MakeCrowdLayer(int nodes) {
    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous("crowd");
    CrowdLayerBuilder builder(*layer);
    for (int i = 0; i < nodes; ++i) builder.AddNode(i);
    return layer;
}

// The layer is built before the loop, so only the writing is timed. Both strings are new in each
// pass, which makes the output grow from empty every time.
void BM_CrowdLayer(benchmark::State& state, SdfFileFormatKind kind) {
    const SdfLayerRefPtr layer = MakeCrowdLayer(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out, error;
        if (!SdfWriteLayer(*layer, kind, &out, &error)) state.SkipWithError(error.c_str());
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["specs"] = static_cast<double>(layer->GetSpecCount());
    state.counters["output_bytes"] = static_cast<double>(bytes);
    // The library multiplies the count by the iterations, divides by the elapsed time and inverts,
    // which gives seconds per spec: 100,000 specs written in 10 ms come out as 1e-7, that is 100
    // ns.
    state.counters["per_spec_ns"] = benchmark::Counter(
        static_cast<double>(layer->GetSpecCount()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_CrowdLayer, usda, SdfFileFormatKind::Text)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CrowdLayer, usdc, SdfFileFormatKind::Crate)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace usdcore
