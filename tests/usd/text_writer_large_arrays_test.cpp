#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "usd/sdf/text_sink.h"
#include "usd/sdf/text_value_writer.h"

// Arrays go into the text in blocks; one that spans many blocks must read as its elements,
// each written as a single value would be, joined by ", ".

namespace usdcore::test {
namespace {

std::string ValueText(const VtValue& value, const std::string& before = "") {
    std::string text = before;
    SdfTextSink sink(text);
    EXPECT_TRUE(SdfAppendTextValue(sink, value, 0)) << sink.error;
    return text;
}

template <class T>
void ExpectJoinedElements(const std::vector<T>& elements) {
    std::string expected = "x = [";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i) expected += ", ";
        expected += ValueText(VtValue(elements[i]));
    }
    expected += ']';
    // Text already in the output stays in front of the array.
    EXPECT_EQ(ValueText(VtValue(VtArray<T>(elements.begin(), elements.end())), "x = "), expected);
}

TEST(TextWriterLargeArrays, ReadAsTheirElementsJoined) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> real(-1e4f, 1e4f);
    std::vector<int> ints(100'000);
    for (int& v : ints) v = static_cast<int>(random()) >> (random() % 31);
    std::vector<bool> bools(40'000);
    for (size_t i = 0; i < bools.size(); ++i) bools[i] = random() % 2;
    std::vector<GfVec3f> points(30'000);
    for (GfVec3f& p : points) p = GfVec3f(real(random), real(random), -0.0f);
    std::vector<GfMatrix4d> matrices(300);
    for (GfMatrix4d& m : matrices) m.SetTranslate(GfVec3d(real(random), 1e-9, 1e20));
    std::vector<double> doubles(20'000);
    for (double& d : doubles) d = real(random) / 3.0;

    ExpectJoinedElements(ints);
    ExpectJoinedElements(bools);
    ExpectJoinedElements(points);
    ExpectJoinedElements(matrices);
    ExpectJoinedElements(doubles);
}

// Long arrays of floats and vectors, of lengths around powers of two and across many
// blocks and pieces, read as their elements too.
TEST(TextWriterLargeArrays, LongArraysReadAsTheirElementsJoined) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> real(-1e4f, 1e4f);
    for (const size_t size : {size_t{65'535}, size_t{65'536}, size_t{65'537}, size_t{250'001}}) {
        SCOPED_TRACE(size);
        std::vector<float> floats(size);
        for (float& v : floats) v = real(random);
        std::vector<GfVec3f> normals(size);
        for (GfVec3f& n : normals) n = GfVec3f(real(random), 1.0f / real(random), -0.0f);
        ExpectJoinedElements(floats);
        ExpectJoinedElements(normals);
    }
}

TEST(TextWriterLargeArrays, EmptyAndSingleElementArrays) {
    EXPECT_EQ(ValueText(VtValue(VtArray<float>())), "[]");
    EXPECT_EQ(ValueText(VtValue(VtArray<GfVec2f>{GfVec2f(0.5f, 1e-7f)})), "[(0.5, 1e-7)]");
}

}  // namespace
}  // namespace usdcore::test
