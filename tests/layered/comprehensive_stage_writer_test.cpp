/*
 * Checks the layered export by reading back the text layers it leaves on disk: how nodes, meshes,
 * lights, cameras and nested skeleton roots turn into prims, references and files. Apart from the
 * last two tests, each one adds to the scene the fixture has begun, exports it once and searches
 * the written layers or the list of files. The depth test starts from a fresh builder for each
 * export, and the last one skips the export and drives the walker directly on a proxy of a root
 * writer.
 */
#include "layered/comprehensive_stage_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layered_fixture.h"
#include "writer/host_tree_check.h"

namespace exporter::layered_test {
namespace {

using hostscene::MeshModel;
using hostscene::NodeId;
using hostscene::SkeletonId;

constexpr uint32_t kFailure = 0x80000000u;

// Scene → Hero, a skeleton root carrying HeroSkel (one joint); children go below Hero.
class ComprehensiveStageWriterTest : public LayeredFixture {
  protected:
    // Returns the builder's own model, so a test can go on to set the skeleton or the materials
    // before the scene is built.
    MeshModel& AddMesh(NodeId parent, const char* node, const char* mesh) {
        MeshModel& model = builder.Mesh(builder.AddMesh(builder.AddNode(parent, node), mesh));
        model.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        model.faceVertexIndices = {0, 1, 2};
        return model;
    }
    std::string HeroLayer() const { return ReadLayer("Props/Hero.usda"); }

    // Members are initialised in declaration order and each of these uses ids made above it, so
    // the order has to stay as it is.
    NodeId scene = builder.AddRoot("Scene");
    NodeId hero = builder.AddNode(scene, "Hero", HostObjectKind::SkeletonRoot);
    SkeletonId skeleton = builder.AddSkeleton(hero, "HeroSkel");
    NodeId hips = builder.AddJoint(skeleton, std::nullopt, "Hips");
};

TEST_F(ComprehensiveStageWriterTest, MeshesOfTheComponentAreReferencedAndBoundToItsSkeleton) {
    AddMesh(hero, "Arm", "Arm").skeleton = skeleton;
    // A skeleton of another layer cannot be targeted from this one.
    const NodeId other = builder.AddNode(scene, "Other", HostObjectKind::SkeletonRoot);
    const SkeletonId foreign = builder.AddSkeleton(other, "OtherSkel");
    builder.AddJoint(foreign, std::nullopt, "Root");
    AddMesh(hero, "Prop", "Prop").skeleton = foreign;
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);

    // The whole block is compared, so a change in indent or in the order of metadata and
    // properties fails here. The binding targets /Hero/HeroSkel, not /Scene/Hero/HeroSkel, because
    // the path is one inside Hero's own layer.
    const std::string arm = PrimBlock(HeroLayer(), "def \"Arm\" (");
    EXPECT_EQ(arm,
              "        def \"Arm\" (\n"
              "            prepend apiSchemas = [\"SkelBindingAPI\"]\n"
              "            kind = \"subcomponent\"\n"
              "            prepend references = @Meshes/Arm.usda@\n"
              "        )\n        {\n"
              "            uniform token primvars:skel:skinningMethod = \"classicLinear\"\n"
              "            prepend rel skel:skeleton = </Hero/HeroSkel>\n"
              "        }\n");
    const std::string prop = PrimBlock(HeroLayer(), "def \"Prop\" (");
    EXPECT_NE(prop.find("@Meshes/Prop.usda@"), std::string::npos) << prop;
    // The reference stays and only the binding is dropped; this one search covers both the
    // skinning method and the skeleton relationship.
    EXPECT_EQ(prop.find("skel:"), std::string::npos) << prop;
}

TEST_F(ComprehensiveStageWriterTest, SiblingsOfOneNameGetPrimsAndMeshLayersOfTheirOwn) {
    AddMesh(hero, "Arm", "Arm");
    AddMesh(hero, "Arm", "Arm");
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    const std::string layer = HeroLayer();
    // The closing quote in the opening text matters: without it, "Arm" would match "Arm_0" as
    // well.
    EXPECT_NE(PrimBlock(layer, "def Xform \"Arm\"").find("@Meshes/Arm.usda@"), std::string::npos)
        << layer;
    EXPECT_NE(PrimBlock(layer, "def Xform \"Arm_0\"").find("@Meshes/Arm_0.usda@"),
              std::string::npos)
        << layer;
    // The reference is only text in the layer, so the file it points to is checked separately.
    EXPECT_TRUE(std::filesystem::exists(File("Props/Meshes/Arm_0.usda")));
}

TEST_F(ComprehensiveStageWriterTest, LightsTakeTheirNodesPlaceAndKeepItsNameTaken) {
    const NodeId lamp = builder.AddNode(hero, "Lamp");
    builder.AddLight(lamp, "Lamp");
    builder.AddNode(lamp, "Shade");
    builder.AddNode(hero, "Lamp");
    const NodeId sky = builder.AddNode(hero, "Sky");
    builder.AddDomeLight(sky, "Sky");
    builder.AddNode(sky, "Stars");
    // Named like the prim the dome light writer names itself.
    builder.AddNode(hero, "DomeLight");
    builder.AddCamera(builder.AddNode(hero, "Eye"), "EyeCam");
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    const std::string layer = HeroLayer();

    // Shade is looked for inside the light's own block: the light prim stands in for the node, and
    // the node's children go below it.
    const std::string light = PrimBlock(layer, "def SphereLight \"Lamp_0\"");
    EXPECT_NE(light.find("def Xform \"Shade\""), std::string::npos) << layer;
    // The node keeps "Lamp" and its light took "Lamp_0".
    EXPECT_NE(layer.find("def Xform \"Lamp_1\""), std::string::npos) << layer;
    // The dome light replaces its node too, so Sky leaves no Xform and Stars moves below the dome
    // light prim.
    EXPECT_EQ(layer.find("Xform \"Sky\""), std::string::npos) << layer;
    const std::string dome = PrimBlock(layer, "def DomeLight \"DomeLight\"");
    EXPECT_NE(dome.find("def Xform \"Stars\""), std::string::npos) << layer;
    // The dome light came earlier among Hero's children and already holds the name, so the plain
    // node takes the suffix.
    EXPECT_NE(layer.find("def Xform \"DomeLight_0\""), std::string::npos) << layer;
    // A camera does not replace its node: Eye stays an Xform and the camera prim goes below it.
    EXPECT_NE(PrimBlock(layer, "def Xform \"Eye\"").find("def Camera \"EyeCam\""),
              std::string::npos)
        << layer;
}

TEST_F(ComprehensiveStageWriterTest, NamelessNodeWritesNothingOfItsSubtree) {
    const NodeId nameless = builder.AddNode(hero, nullptr);
    builder.AddNode(nameless, "Named");
    builder.AddNode(nameless, "Lost", HostObjectKind::SkeletonRoot);
    AddMesh(nameless, "Holder", "Lost");
    // A nameless node is no error: the export still succeeds and just leaves the subtree out.
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    EXPECT_EQ(HeroLayer().find("Named"), std::string::npos);
    // The nested component and the mesh are both called Lost, so one search of the file names
    // covers a layer written for either.
    for (const std::string& file : WrittenFiles()) {
        EXPECT_EQ(file.find("Lost"), std::string::npos) << file;
    }
}

TEST_F(ComprehensiveStageWriterTest, NodeTransformsReplaceOpsAndAnimationRaisesTheEndFrame) {
    const NodeId moving = builder.AddNode(hero, "Moving");
    builder.Node(moving).transform.translation[0] = 3.0f;
    // The largest frame stands in the middle, so taking the first or the last key as the end would
    // give 4 or 7 instead of 40.
    for (const uint32_t frame : {4u, 40u, 7u}) {
        HostTransformKey key{};
        key.frame = frame;
        key.transform = hostscene::IdentityTransform();
        builder.Node(moving).animation.push_back(key);
    }
    builder.AddNode(hero, "Still");
    // Lower than the largest key, so an end of 40 can only come from the animation.
    builder.Scene().endFrame = 30;
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    const std::string moved = PrimBlock(HeroLayer(), "def Xform \"Moving\"");
    EXPECT_NE(moved.find("double3 xformOp:translate = (3, 0, 0)"), std::string::npos) << moved;
    // The keys hold identity transforms, so the sample at 40 is the origin while the static
    // translation of 3 remains the default value.
    EXPECT_NE(moved.find("40: (0, 0, 0)"), std::string::npos) << moved;
    EXPECT_NE(ReadLayer("scene.usda").find("endTimeCode = 40"), std::string::npos);
}

TEST_F(ComprehensiveStageWriterTest, LayeredMeshesBindNoMaterial) {
    builder.AddMaterial("Skin", HostMaterialKind::Skin);
    MeshModel& mesh = AddMesh(hero, "Body", "Body");
    // Index 0 is the Skin material added above, so the mesh does have a material that could be
    // bound.
    mesh.materialIndices = {0};
    ASSERT_EQ(ExportLayered(BuildScene()), 0u);
    EXPECT_NE(ReadLayer("scene.usda").find("def Material \"Skin\""), std::string::npos);
    for (const std::string& file : WrittenFiles()) {
        EXPECT_EQ(ReadLayer(file).find("material:binding"), std::string::npos) << file;
    }
}

TEST_F(ComprehensiveStageWriterTest, NestedComponentsGoAsDeepAsATextLayerTakes) {
    // Every level a component of its own: one open layer and one nested writer per level.
    for (const size_t depth : {kMaxTextLayerTreeDepth, kMaxTextLayerTreeDepth + 1}) {
        // Both the folder and the builder start afresh, so neither run sees the files or nodes of
        // the other, nor those of the fixture.
        std::filesystem::remove_all(OutputFolder());
        builder = hostscene::SceneBuilder();
        NodeId chain = builder.AddRoot("Scene");
        // Scene counts as the first level, so the loop adds depth - 1 nodes.
        for (size_t level = 1; level < depth; ++level) {
            chain = builder.AddNode(chain, "Part", HostObjectKind::SkeletonRoot);
        }
        const uint32_t status = ExportLayered(BuildScene());
        if (depth == kMaxTextLayerTreeDepth) {
            EXPECT_EQ(status, 0u);
            // The parts share one name and take suffixes: Part, Part_0, Part_1 and so on. With a
            // depth of 5 there are four parts and the deepest is Part_2, which is depth - 3.
            EXPECT_TRUE(
                std::filesystem::exists(File("Props/Part_" + std::to_string(depth - 3) + ".usda")));
        } else {
            EXPECT_EQ(status, kFailure);
        }
    }
}

TEST_F(ComprehensiveStageWriterTest, WriteReturnsTheParentItWasGiven) {
    const auto root = RootWriter();
    const hostscene::OwnedScene built = BuildScene();
    ComprehensiveStageWriter walker(root->CreateProxy());
    EXPECT_EQ(walker.Write(nullptr, SdfPath("/Scene")), SdfPath("/Scene"));
    EXPECT_EQ(walker.Write(built.Node(scene), SdfPath()), SdfPath());
    // The one file is the root stage's own. The node passed with an empty path has the component
    // Hero below it, yet no layer was written for that.
    EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"scene.usda"});
}

}  // namespace
}  // namespace exporter::layered_test
