/*
 * Builds small host scenes around skeleton-root nodes, runs the layered export and checks the
 * layers it leaves in the output folder. A test fills `builder`, then calls BuildScene and
 * ExportLayered, and reads the files after that, since the text on disk is what is compared. The
 * checks follow the reference from the parent layer to the node's layer in Props and on to the
 * skeleton's layer, and cover motion variants, cleaned names, transforms and nested skeleton
 * roots.
 */
#include "layered/skel_root_stage_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layered_fixture.h"

namespace exporter::layered_test {
namespace {

using hostscene::NodeId;

constexpr uint32_t kFailure = 0x80000000u;

class SkelRootStageWriterTest : public LayeredFixture {
  protected:
    NodeId SkeletonRoot(const char* name) {
        return builder.AddNode(scene, name, HostObjectKind::SkeletonRoot);
    }
    // The node carries the skeleton HeroSkel with one joint and the named motions.
    void AddSkeleton(NodeId node, const std::vector<const char*>& motions) {
        const hostscene::SkeletonId skeleton = builder.AddSkeleton(node, "HeroSkel");
        builder.AddJoint(skeleton, std::nullopt, "Hips");
        for (const char* motion : motions) builder.AddMotion(skeleton, motion);
    }

    // Runs after the base fixture has made `builder`, so the scene root exists before a test body
    // adds its first node.
    NodeId scene = builder.AddRoot("Scene");
};

TEST_F(SkelRootStageWriterTest, NodeBecomesAComponentReferencingItsSkeletonLayer) {
    AddSkeleton(SkeletonRoot("Hero"), {"Walk", "Run"});
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    // Compared as a whole, so added or missing metadata fails here. The reference is relative to
    // the layer's own folder: @Bones/HeroSkel.usda@ seen from Props means
    // Props/Bones/HeroSkel.usda.
    EXPECT_EQ(ReadLayer("Props/Hero.usda"),
              "#usda 1.0\n(\n    defaultPrim = \"Hero\"\n    framesPerSecond = 24\n"
              "    metersPerUnit = 0.01\n    timeCodesPerSecond = 24\n    upAxis = \"Z\"\n)\n\n"
              "def SkelRoot \"Hero\" (\n    prepend apiSchemas = [\"SkelBindingAPI\"]\n"
              "    kind = \"component\"\n)\n{\n"
              "    def \"HeroSkel\" (\n        kind = \"subcomponent\"\n"
              "        prepend references = @Bones/HeroSkel.usda@\n    )\n    {\n    }\n}\n\n");
    EXPECT_TRUE(std::filesystem::exists(File("Props/Hero.Walk.usda")));
    EXPECT_TRUE(std::filesystem::exists(File("Props/Hero.Run.usda")));
    // The parent shows the first motion, and only it.
    const std::string hero = PrimBlock(ReadLayer("scene.usda"), "def \"Hero\"");
    // The newline in the searched text ends the entry right after the asset, so a prim path or a
    // second list item would not match.
    EXPECT_NE(hero.find("prepend references = @Props/Hero.Walk.usda@\n"), std::string::npos)
        << hero;
    EXPECT_EQ(hero.find("Props/Hero.usda"), std::string::npos) << hero;
}

TEST_F(SkelRootStageWriterTest, NodeNamesAreMadeValidInPrimsAndFiles) {
    // A space is not valid in a prim name and becomes an underscore: "Hero 01" gives Hero_01, and
    // the motion suffix is added to that.
    AddSkeleton(SkeletonRoot("Hero 01"), {"Walk"});
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    EXPECT_NE(ReadLayer("Props/Hero_01.usda").find("def SkelRoot \"Hero_01\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(File("Props/Hero_01.Walk.usda")));
}

TEST_F(SkelRootStageWriterTest, NodeWithoutSkeletonMotionsReferencesItsOwnLayer) {
    struct Case {
        const char* what;
        void (*hang)(hostscene::SceneBuilder&, NodeId);
        std::vector<std::string> files;
    };
    const std::vector<std::string> plain = {"Props/Hero.usda", "scene.usda"};
    const Case cases[] = {
        {"nothing attached", [](hostscene::SceneBuilder&, NodeId) {}, plain},
        {"a mesh attached", [](hostscene::SceneBuilder& b, NodeId n) { b.AddMesh(n, "Shell"); },
         plain},
        {"a skeleton without motions",
         [](hostscene::SceneBuilder& b, NodeId n) {
             b.AddJoint(b.AddSkeleton(n, "HeroSkel"), std::nullopt, "Hips");
         },
         {"Props/Bones/HeroSkel.usda", "Props/Hero.usda", "scene.usda"}},
    };
    for (const Case& c : cases) {
        // Files of the previous case would otherwise show up in WrittenFiles.
        std::filesystem::remove_all(OutputFolder());
        // A fresh builder drops the previous case's nodes. The scene id came from the old builder,
        // so it has to be taken anew.
        builder = hostscene::SceneBuilder();
        scene = builder.AddRoot("Scene");
        const NodeId hero = SkeletonRoot("Hero");
        c.hang(builder, hero);
        builder.AddNode(hero, "Child");
        ASSERT_EQ(ExportLayered(BuildScene()), 0u) << c.what;
        const std::string layer = ReadLayer("Props/Hero.usda");
        EXPECT_NE(layer.find("def Xform \"Child\""), std::string::npos) << c.what << layer;
        EXPECT_EQ(layer.find("Shell"), std::string::npos) << c.what << layer;
        EXPECT_NE(ReadLayer("scene.usda").find("prepend references = @Props/Hero.usda@"),
                  std::string::npos)
            << c.what;
        EXPECT_EQ(WrittenFiles(), c.files) << c.what;
    }
}

TEST_F(SkelRootStageWriterTest, LaterMotionIsShownWhenTheFirstVariantCannotBeWritten) {
    AddSkeleton(SkeletonRoot("Hero"), {"Walk", "Run"});
    // A folder with the variant's file name blocks the writing of Walk. The export reports the
    // failure but still writes scene.usda, which falls back to Run.
    std::filesystem::create_directories(File("Props/Hero.Walk.usda"));
    EXPECT_EQ(ExportLayered(BuildScene()), kFailure);
    EXPECT_NE(ReadLayer("scene.usda").find("prepend references = @Props/Hero.Run.usda@"),
              std::string::npos);
}

TEST_F(SkelRootStageWriterTest, SkelRootCarriesNoTransformOfItsNode) {
    const NodeId hero = SkeletonRoot("Hero");
    // Translation, pivot and an animation key could each lead to transform ops, so all three are
    // set. The search for xformOp below also covers xformOpOrder.
    builder.Node(hero).transform.translation[0] = 5.0f;
    builder.Node(hero).pivot = {1.0f, 2.0f, 3.0f};
    HostTransformKey key{};
    key.frame = 12;
    key.transform = hostscene::IdentityTransform();
    builder.Node(hero).animation = {key};
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    EXPECT_EQ(ReadLayer("Props/Hero.usda").find("xformOp"), std::string::npos);
}

TEST_F(SkelRootStageWriterTest, NestedSkeletonRootGetsItsOwnLayerInProps) {
    const NodeId hero = SkeletonRoot("Hero");
    const NodeId sword =
        builder.AddNode(builder.AddNode(hero, "Hand"), "Sword", HostObjectKind::SkeletonRoot);
    builder.AddNode(sword, "Blade");
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    const std::string heroLayer = ReadLayer("Props/Hero.usda");
    const std::string swordPrim = PrimBlock(heroLayer, "def \"Sword\"");
    EXPECT_NE(swordPrim.find("kind = \"subcomponent\""), std::string::npos) << heroLayer;
    // Both layers lie in Props, so the relative path is the bare file name even though Sword is
    // nested below Hero.
    EXPECT_NE(swordPrim.find("prepend references = @Sword.usda@"), std::string::npos) << heroLayer;
    // Blade belongs to Sword's layer; finding it here would mean the subtree was written twice.
    EXPECT_EQ(heroLayer.find("Blade"), std::string::npos) << heroLayer;
    EXPECT_NE(ReadLayer("Props/Sword.usda").find("def Xform \"Blade\""), std::string::npos);
}

}  // namespace
}  // namespace exporter::layered_test
