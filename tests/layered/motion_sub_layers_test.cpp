/*
 * Exports a skeleton with some motions and checks the layers made for each one: the motion itself,
 * a combination that joins it to the skeleton, and a variant of the hero layer that places the
 * combination. A test adds its motions first, then builds and exports the scene and looks at the
 * file list, the text of the layers or both. The later tests cover names that need cleaning, names
 * that clash and a combination file that cannot be created.
 */
#include "layered/motion_sub_layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layered_fixture.h"
#include "writer/status.h"

namespace exporter::layered_test {
namespace {

using hostscene::NodeId;
using hostscene::SkeletonId;

constexpr uint32_t kFailure = 0x80000000u;

// Hero (skeleton root) carrying the skeleton HeroSkel with one joint and the given motions.
class MotionSubLayersTest : public LayeredFixture {
  protected:
    void AddMotions(const std::vector<const char*>& names) {
        // A null entry adds a motion without a name. The order matters: the root layer shows the
        // first motion whose layers could be written.
        for (const char* name : names) builder.AddMotion(skeleton, name);
    }

    // Each of these members uses the one before it, so their order of declaration has to stay.
    NodeId hero = builder.AddNode(builder.AddRoot("Scene"), "Hero", HostObjectKind::SkeletonRoot);
    SkeletonId skeleton = builder.AddSkeleton(hero, "HeroSkel");
    NodeId hips = builder.AddJoint(skeleton, std::nullopt, "Hips");
};

TEST_F(MotionSubLayersTest, EachMotionGetsItsSubLayerCombinationAndVariantLayers) {
    struct Case {
        uint32_t writeUsda;
        std::vector<std::string> files;
    };
    // The root file is "scene.usda" in both cases, because the option changes only the extension
    // of the layers below it.
    const Case cases[] = {
        {1,
         {"Motions/Walk.usda", "Props/Bones/HeroSkel.Walk.usda", "Props/Bones/HeroSkel.usda",
          "Props/Hero.Walk.usda", "Props/Hero.usda", "scene.usda"}},
        {0,
         {"Motions/Walk.usd", "Props/Bones/HeroSkel.Walk.usd", "Props/Bones/HeroSkel.usd",
          "Props/Hero.Walk.usd", "Props/Hero.usd", "scene.usda"}},
    };
    AddMotions({"Walk"});
    // Built once and exported twice, so the second export works on records that the first has
    // already gone through.
    const hostscene::OwnedScene scene = BuildScene();
    for (const Case& c : cases) {
        std::filesystem::remove_all(OutputFolder());
        options.writeUsda = c.writeUsda;
        EXPECT_EQ(ExportLayered(scene), 0u);
        EXPECT_EQ(WrittenFiles(), c.files);
    }
}

TEST_F(MotionSubLayersTest, CombinationJoinsSkeletonThenMotionAndVariantPlacesIt) {
    AddMotions({"Walk"});
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    // In USD an earlier sub-layer is stronger, so the skeleton's values win over the motion's. The
    // motion's path is relative to the combination in "Props/Bones", hence the two steps up.
    const std::string combination = ReadLayer("Props/Bones/HeroSkel.Walk.usda");
    // The default prim is found through the skeleton sub-layer, which was still open.
    EXPECT_EQ(combination,
              "#usda 1.0\n(\n    defaultPrim = \"HeroSkel\"\n    subLayers = [\n"
              "        @HeroSkel.usda@,\n        @../../Motions/Walk.usda@\n    ]\n"
              "    upAxis = \"Z\"\n)\n\n");
    // The prims are written without a type, which comes from the referenced layer. Reference paths
    // are relative to "Props".
    EXPECT_EQ(
        ReadLayer("Props/Hero.Walk.usda"),
        "#usda 1.0\n(\n    defaultPrim = \"Hero\"\n    upAxis = \"Z\"\n)\n\n"
        "def \"Hero\" (\n    prepend references = @Hero.usda@\n)\n{\n"
        "    def \"HeroSkel\" (\n"
        "        prepend references = @Bones/HeroSkel.Walk.usda@\n    )\n    {\n    }\n}\n\n");
}

TEST_F(MotionSubLayersTest, MotionNamesAreMadeValidAndNamelessMotionsAreUnderscore) {
    // The space in "Run Fast" becomes an underscore, and the same cleaned name is used in all
    // three layers of the motion.
    AddMotions({"Run Fast", nullptr});
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    EXPECT_EQ(
        WrittenFiles(),
        (std::vector<std::string>{
            "Motions/Run_Fast.usda", "Motions/_.usda", "Props/Bones/HeroSkel.Run_Fast.usda",
            "Props/Bones/HeroSkel._.usda", "Props/Bones/HeroSkel.usda", "Props/Hero.Run_Fast.usda",
            "Props/Hero._.usda", "Props/Hero.usda", "scene.usda"}));
}

TEST_F(MotionSubLayersTest, MotionsOfOneNameKeepLayersOfTheirOwn) {
    // The names differ only in case, which a file system may not tell apart, so the second motion
    // gets a suffix. In the sorted list "walk_0" follows "usda", since 'w' is above 'u'.
    AddMotions({"Walk", "walk"});
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{
                                  "Motions/Walk.usda", "Motions/walk_0.usda",
                                  "Props/Bones/HeroSkel.Walk.usda", "Props/Bones/HeroSkel.usda",
                                  "Props/Bones/HeroSkel.walk_0.usda", "Props/Hero.Walk.usda",
                                  "Props/Hero.usda", "Props/Hero.walk_0.usda", "scene.usda"}));
    // The suffix has to carry through the whole chain: the variant references the suffixed
    // combination, which in turn names the suffixed motion.
    EXPECT_NE(ReadLayer("Props/Bones/HeroSkel.walk_0.usda").find("@../../Motions/walk_0.usda@"),
              std::string::npos);
    EXPECT_NE(ReadLayer("Props/Hero.walk_0.usda").find("@Bones/HeroSkel.walk_0.usda@"),
              std::string::npos);
}

TEST_F(MotionSubLayersTest, CombinationThatCannotBeCreatedLeavesTheMotionWithoutVariant) {
    AddMotions({"Walk", "Run"});
    // A folder where the combination file should go: the file system refuses it.
    std::filesystem::create_directories(File("Props/Bones/HeroSkel.Walk.usda"));
    EXPECT_EQ(ExportLayered(BuildScene()), kFailure);
    // Everything else is written, and the node shows the motion that has its layers.
    EXPECT_FALSE(std::filesystem::exists(File("Props/Hero.Walk.usda")));
    EXPECT_TRUE(std::filesystem::exists(File("Props/Hero.Run.usda")));
    EXPECT_NE(ReadLayer("scene.usda").find("prepend references = @Props/Hero.Run.usda@"),
              std::string::npos);
}

}  // namespace
}  // namespace exporter::layered_test
