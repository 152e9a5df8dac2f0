#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core_test_files.h"
#include "text_writer_fixture.h"
#include "usd/sdf/text_sink.h"

// Layers are saved through a sink that takes the text in pieces as it is made: the pieces
// must join to exactly the text written whole, none may hold much more than a piece, and a
// save that fails part-way must leave the earlier file as it was.

namespace usdcore::test {
namespace {

using usdcore_test::ScratchFolder;

// Keeps what it is handed; refuses the piece numbered `refuseAt` (from 1) and any after.
class RecordingSink final : public SdfByteSink {
  public:
    explicit RecordingSink(size_t refuseAt = 0) : refuseAt_(refuseAt) {}

    bool Write(const char* data, size_t size) override {
        ++calls;
        if (refuseAt_ != 0 && calls >= refuseAt_) return false;
        text.append(data, size);
        largest = std::max(largest, size);
        return true;
    }

    std::string text;
    size_t calls = 0;
    size_t largest = 0;

  private:
    size_t refuseAt_;
};

// Several megabytes of text: many prims with small arrays, one float array and one token
// array of a few pieces each, and an attribute with many time samples.
class StreamedTextTest : public TextLayerTest {
  protected:
    void BuildLargeLayer() {
        for (int i = 0; i < 120; ++i) {
            const std::string prim = "/Crowd_" + std::to_string(i);
            Prim(prim, "Mesh");
            VtArray<GfVec3f> points(800);
            for (size_t p = 0; p < points.size(); ++p)
                points[p] = GfVec3f(0.125f * static_cast<float>(p), static_cast<float>(i), -1.5f);
            Attr(prim + ".points", "point3f[]", VtValue(points));
        }
        Prim("/Big");
        VtArray<float> floats(400'000);
        for (size_t i = 0; i < floats.size(); ++i) floats[i] = static_cast<float>(i) / 7.0f;
        Attr("/Big.weights", "float[]", VtValue(floats));
        VtArray<TfToken> names(150'000);
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = TfToken("joint_" + std::to_string(i % 97));
        Attr("/Big.joints", "token[]", VtValue(names));
        const SdfPath animated = Attr("/Big.offset", "double3");
        SdfTimeSampleMap samples;
        for (int frame = 0; frame < 20'000; ++frame)
            samples[frame] = VtValue(GfVec3d(frame, 0.5 * frame, -frame));
        Set(animated, SdfFieldKeys().timeSamples, VtValue(samples));
    }
};

TEST_F(StreamedTextTest, PiecesJoinToTheWholeTextAndStaySmall) {
    BuildLargeLayer();
    const std::string whole = Text();
    ASSERT_GT(whole.size(), 6 * SdfTextSink::kPieceSize);

    RecordingSink sink;
    std::string error;
    ASSERT_TRUE(SdfWriteTextLayer(*layer, sink, &error)) << error;
    EXPECT_TRUE(sink.text == whole) << "the streamed text differs from the whole text";
    EXPECT_GE(sink.calls, whole.size() / (2 * SdfTextSink::kPieceSize));
    EXPECT_LE(sink.largest, SdfTextSink::kPieceSize + 64 * 1024);
}

TEST_F(StreamedTextTest, ARefusedPieceStopsTheWrite) {
    BuildLargeLayer();
    RecordingSink sink(/*refuseAt=*/2);
    std::string error;
    EXPECT_FALSE(SdfWriteTextLayer(*layer, sink, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(sink.calls, 2u) << "pieces were handed on after one was refused";
}

TEST_F(StreamedTextTest, AWriteThatFailsLateKeepsTheEarlierFile) {
    ScratchFolder folder;
    const std::string path = folder.Path() + "/scene.usda";
    layer = SdfLayer::CreateNew(path);
    ASSERT_TRUE(layer);
    Prim("/Kept");
    ASSERT_TRUE(layer->Save());
    const std::string before = folder.Read("scene.usda");

    // Megabytes of good text go out before the last prim turns out unwritable.
    BuildLargeLayer();
    Prim("/Zed");
    ASSERT_NE(layer->CreatePropertySpec(SdfPath("/Zed.untyped"), SdfSpecType::Attribute), nullptr);
    std::string error;
    EXPECT_FALSE(layer->Save(/*force=*/true, &error));
    EXPECT_NE(error.find("/Zed.untyped"), std::string::npos) << error;
    EXPECT_FALSE(layer->Export(folder.Path() + "/copy.usda", &error));

    EXPECT_TRUE(folder.Read("scene.usda") == before) << "the earlier file changed";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"scene.usda"}) << "a temporary file was left";
}

}  // namespace
}  // namespace usdcore::test
