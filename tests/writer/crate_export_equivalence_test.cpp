// Whole exports in crate form read in real USD exactly as their text twins do: the composed
// stage, the root layer and each motion layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "heavy_scene.h"
#include "host/scene/sample_scene.h"
#include "support/export_fixture.h"
#include "support/usd_check.h"

namespace exporter {
namespace {

namespace fs = std::filesystem;

// What real USD printed for `file`; a file it cannot read, or reads with warnings, fails.
std::string UsdText(const fs::path& file, std::vector<std::string> options = {}) {
    options.push_back("--strict");
    const test_support::UsdCheckResult result = test_support::RunUsdCheck(file.string(), options);
    EXPECT_EQ(result.status, 0) << file << "\n" << result.errors;
    return result.output;
}

// Where two texts part, for a failure message that fits on a screen.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const auto lineStart = [](const std::string& text, std::string::const_iterator at) {
        const size_t offset = static_cast<size_t>(at - text.begin());
        const size_t start = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
        return start == std::string::npos ? 0 : start + 1;
    };
    const auto line = [](const std::string& text, size_t start) {
        return text.substr(start, text.find('\n', start) - start);
    };
    const size_t startA = lineStart(a, inA);
    const size_t lineNumber = 1 + static_cast<size_t>(std::count(a.begin(), inA, '\n'));
    return "line " + std::to_string(lineNumber) + ":\n  text:  " + line(a, startA) +
           "\n  crate: " + line(b, lineStart(b, inB));
}

// Text exports reference their text motion layers ("X.usda"), crate exports their crate
// ones ("X.usd"): the one difference between the two root layers.
std::string WithCrateLayerNames(std::string text) {
    const std::string from = ".usda@";
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), ".usd@");
    return text;
}

void ExpectSameText(const std::string& text, const std::string& crate, const std::string& what) {
    EXPECT_FALSE(text.empty()) << what;
    EXPECT_TRUE(text == crate) << what << " differs at " << FirstDifference(text, crate);
}

std::vector<fs::path> MotionLayers(const fs::path& rootLayer) {
    std::vector<fs::path> layers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(rootLayer.parent_path() / "Motions", ec))
        layers.push_back(entry.path());
    std::sort(layers.begin(), layers.end());
    return layers;
}

class CrateExportEquivalenceTest : public test_support::ExportFixture {
  protected:
    enum class Compare { Stage, StageAndEachLayer };

    // Exports `scene` as text with text motion layers, then once per crate extension with
    // crate motion layers, each export in a folder of its own, and compares what USD reads:
    // the composed stage, and on request the root and every motion layer with its twin.
    void ExpectCrateExportsReadAsText(const hostscene::OwnedScene& scene, const std::string& name,
                                      const std::vector<std::string>& crateExtensions,
                                      Compare compare) {
        options.writeUsda = 1;
        const fs::path text = OutputPath("text/" + name + ".usda");
        ASSERT_EQ(Export(scene, text.string()), 0u);
        const std::vector<fs::path> textMotions = MotionLayers(text);
        ASSERT_FALSE(textMotions.empty());
        const std::string textStage = UsdText(text, {"--flatten"});
        const bool eachLayer = compare == Compare::StageAndEachLayer;
        const std::string textRoot = eachLayer ? WithCrateLayerNames(UsdText(text)) : "";

        options.writeUsda = 0;
        for (const std::string& extension : crateExtensions) {
            SCOPED_TRACE(extension);
            const fs::path crate = OutputPath("crate" + extension + "/" + name + extension);
            ASSERT_EQ(Export(scene, crate.string()), 0u);
            const std::vector<fs::path> crateMotions = MotionLayers(crate);
            ASSERT_EQ(crateMotions.size(), textMotions.size());
            for (size_t i = 0; i < textMotions.size(); ++i) {
                EXPECT_EQ(crateMotions[i].stem(), textMotions[i].stem());
                EXPECT_EQ(crateMotions[i].extension(), ".usd");
            }
            ExpectSameText(textStage, UsdText(crate, {"--flatten"}), "the composed stage");
            if (!eachLayer) continue;
            ExpectSameText(textRoot, UsdText(crate), "the root layer");
            // The motion layers are the same crate files whatever the root's extension.
            if (extension != crateExtensions.front()) continue;
            for (size_t i = 0; i < textMotions.size(); ++i) {
                ExpectSameText(UsdText(textMotions[i]), UsdText(crateMotions[i]),
                               "motion layer " + textMotions[i].filename().string());
            }
        }
    }
};

TEST_F(CrateExportEquivalenceTest, SampleSceneInCrateReadsAsItsTextTwin) {
    SKIP_WITHOUT_USD_CHECK();
    ExpectCrateExportsReadAsText(hostscene::BuildSampleScene(), "sample", {".usdc", ".usd"},
                                 Compare::StageAndEachLayer);
}

// The benchmarks' heavy character, cut down so that reading its text stays quick: every
// kind of bulk data (indexed and plain primvars, influences, blend shapes, subsets, joint
// and weight samples, root keys) at a few thousand elements. The composed stage holds the
// motion layer's samples too.
TEST_F(CrateExportEquivalenceTest, ReducedHeavyCharacterInCrateReadsAsItsTextTwin) {
    SKIP_WITHOUT_USD_CHECK();
    bench::HeavyCharacterSize size;
    size.ringPoints = 50;
    size.rings = 100;
    size.joints = 20;
    size.blendShapes = 5;
    size.blendShapePoints = 500;
    bench::HeavyMotionSize motion;
    motion.frames = 200;
    motion.blendShapeTracks = 5;
    const bench::HeavyCharacter character = bench::AddHeavyCharacter(builder, size);
    bench::AddHeavyMotion(builder, character, motion);
    ExpectCrateExportsReadAsText(BuildScene(), "heavy", {".usdc"}, Compare::Stage);
}

}  // namespace
}  // namespace exporter
