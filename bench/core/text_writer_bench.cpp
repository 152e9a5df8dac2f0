/*
 * Times the text output at three levels: a whole mesh layer, one large array value, and the bare
 * number appenders. Comparing them shows how much of a layer's cost lies in formatting numbers and
 * how much in the code around it. The inputs come from formulas or fixed seeds and are built
 * before the timed loops, so passes repeat the same work. As each pass then yields the same text,
 * the last size times the iteration count gives the bytes behind the reported throughput.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/file_format.h"
#include "usd/sdf/layer.h"
#include "usd/sdf/text_sink.h"
#include "usd/sdf/text_value_writer.h"
#include "usd/tf/stringify.h"

namespace usdcore {
namespace {

// A 500 x 500 height field of triangles: 250,000 points, 1,494,006 face corners, each with
// a UV index. Normals are per corner (as meshes with hard edges export) or per point.
struct MeshData {
    // Stored row by row: the point at column x of row z has index z * 500 + x.
    VtArray<GfVec3f> points;
    VtArray<int> faceVertexCounts;
    VtArray<int> faceVertexIndices;
    // One per face corner, in the order of faceVertexIndices.
    VtArray<GfVec3f> normals;
    // One per point, in the order of points.
    VtArray<GfVec3f> pointNormals;
    VtArray<GfVec2f> uvs;
    // Holds the same numbers as faceVertexIndices, because there is exactly one UV per point.
    VtArray<int> uvIndices;
};

MeshData MakeMesh() {
    constexpr int kSide = 500;
    MeshData mesh;
    std::vector<GfVec3f> points, normals, pointNormals;
    std::vector<GfVec2f> uvs;
    std::vector<int> counts, indices, uvIndices;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            // The grid starts at -5 and steps by 0.02, so column 499 lies at about 4.98.
            const float fx = static_cast<float>(x) * 0.02f - 5.0f;
            const float fz = static_cast<float>(z) * 0.02f - 5.0f;
            points.emplace_back(fx, 0.3f * std::sin(fx) * std::cos(fz), fz);
            // Dividing by the last index, not by the count, makes the UVs run from 0 to exactly 1
            // (499 / 499).
            uvs.emplace_back(static_cast<float>(x) / (kSide - 1),
                             static_cast<float>(z) / (kSide - 1));
        }
    }
    // The normal of the height y = 0.3 sin(x) cos(z) is (-dx, 1, -dz) scaled to unit length, with
    // dx and dz the slopes along x and z. At x = z = 0 the slopes are 0.3 and 0, which gives about
    // (-0.287, 0.958, 0). The length is at least 1, so the division is always defined.
    const auto normalAt = [](const GfVec3f& p) {
        const float dx = 0.3f * std::cos(p[0]) * std::cos(p[2]);
        const float dz = -0.3f * std::sin(p[0]) * std::sin(p[2]);
        const float length = std::sqrt(dx * dx + 1.0f + dz * dz);
        return GfVec3f(-dx / length, 1.0f / length, -dz / length);
    };
    for (const GfVec3f& p : points) pointNormals.push_back(normalAt(p));
    // Cells lie between neighbouring points, so the last row and column start none: 499 x 499 =
    // 249,001 cells of six corners each.
    for (int z = 0; z + 1 < kSide; ++z) {
        for (int x = 0; x + 1 < kSide; ++x) {
            // The four points of a cell, in order around it. The first cell has a = 0, b = 1, c =
            // 501, d = 500 and becomes the triangles 0 1 501 and 0 501 500, which share the
            // diagonal from a to c.
            const int a = z * kSide + x, b = a + 1, c = a + kSide + 1, d = a + kSide;
            for (const int corner : {a, b, c, a, c, d}) {
                indices.push_back(corner);
                uvIndices.push_back(corner);
                // Evaluated at the point itself, so corners that meet in a point repeat one
                // normal; the array is longer than the per-point one but holds no new values.
                normals.push_back(normalAt(points[static_cast<size_t>(corner)]));
            }
            counts.insert(counts.end(), {3, 3});
        }
    }
    // The vectors are given up here, so everything that reads them has to come before this.
    mesh.points = VtArray<GfVec3f>(std::move(points));
    mesh.faceVertexCounts = VtArray<int>(std::move(counts));
    mesh.faceVertexIndices = VtArray<int>(std::move(indices));
    mesh.normals = VtArray<GfVec3f>(std::move(normals));
    mesh.pointNormals = VtArray<GfVec3f>(std::move(pointNormals));
    mesh.uvs = VtArray<GfVec2f>(std::move(uvs));
    mesh.uvIndices = VtArray<int>(std::move(uvIndices));
    return mesh;
}

// A null interpolation leaves that field unset, as for the topology and index arrays.
void AddAttribute(SdfLayer& layer, const SdfPath& path, const char* typeName, VtValue value,
                  const char* interpolation = nullptr) {
    const SdfFieldKeysType& keys = SdfFieldKeys();
    layer.CreatePropertySpec(path, SdfSpecType::Attribute);
    layer.SetField(path, keys.typeName, VtValue(TfToken(typeName)));
    layer.SetField(path, keys.custom, VtValue(false));
    layer.SetField(path, keys.variability, VtValue(SdfVariability::Varying));
    layer.SetField(path, keys.default_, std::move(value));
    if (interpolation) layer.SetField(path, keys.interpolation, VtValue(TfToken(interpolation)));
}

SdfLayerRefPtr MakeMeshLayer(bool cornerNormals) {
    const MeshData mesh = MakeMesh();
    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous("bench");
    const SdfPath prim("/Mesh");
    layer->CreatePrimSpec(prim, SdfSpecifier::Def, TfToken("Mesh"));
    AddAttribute(*layer, prim.AppendProperty(TfToken("points")), "point3f[]", VtValue(mesh.points));
    // The array and its interpolation must change together: faceVarying takes one normal per face
    // corner, vertex one per point.
    AddAttribute(*layer, prim.AppendProperty(TfToken("normals")), "normal3f[]",
                 cornerNormals ? VtValue(mesh.normals) : VtValue(mesh.pointNormals),
                 cornerNormals ? "faceVarying" : "vertex");
    AddAttribute(*layer, prim.AppendProperty(TfToken("faceVertexCounts")), "int[]",
                 VtValue(mesh.faceVertexCounts));
    AddAttribute(*layer, prim.AppendProperty(TfToken("faceVertexIndices")), "int[]",
                 VtValue(mesh.faceVertexIndices));
    // With the indices attribute below, faceVarying applies to the indices: one index per face
    // corner, each picking one of the per-point UVs.
    AddAttribute(*layer, prim.AppendProperty(TfToken("primvars:st")), "texCoord2f[]",
                 VtValue(mesh.uvs), "faceVarying");
    AddAttribute(*layer, prim.AppendProperty(TfToken("primvars:st:indices")), "int[]",
                 VtValue(mesh.uvIndices));
    return layer;
}

// Argument 1: normals per face corner; 0: per point.
void BM_TextMeshLayer(benchmark::State& state) {
    // Built once, outside the timed loop, so mesh generation does not count.
    const SdfLayerRefPtr layer = MakeMeshLayer(state.range(0) != 0);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text, error;
        if (!SdfWriteTextLayer(*layer, &text, &error)) state.SkipWithError(error.c_str());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TextMeshLayer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

constexpr size_t kArraySize = 1'000'000;

// Floats of mixed magnitudes and full precision, as positions in centimetres are.
std::vector<float> RandomFloats() {
    // The fixed seed gives the same numbers on every run with the same standard library, which
    // keeps results comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1000.0f, 1000.0f);
    std::vector<float> values(kArraySize);
    for (float& v : values) v = value(random);
    return values;
}

std::vector<double> RandomDoubles() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::vector<double> values(kArraySize);
    for (double& v : values) v = value(random);
    return values;
}

std::vector<int> RandomInts() {
    std::mt19937 random(7);
    // Both bounds are included, so the values have one to seven digits and no sign.
    std::uniform_int_distribution<int> value(0, 2'000'000);
    std::vector<int> values(kArraySize);
    for (int& v : values) v = value(random);
    return values;
}

// One array value through the value writer, as attribute defaults go.
template <class T>
void WriteArrayValue(benchmark::State& state, std::vector<T> values) {
    // Wrapped once before the loop, so the timing covers the formatting and not the making of the
    // array.
    const VtValue value(VtArray<T>(std::move(values)));
    std::string text;
    for (auto _ : state) {
        // Clearing normally keeps the string's capacity, so passes after the first mostly avoid
        // the cost of growing it.
        text.clear();
        SdfTextSink sink(text);
        SdfAppendTextValue(sink, value, 0);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_TextFloatArray(benchmark::State& state) { WriteArrayValue(state, RandomFloats()); }
void BM_TextDoubleArray(benchmark::State& state) { WriteArrayValue(state, RandomDoubles()); }
void BM_TextIntArray(benchmark::State& state) { WriteArrayValue(state, RandomInts()); }
BENCHMARK(BM_TextFloatArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextDoubleArray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextIntArray)->Unit(benchmark::kMillisecond);

// The number appenders alone, one call per number.
template <class T>
void AppendEach(benchmark::State& state, const std::vector<T>& values,
                void (*append)(std::string&, T)) {
    std::string text;
    for (auto _ : state) {
        text.clear();
        for (T v : values) {
            append(text, v);
            // The separator is part of the measured text: a number of five characters counts as
            // six bytes.
            text.push_back(' ');
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// T is deduced from the values and from the appender alike, so the two must agree on the number
// type or the call does not compile.
void BM_AppendFloat(benchmark::State& state) { AppendEach(state, RandomFloats(), TfAppendFloat); }
void BM_AppendDouble(benchmark::State& state) {
    AppendEach(state, RandomDoubles(), TfAppendDouble);
}
void BM_AppendInt(benchmark::State& state) { AppendEach(state, RandomInts(), TfAppendInt); }
BENCHMARK(BM_AppendFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendDouble)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendInt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace usdcore

BENCHMARK_MAIN();
