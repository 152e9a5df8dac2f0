/*
 * Exports a small character as a set of layer files and checks the set from three sides: which
 * files exist, what their text says about each other, and what real USD composes from them. One
 * list of stems and one table of expected lines serve both formats, with the extension put in at
 * check time. A scene test exports into the output folder and then reads the files back, so a test
 * that exports more than once empties the folder first. The later tests cover an export that fails
 * in part, arguments that the entry refuses, and the built-in sample scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/sample_scene.h"
#include "layered/export_layered.h"
#include "layered_fixture.h"
#include "support/usd_check.h"

namespace exporter::layered_test {
namespace {

// The exact status of a failed export. Success is 0, and the tests compare with this value, not
// just with "not 0".
constexpr uint32_t kFailure = 0x80000000u;

// Every layer of the character, without its extension.
const std::vector<std::string> kLayerStems = {
    "Motions/Run",
    "Motions/Walk",
    "Props/Bones/HeroSkel.Run",
    "Props/Bones/HeroSkel.Walk",
    "Props/Bones/HeroSkel",
    "Props/Hero.Run",
    "Props/Hero.Walk",
    "Props/Hero",
    "Props/Meshes/Arm",
    "Props/Meshes/Blade",
    "Props/Meshes/Body",
    "Props/Sword",
    "scene",
};

struct Format {
    uint32_t writeUsda;
    std::string extension;
};
// The text format stands first: tests that search the files as plain text pick it as kFormats[0],
// so the order matters.
const Format kFormats[] = {{1, ".usda"}, {0, ".usd"}};

class LayeredSceneTest : public LayeredFixture {
  protected:
    // The option sets the extension of the layers below the root, while the path sets that of the
    // root itself. Both come from the same Format here, so one export carries a single extension
    // throughout.
    uint32_t Export(const Format& format) {
        options.writeUsda = format.writeUsda;
        return ExportLayered(BuildScene(), "scene" + format.extension);
    }
    // The names are compared with WrittenFiles() as whole lists, so order counts. Sorting has to
    // follow the adding of the extension: "Props/Hero.Run.usda" comes before "Props/Hero.usda"
    // because 'R' is below 'u', while the bare stem "Props/Hero" would sort before
    // "Props/Hero.Run".
    static std::vector<std::string> Files(const std::string& extension) {
        std::vector<std::string> files;
        for (const std::string& stem : kLayerStems) files.push_back(stem + extension);
        std::sort(files.begin(), files.end());
        return files;
    }

    // Constructed on the fixture's builder before a test body runs, so BuildScene() can be called
    // at once.
    LayeredCharacter character{builder};
};

// What each layer of one export says about the others, in USD's text (the written text of
// ".usda" layers, real USD's reading of ".usd" ones): "%e" stands for the extension.
struct LayerText {
    std::string stem;
    std::vector<std::string> lines;
};
// Each line is searched for on its own, so neither the order of the lines nor anything between
// them is checked. Stems must be spelled as in kLayerStems, or the USD test finds no file for
// them.
const std::vector<LayerText> kLayerTexts = {
    {"scene", {"defaultPrim = \"Scene\"", "prepend references = @Props/Hero.Walk%e@"}},
    {"Props/Hero",
     {"defaultPrim = \"Hero\"", "def SkelRoot \"Hero\"", "kind = \"component\"",
      "prepend references = @Bones/HeroSkel%e@", "prepend references = @Meshes/Body%e@",
      "prepend references = @Meshes/Arm%e@", "prepend references = @Sword%e@",
      "kind = \"subcomponent\"", "prepend rel skel:skeleton = </Hero/HeroSkel>"}},
    {"Props/Sword", {"defaultPrim = \"Sword\"", "prepend references = @Meshes/Blade%e@"}},
    {"Props/Bones/HeroSkel",
     {"defaultPrim = \"HeroSkel\"", "def Skeleton \"HeroSkel\"",
      "uniform token[] joints = [\"Hips\", \"Hips/Spine\", \"Hips/Spine/Head\"]"}},
    {"Props/Bones/HeroSkel.Walk",
     {"defaultPrim = \"HeroSkel\"", "@HeroSkel%e@,", "@../../Motions/Walk%e@"}},
    {"Props/Hero.Walk",
     {"defaultPrim = \"Hero\"", "prepend references = @Hero%e@",
      "prepend references = @Bones/HeroSkel.Walk%e@"}},
    {"Props/Meshes/Body", {"defaultPrim = \"Body\"", "kind = \"component\""}},
    {"Motions/Walk", {"defaultPrim = \"HeroSkel\""}},
};

// Works on its own copy of the line: "@Bones/HeroSkel%e@" with ".usda" becomes
// "@Bones/HeroSkel.usda@". A line without the mark comes back as it was.
std::string WithExtension(std::string line, const std::string& extension) {
    // The search resumes where the extension was just put in, so the extension itself must not
    // contain "%e" or the loop would not end.
    for (size_t at = line.find("%e"); at != std::string::npos; at = line.find("%e", at)) {
        line.replace(at, 2, extension);
    }
    return line;
}

void ExpectLayerText(const LayerText& expected, const std::string& text,
                     const std::string& extension) {
    // EXPECT rather than ASSERT lets one run report every missing line of the layer.
    for (const std::string& line : expected.lines) {
        EXPECT_NE(text.find(WithExtension(line, extension)), std::string::npos)
            << expected.stem << extension << " lacks " << WithExtension(line, extension) << "\n"
            << text;
    }
}

TEST_F(LayeredSceneTest, WritesExactlyTheLayersOfTheCharacterInBothFormats) {
    for (const Format& format : kFormats) {
        // Without this, the ".usda" files of the first round would still be there and show up in
        // the list of the second.
        std::filesystem::remove_all(OutputFolder());
        EXPECT_EQ(Export(format), 0u) << format.extension;
        // Whole lists are compared, so a layer too many fails the test as much as a missing one.
        EXPECT_EQ(WrittenFiles(), Files(format.extension));
    }
}

TEST_F(LayeredSceneTest, TextLayersReferenceEachOtherAsTheComponentNeeds) {
    ASSERT_EQ(Export(kFormats[0]), 0u);
    for (const LayerText& layer : kLayerTexts) {
        ExpectLayerText(layer, ReadLayer(layer.stem + ".usda"), ".usda");
    }
}

// Real USD reads every layer without a warning, and the composed root layer shows the
// skeleton with its joints, the skinned meshes bound to it and the first motion driving it.
TEST_F(LayeredSceneTest, RealUsdReadsEveryLayerAndComposesTheAnimatedCharacter) {
    SKIP_WITHOUT_USD_CHECK();
    for (const Format& format : kFormats) {
        std::filesystem::remove_all(OutputFolder());
        ASSERT_EQ(Export(format), 0u);
        for (const std::string& file : Files(format.extension)) {
            // The root layer is read after this loop, with its references flattened. Its entry in
            // kLayerTexts is therefore checked by the text test only.
            if (file == "scene" + format.extension) continue;
            const test_support::UsdCheckResult read =
                test_support::RunUsdCheck(File(file), {"--strict"});
            EXPECT_EQ(read.status, 0) << file << "\n" << read.errors;
            // Layers without an entry in the table, such as "Motions/Run", only have to be read
            // with status 0.
            for (const LayerText& layer : kLayerTexts) {
                if (layer.stem + format.extension == file) {
                    ExpectLayerText(layer, read.output, format.extension);
                }
            }
        }
        const test_support::UsdCheckResult composed =
            test_support::RunUsdCheck(File("scene" + format.extension), {"--strict", "--flatten"});
        ASSERT_EQ(composed.status, 0) << composed.errors;
        const std::string& stage = composed.output;
        // Narrowing the text to one prim keeps a match elsewhere in the stage from passing the
        // checks below.
        const std::string skeleton = PrimBlock(stage, "def Skeleton \"HeroSkel\"");
        EXPECT_NE(skeleton.find(
                      "uniform token[] joints = [\"Hips\", \"Hips/Spine\", \"Hips/Spine/Head\"]"),
                  std::string::npos)
            << stage;
        EXPECT_NE(skeleton.find("rel skel:animationSource = </Scene/Hero/HeroSkel/Animation>"),
                  std::string::npos)
            << skeleton;
        // Searched within the skeleton's block and not the whole stage, which also shows that the
        // animation is a child of the skeleton.
        const std::string animation = PrimBlock(skeleton, "def SkelAnimation \"Animation\"");
        // Walk, the first motion, has its second pose at frame 10; Run's is at 20.
        EXPECT_NE(animation.find("10: ["), std::string::npos) << animation;
        // A sample at 20 would mean that the second motion had come through as well.
        EXPECT_EQ(animation.find("20: ["), std::string::npos) << animation;
        for (const char* mesh : {"def Mesh \"Body\"", "def Mesh \"Arm\""}) {
            const std::string block = PrimBlock(stage, mesh);
            // Composition moves the target: the hero layer says </Hero/HeroSkel>, and below the
            // root layer's "Scene" the same target reads </Scene/Hero/HeroSkel>.
            EXPECT_NE(block.find("rel skel:skeleton = </Scene/Hero/HeroSkel>"), std::string::npos)
                << mesh << "\n"
                << stage;
            EXPECT_NE(block.find("primvars:skel:jointIndices"), std::string::npos) << block;
        }
    }
}

TEST_F(LayeredSceneTest, LayerThatCannotBeWrittenFailsTheExportAfterEverythingElse) {
    // A folder where the body's mesh layer should go: the file system refuses the file.
    std::filesystem::create_directories(File("Props/Meshes/Body.usda"));
    // One failed layer makes the status of the whole export a failure, but the checks below still
    // find the other layers.
    EXPECT_EQ(Export(kFormats[0]), kFailure);
    const std::string root = ReadLayer("scene.usda");
    EXPECT_NE(root.find("prepend references = @Props/Hero.Walk.usda@"), std::string::npos) << root;
    EXPECT_NE(root.find("customLayerData"), std::string::npos) << root;
    // The hero layer still references its other mesh, so the failed layer has not cut its list
    // short.
    EXPECT_NE(ReadLayer("Props/Hero.usda").find("@Meshes/Arm.usda@"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(File("Props/Sword.usda")));
}

TEST_F(LayeredSceneTest, EntryRefusesWhatItCannotWriteLocally) {
    // The cases below hold raw pointers into this scene and into the two path strings, so all
    // three are locals that outlive the loop.
    const hostscene::OwnedScene scene = BuildScene();
    const std::string local = OutputPath("scene.usda");
    const std::string text = OutputPath("scene.txt");
    struct Case {
        const char* what;
        const char* path;
        const HostScene* scene;
        const HostExportOptions* options;
    };
    // Each case spoils one argument and keeps the others usable, so a refusal can only come from
    // the one named in `what`.
    const Case cases[] = {
        {"an Omniverse URL", "omniverse://host/Projects/scene.usda", scene.Scene(), &options},
        {"an omni URL", "omni://host/scene.usd", scene.Scene(), &options},
        {"no layer extension", text.c_str(), scene.Scene(), &options},
        {"no path", nullptr, scene.Scene(), &options},
        {"no scene", local.c_str(), nullptr, &options},
        {"no options", local.c_str(), scene.Scene(), nullptr},
    };
    for (const Case& c : cases) {
        // The qualified name picks the three-argument entry, not the helper of the same name that
        // other tests call with a scene and a file name.
        EXPECT_EQ(exporter::ExportLayered(c.path, c.scene, c.options), kFailure) << c.what;
    }
    // A refusal has to come before the first file is created: not even a partial set may be left
    // behind.
    EXPECT_TRUE(WrittenFiles().empty());
}

}  // namespace
}  // namespace exporter::layered_test

namespace exporter::layered_test {
namespace {

// The built-in sample, as the README's main command writes it in the layered form: the
// character is a component whose skeleton the first motion drives and whose mesh is skinned
// and shaped by it.
TEST_F(LayeredFixture, TheSampleComposesIntoAnAnimatedSkinnedCharacter) {
    SKIP_WITHOUT_USD_CHECK();
    ASSERT_EQ(ExportLayered(hostscene::BuildSampleScene(), "sample.usda"), 0u);
    const test_support::UsdCheckResult composed =
        test_support::RunUsdCheck(File("sample.usda"), {"--strict", "--flatten"});
    ASSERT_EQ(composed.status, 0) << composed.errors;
    const std::string skeleton = PrimBlock(composed.output, "def Skeleton \"HeroSkeleton\"");
    // The closing bracket in the searched text makes the head the last joint of the list.
    EXPECT_NE(skeleton.find("\"Hips/Spine/Chest/Neck/Head\"]"), std::string::npos) << skeleton;
    EXPECT_NE(skeleton.find("rel skel:animationSource = </Root/Hero/HeroSkeleton/Animation>"),
              std::string::npos)
        << skeleton;
    const std::string animation = PrimBlock(skeleton, "def SkelAnimation \"Animation\"");
    EXPECT_NE(animation.find("rotations.timeSamples"), std::string::npos) << animation;
    EXPECT_NE(animation.find("blendShapeWeights.timeSamples"), std::string::npos) << animation;
    const std::string mesh = PrimBlock(composed.output, "def Mesh \"BodyMesh\"");
    EXPECT_NE(mesh.find("rel skel:skeleton = </Root/Hero/HeroSkeleton>"), std::string::npos)
        << mesh;
    EXPECT_NE(mesh.find("primvars:skel:jointIndices"), std::string::npos);
    const std::string targetsPrefix = "uniform token[] skel:blendShapes = [";
    const size_t tokens = mesh.find(targetsPrefix);
    // The search position must be valid before it is used: the arithmetic below would turn "not
    // found" into a meaningless offset.
    ASSERT_NE(tokens, std::string::npos) << mesh;
    // The mesh's targets are named as the animation's weight tracks name them.
    const size_t start = tokens + targetsPrefix.size();
    // Takes the text between the brackets. For `skel:blendShapes = ["A", "B"]` it yields `"A",
    // "B"`, and the animation must then hold `blendShapes = ["A", "B"]`: the same names in the
    // same order.
    const std::string names = mesh.substr(start, mesh.find(']', start) - start);
    EXPECT_NE(animation.find("uniform token[] blendShapes = [" + names + "]"), std::string::npos)
        << names << "\n"
        << animation;
}

}  // namespace
}  // namespace exporter::layered_test
