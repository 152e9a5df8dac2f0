/*
 * Writes one skeleton into a sub-layer below a root writer and checks two results: the text of the
 * layer, and the tables left in the root writer's context for joints and motions. Those tables are
 * keyed by the addresses of host records, so the built scene has to stay alive while they are
 * looked up. Joints and motions go into `builder` before BuildScene; writing the skeleton then
 * fills the context of `root`, which the checks read.
 */
#include "layered/skel_stage_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skeleton.h"
#include "layered/sub_layer_files.h"
#include "layered/sub_stage_writer.h"
#include "layered_fixture.h"

namespace exporter::layered_test {
namespace {

using hostscene::NodeId;
using hostscene::SkeletonId;

class SkelStageWriterTest : public LayeredFixture {
  protected:
    // Writes the skeleton into its sub-layer below the root writer, as the skeleton-root
    // writer does.
    void WriteSkeleton(const hostscene::OwnedScene& scene) {
        // Kept in a member because the checks read its context after the sub-stage writer below is
        // gone.
        root = RootWriter();
        SubStageWriter<SkelStageWriter, 1> writer(root.get());
        WriteSubLayer(root->CreateProxy(), writer, scene.Skeleton(skeleton),
                      kSkeletonLayerFormat.For(options));
    }
    std::vector<std::string> JointTokens(const HostSkeleton* record) const {
        std::vector<std::string> names;
        // `at` throws for a skeleton without an entry, so a missing entry fails the test.
        for (const TfToken& token : root->context.skeletonJointTokens.at(record)) {
            names.push_back(token.GetString());
        }
        return names;
    }

    // Members are initialised in the order of declaration: the skeleton needs `hero`, which needs
    // the fixture's `builder`.
    NodeId hero = builder.AddNode(builder.AddRoot("Scene"), "Hero", HostObjectKind::SkeletonRoot);
    SkeletonId skeleton = builder.AddSkeleton(hero, "Hero Skel");
    std::unique_ptr<StageWriter> root;
};

TEST_F(SkelStageWriterTest, JointsAreUsdSkelPathsOfTheNamedJointsInWalkOrder) {
    const NodeId top = builder.AddJoint(skeleton, std::nullopt, "Root");
    // A joint without a name is left out together with its child: C has a name but no path in the
    // result.
    const NodeId lost = builder.AddJoint(skeleton, top, nullptr);
    builder.AddJoint(skeleton, lost, "C");
    const NodeId b = builder.AddJoint(skeleton, top, "hip L");
    const NodeId d = builder.AddJoint(skeleton, b, "2nd");
    const hostscene::OwnedScene scene = BuildScene();
    WriteSkeleton(scene);

    const HostSkeleton* record = scene.Skeleton(skeleton);
    // Characters not valid in a prim name become underscores, one for one: the space in "hip L"
    // and the leading digit in "2nd", giving Root/hip_L/_nd.
    const std::vector<std::string> paths = {"Root", "Root/hip_L", "Root/hip_L/_nd"};
    EXPECT_EQ(JointTokens(record), paths);
    // Same order as the tokens, so index 1 is both Root/hip_L and node `b`.
    EXPECT_EQ(root->context.skeletonJointOrder.at(record),
              (std::vector<const HostNode*>{scene.Node(top), scene.Node(b), scene.Node(d)}));
    const std::string layer = ReadLayer("Props/Bones/Hero_Skel.usda");
    EXPECT_NE(layer.find("def Skeleton \"Hero_Skel\""), std::string::npos) << layer;
    EXPECT_NE(layer.find("defaultPrim = \"Hero_Skel\""), std::string::npos) << layer;
    EXPECT_NE(layer.find("uniform token[] joints = [\"Root\", \"Root/hip_L\", \"Root/hip_L/_nd\"]"),
              std::string::npos)
        << layer;
    EXPECT_NE(layer.find("uniform token purpose = \"guide\""), std::string::npos) << layer;
}

TEST_F(SkelStageWriterTest, SkeletonWithoutRootJointWritesNoPrimAndNoEntries) {
    builder.AddMotion(skeleton, "Walk");
    const hostscene::OwnedScene scene = BuildScene();
    WriteSkeleton(scene);
    const HostSkeleton* record = scene.Skeleton(skeleton);
    EXPECT_EQ(root->context.skeletonJointTokens.count(record), 0u);
    EXPECT_EQ(root->context.motionSkeletons.count(&record->motions[0]), 0u);
    const std::string layer = ReadLayer("Props/Bones/Hero_Skel.usda");
    // "def" also matches the start of defaultPrim, so nothing in this layer may contain these
    // three letters.
    EXPECT_EQ(layer.find("def"), std::string::npos) << layer;
    EXPECT_EQ(layer.find("defaultPrim"), std::string::npos) << layer;
}

TEST_F(SkelStageWriterTest, EveryMotionIsHandedOnWithItsSkeletonRecorded) {
    builder.AddJoint(skeleton, std::nullopt, "Root");
    builder.AddMotion(skeleton, "Walk");
    builder.AddMotion(skeleton, "Run");
    const hostscene::OwnedScene scene = BuildScene();
    WriteSkeleton(scene);
    const HostSkeleton* record = scene.Skeleton(skeleton);
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(root->context.motionSkeletons.at(&record->motions[i]), record);
        EXPECT_EQ(root->context.motionLayerPaths.count(&record->motions[i]), 1u);
    }
    // The motion's file lies beside the skeleton's and adds the motion name to its stem: Hero_Skel
    // and Run give Hero_Skel.Run.usda.
    EXPECT_EQ(root->context.motionLayerPaths.at(&record->motions[1]),
              File("Props/Bones/Hero_Skel.Run.usda"));
}

TEST_F(SkelStageWriterTest, WritingASkeletonAgainRefillsItsJoints) {
    builder.AddJoint(skeleton, builder.AddJoint(skeleton, std::nullopt, "Root"), "Spine");
    const hostscene::OwnedScene scene = BuildScene();
    root = RootWriter();
    const HostSkeleton* record = scene.Skeleton(skeleton);
    // Both writers share the root's context. Appending on the second pass instead of refilling
    // would leave four joints rather than two.
    for (const char* layer : {"Props/Bones/First.usda", "Props/Bones/Second.usda"}) {
        SubStageWriter<SkelStageWriter, 1> writer(root.get());
        ASSERT_EQ(writer.CreateStage(File(layer)), 0);
        writer.Write(record);
    }
    EXPECT_EQ(JointTokens(record), (std::vector<std::string>{"Root", "Root/Spine"}));
    EXPECT_EQ(root->context.skeletonJointOrder.at(record).size(), 2u);
}

}  // namespace
}  // namespace exporter::layered_test
