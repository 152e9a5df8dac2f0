// Large arrays take the compressed encodings, and equal values are stored once.

#include <gtest/gtest.h>

#include <random>

#include "crate_test_fixture.h"

namespace usdcore_test {
namespace {

VtFloatArray Noise(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-1, 1);
    VtFloatArray a(n);
    for (float& v : a.Mutable()) v = uniform(random);
    return a;
}

// A small mesh whose arrays take every array encoding: compressed indexes, a lookup table
// for weights with few distinct values, integral floats, raw points and normals.
class CrateArraysTest : public CrateLayerTest {
  protected:
    void AddGrid(const std::string& path, int size) {
        Prim(path, "Mesh");
        VtIntArray counts, indexes;
        VtVec3fArray points;
        VtFloatArray weights, heights;
        for (int y = 0; y <= size; ++y)
            for (int x = 0; x <= size; ++x) {
                points.push_back(GfVec3f(x * 0.1f, y * 0.1f, 0.01f * float((x * y) % 7)));
                weights.push_back(float((x + y) % 4) * 0.125f + 0.1f);
                heights.push_back(float(x - y));
            }
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int i = y * (size + 1) + x;
                counts.push_back(4);
                for (int corner : {i, i + 1, i + size + 2, i + size + 1}) indexes.push_back(corner);
            }
        Attr(path + ".faceVertexCounts", "int[]", VtValue(counts));
        Attr(path + ".faceVertexIndices", "int[]", VtValue(indexes));
        Attr(path + ".points", "point3f[]", VtValue(points));
        Attr(path + ".primvars:weights", "float[]", VtValue(weights));
        Attr(path + ".primvars:heights", "float[]", VtValue(heights));
        // The UV indexes equal the face indexes, in a storage of their own.
        Attr(path + ".primvars:st:indices", "int[]",
             VtValue(VtIntArray(indexes.begin(), indexes.end())));
    }
};

TEST_F(CrateArraysTest, CompressedArraysReadBack) {
    SKIP_WITHOUT_USD_CHECK();
    AddGrid("/Grid", 30);
    Attr("/Grid.noise", "float[]", VtValue(Noise(100, 1)));
    VtArray<int64_t> ids(50);
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = (int64_t(1) << 40) + int64_t(i * i);
    Attr("/Grid.ids", "int64[]", VtValue(ids));
    // Runs of one value that come back after others: each run keeps its own table entry.
    VtFloatArray runs;
    for (int i = 0; i < 200; ++i) runs.push_back(float((i / 7) % 3) * 0.25f + 0.5f);
    Attr("/Grid.runs", "float[]", VtValue(runs));
    ExpectCrateReadsAsText();
}

TEST_F(CrateArraysTest, IndexArraysCompressWell) {
    AddGrid("/Grid", 200);
    const size_t indexBytes = 200 * 200 * 4 * sizeof(int);
    const size_t pointBytes = 201 * 201 * sizeof(GfVec3f);
    // Raw points, plus far less than the raw size for the indexes, counts, weights, heights.
    EXPECT_LT(CrateValueDataSize(Crate()), pointBytes + indexBytes / 4);
}

TEST_F(CrateArraysTest, EqualArraysAreStoredOnce) {
    Prim("/P");
    const VtFloatArray noise = Noise(1000, 7);
    const SdfPath a = Attr("/P.a", "float[]", VtValue(noise));
    const SdfPath b = Attr("/P.b", "float[]", VtValue(Noise(1000, 8)));
    const size_t different = CrateValueDataSize(Crate());
    Set(b, SdfFieldKeys().default_, VtValue(VtFloatArray(noise.begin(), noise.end())));
    const size_t equal = CrateValueDataSize(Crate());
    Set(b, SdfFieldKeys().default_, VtValue(noise));  // the same storage
    const size_t shared = CrateValueDataSize(Crate());
    EXPECT_GE(different - equal, 1000 * sizeof(float));
    EXPECT_EQ(shared, equal);
    (void)a;
}

TEST_F(CrateArraysTest, EqualTimeSamplesAndDictionariesAreStoredOnce) {
    Prim("/P");
    VtDictionary data{{"note", VtValue(std::string("same"))}, {"scale", VtValue(0.1)}};
    auto animate = [&](const char* name) {
        const SdfPath attr = Attr(std::string("/P.") + name, "float[]");
        Set(attr, SdfFieldKeys().customData, VtValue(data));
        for (int frame = 0; frame < 50; ++frame)
            layer->SetTimeSample(attr, frame, VtValue(Noise(10, static_cast<unsigned>(frame))));
    };
    animate("a");
    const size_t one = CrateValueDataSize(Crate());
    animate("b");
    // The properties list grows by one token and the arrays may move by some alignment
    // padding; a second copy of the samples would take hundreds of bytes.
    EXPECT_LE(CrateValueDataSize(Crate()), one + 16);
}

}  // namespace
}  // namespace usdcore_test
