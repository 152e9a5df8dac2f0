/*
 * Exports small in-memory host scenes to tree.usda and inspects the resulting stage to pin how a
 * node tree becomes prims. Tests of a single scene add nodes below the fixture's ready-made root
 * and then call Write, which runs WriteStage, checks the status and returns the writer whose stage
 * the lookup helpers query by path. Table tests build each row with a SceneBuilder of their own,
 * so names from one row cannot collide with those of the next. The last tests hand in malformed or
 * overly deep trees and expect a failure status and no root prim.
 */
#include "writer/node_tree_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/export_fixture.h"
#include "usd/usdGeom/xformable.h"
#include "writer/host_tree_check.h"
#include "writer/status.h"

namespace exporter {
namespace {

using hostscene::NodeId;

class NodeTreeTest : public test_support::ExportFixture {
  protected:
    // The status check is not fatal, so the writer comes back even when the status is wrong. The
    // refusal tests rely on getting a writer after a failed export, since they look into its
    // stage.
    std::unique_ptr<StageWriter> Write(const hostscene::OwnedScene& scene,
                                       int32_t expected = kStatusSuccess) {
        int32_t status = -1;
        auto writer = WriteStage(scene, OutputPath("tree.usda"), &status);
        EXPECT_EQ(status, expected);
        return writer;
    }
    std::unique_ptr<StageWriter> Write() { return Write(BuildScene()); }

    static std::string TypeAt(const StageWriter& writer, const std::string& path) {
        const UsdPrim prim = writer.stage->GetPrimAtPath(SdfPath(path));
        return prim.IsValid() ? prim.GetTypeName().GetString() : "<none>";
    }
    // Names keep the order in which the stage lists the children, so comparing the result with a
    // vector checks sibling order as well as names.
    static std::vector<std::string> Children(const StageWriter& writer, const std::string& path) {
        std::vector<std::string> names;
        for (const UsdPrim& child : writer.stage->GetPrimAtPath(SdfPath(path)).GetChildren()) {
            names.push_back(child.GetName().GetString());
        }
        return names;
    }
    // Lists the ops in the order they apply. An empty list means the prim carries no transform of
    // its own, which is how the skeleton root tests tell the outer prim from the inner one.
    static std::vector<std::string> Ops(const StageWriter& writer, const std::string& path) {
        std::vector<std::string> names;
        const UsdGeomXformable xformable(writer.stage->GetPrimAtPath(SdfPath(path)));
        for (const UsdGeomXformOp& op : xformable.GetOrderedXformOps()) {
            names.push_back(op.GetOpName().GetString());
        }
        return names;
    }

    // The initializer uses the base class's builder, which is constructed before this member.
    // Tests that make their own SceneBuilder need a root from that builder instead.
    NodeId root = builder.AddRoot("Root");
};

// The order counts, and an additional op such as a pivot would make the comparison fail.
const std::vector<std::string> kStandardOps = {"xformOp:translate", "xformOp:orient",
                                               "xformOp:scale"};

TEST_F(NodeTreeTest, SiblingsShareNamesInWalkOrder) {
    struct Case {
        std::vector<const char*> names;
        std::vector<std::string> prims;
    };
    // The first holder of a name stays bare and the first repeat gets _0. In the second row the
    // third node finds Arm and the literal Arm_0 both taken, so it becomes Arm_1.
    const Case cases[] = {
        {{"Arm", "Arm", "Arm"}, {"Arm", "Arm_0", "Arm_1"}},
        {{"Arm", "Arm_0", "Arm"}, {"Arm", "Arm_0", "Arm_1"}},
    };
    for (const Case& c : cases) {
        hostscene::SceneBuilder b;
        const NodeId r = b.AddRoot("Root");
        for (const char* name : c.names) b.AddNode(r, name);
        const auto writer = Write(b.Build());
        EXPECT_EQ(Children(*writer, "/Root"), c.prims);
        // Arm_0 exists in both rows, once as a generated name and once as the node's own.
        EXPECT_EQ(Ops(*writer, "/Root/Arm_0"), kStandardOps);
    }
}

TEST_F(NodeTreeTest, ANamelessNodeLeavesOutItsWholeSubtree) {
    const NodeId nameless = builder.AddNode(root, nullptr);
    const NodeId a = builder.AddNode(nameless, "A");
    builder.AddNode(nameless, "B");
    builder.AddMesh(nameless, "Body");
    // C follows the nameless node among the root's children, so it shows that the walk goes on
    // with the next sibling.
    builder.AddNode(root, "C");
    // Kept in a variable because the registry is asked below about a record inside this scene,
    // which must still be alive then.
    const hostscene::OwnedScene scene = BuildScene();
    const auto writer = Write(scene);
    EXPECT_EQ(Children(*writer, "/Root"), (std::vector<std::string>{"C"}));
    SdfPath unused;
    // A has a valid name, so its absence from the registry comes from its nameless parent alone.
    EXPECT_FALSE(writer->pathRegistry.FindPath(scene.Node(a), unused));
}

TEST_F(NodeTreeTest, ALightTakesItsNodesPlaceAfterTheNodesName) {
    const NodeId key = builder.AddNode(root, "Key");
    builder.AddLight(key, "Key");
    builder.AddNode(key, "Lamp");
    const auto writer = Write();
    // The node reserved "Key" for itself, so the light prim is Key_0 and takes the children.
    EXPECT_EQ(TypeAt(*writer, "/Root/Key"), "<none>");
    // Only the existence of the light prim matters here, not which light type it has.
    EXPECT_NE(TypeAt(*writer, "/Root/Key_0"), "<none>");
    EXPECT_EQ(TypeAt(*writer, "/Root/Key_0/Lamp"), "Xform");
    ExpectUsdReads(OutputPath("tree.usda"));
}

TEST_F(NodeTreeTest, ADomeLightTakesItsNodesPlaceAndHoldsItsChildren) {
    const NodeId env = builder.AddNode(root, "Env");
    builder.AddDomeLight(env, "Sky");
    builder.AddNode(env, "Probe");
    const auto writer = Write();
    EXPECT_EQ(TypeAt(*writer, "/Root/Env"), "<none>");
    // The prim is called DomeLight although the record is named Sky, so a dome light does not pass
    // on its own name.
    EXPECT_EQ(TypeAt(*writer, "/Root/DomeLight"), "DomeLight");
    EXPECT_EQ(TypeAt(*writer, "/Root/DomeLight/Probe"), "Xform");
}

TEST_F(NodeTreeTest, ASkeletonRootWrapsTheNodesXform) {
    const NodeId hero = builder.AddNode(root, "Hero", HostObjectKind::SkeletonRoot);
    hostscene::MeshModel& body = builder.Mesh(builder.AddMesh(hero, "Body"));
    body.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    body.faceVertexIndices = {0, 1, 2};
    builder.AddNode(hero, "Prop");
    // The second Hero collides with the first below /Root and becomes Hero_0. Its inner Xform has
    // a new parent, where Hero is still free, so it keeps the bare name.
    builder.AddNode(root, "Hero", HostObjectKind::SkeletonRoot);
    const auto writer = Write();

    EXPECT_EQ(TypeAt(*writer, "/Root/Hero"), "SkelRoot");
    EXPECT_TRUE(
        writer->stage->GetPrimAtPath(SdfPath("/Root/Hero")).HasAPI(TfToken("SkelBindingAPI")));
    // The node's transform sits on the inner Xform; ops on the SkelRoot as well would apply it
    // twice.
    EXPECT_TRUE(Ops(*writer, "/Root/Hero").empty());
    EXPECT_EQ(TypeAt(*writer, "/Root/Hero/Hero"), "Xform");
    EXPECT_EQ(Ops(*writer, "/Root/Hero/Hero"), kStandardOps);
    EXPECT_EQ(Children(*writer, "/Root/Hero/Hero"), (std::vector<std::string>{"Body", "Prop"}));
    EXPECT_EQ(TypeAt(*writer, "/Root/Hero/Hero/Body"), "Mesh");
    EXPECT_EQ(TypeAt(*writer, "/Root/Hero_0"), "SkelRoot");
    EXPECT_EQ(TypeAt(*writer, "/Root/Hero_0/Hero"), "Xform");
    ExpectUsdReads(OutputPath("tree.usda"));
}

TEST_F(NodeTreeTest, ASkeletonRootsPivotGoesOnTheSkelRootOnly) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        hostscene::Float3 pivot;
        uint32_t defaultCameraMode;
        bool expectPivot;
    };
    // A zero pivot writes no op, and a pivot of 5 is written in camera mode 0 but not in mode 1.
    // NaN is not equal to zero, so the last row counts as having a pivot.
    const Case cases[] = {
        {{0, 0, 0}, 0, false},
        {{0, 0, 5}, 0, true},
        {{0, 0, 5}, 1, false},
        {{kNan, 0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        hostscene::SceneBuilder b;
        const NodeId r = b.AddRoot("Root");
        b.Node(b.AddNode(r, "Hero", HostObjectKind::SkeletonRoot)).pivot = c.pivot;
        // The options belong to the fixture and outlive a row, so the mode is set every time;
        // otherwise the 1 of the third row would carry over to the NaN row.
        options.defaultCameraMode = c.defaultCameraMode;
        const auto writer = Write(b.Build());
        EXPECT_EQ(!Ops(*writer, "/Root/Hero").empty(), c.expectPivot) << c.pivot[2];
        EXPECT_EQ(Ops(*writer, "/Root/Hero/Hero"), kStandardOps);
        // The NaN row has 0 in pivot[2] and is left out here, so only the second row's file is
        // read back.
        if (c.expectPivot && c.pivot[2] != 0) ExpectUsdReads(OutputPath("tree.usda"));
    }
}

TEST_F(NodeTreeTest, ASkeletonRootCarryingALightIsTheLightAlone) {
    const NodeId hero = builder.AddNode(root, "Hero", HostObjectKind::SkeletonRoot);
    // Translation and pivot differ in axis and value, so the translate of (3, 0, 0) expected below
    // cannot have come from the pivot.
    builder.Node(hero).transform.translation[0] = 3;
    builder.Node(hero).pivot = {0, 0, 5};
    builder.AddLight(hero, "Sun");
    builder.AddNode(hero, "Arm");
    // The node's own name stays reserved although no prim is made there.
    builder.AddNode(root, "Hero");
    const auto writer = Write();

    // The light takes the node's place, with its transform and its children...
    EXPECT_EQ(TypeAt(*writer, "/Root/Sun"), "SphereLight");
    EXPECT_EQ(Ops(*writer, "/Root/Sun"), kStandardOps);
    GfVec3d translate;
    ASSERT_TRUE(writer->stage->GetPrimAtPath(SdfPath("/Root/Sun"))
                    .GetAttribute(TfToken("xformOp:translate"))
                    .Get(&translate));
    EXPECT_EQ(translate, GfVec3d(3, 0, 0));
    EXPECT_EQ(Children(*writer, "/Root/Sun"), std::vector<std::string>{"Arm"});
    EXPECT_EQ(TypeAt(*writer, "/Root/Sun/Arm"), "Xform");
    // ... and nothing of a skeleton root is written: no SkelRoot, no inner Xform, no skel
    // binding, no pivot.
    EXPECT_EQ(Children(*writer, "/Root"), (std::vector<std::string>{"Sun", "Hero_0"}));
    EXPECT_EQ(TypeAt(*writer, "/Root/Hero_0"), "Xform");
    std::string text;
    ASSERT_TRUE(writer->stage->GetRootLayer()->ExportToString(&text));
    // Searching the whole layer text finds a leftover on any prim. None of the names used in this
    // scene contains one of these words.
    for (const char* absent : {"SkelRoot", "SkelBindingAPI", "pivot"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    ExpectUsdReads(OutputPath("tree.usda"));
}

TEST_F(NodeTreeTest, TheEndFrameRisesToTheLargestKeyFrame) {
    struct Case {
        std::vector<uint32_t> frames;
        uint32_t endFrame;
    };
    // With the scene ending at 100, a key at 50 changes nothing. The row {120, 50} shows that the
    // largest frame counts rather than the last one, and a root without keys keeps 100.
    const Case cases[] = {{{120}, 120}, {{50}, 100}, {{120, 50}, 120}, {{}, 100}};
    for (const Case& c : cases) {
        hostscene::SceneBuilder b;
        b.Scene().endFrame = 100;
        const NodeId r = b.AddRoot("Root");
        for (uint32_t frame : c.frames) {
            b.Node(r).animation.push_back({frame, hostscene::IdentityTransform()});
        }
        const auto writer = Write(b.Build());
        EXPECT_EQ(writer->endFrame, c.endFrame);
        EXPECT_EQ(writer->stage->GetEndTimeCode(), static_cast<double>(c.endFrame));
    }
}

TEST_F(NodeTreeTest, RecordsOfOtherKindsAreIgnored) {
    // SkeletonRoot has a meaning as the kind of a node, but attached to a node as a record it
    // makes neither a SkelRoot nor a child prim called Thing.
    builder.AddObject(builder.AddNode(root, "A"), "Thing", HostObjectKind::SkeletonRoot);
    builder.AddObject(builder.AddNode(root, "B"), "Thing", HostObjectKind{42});
    const auto writer = Write();
    for (const char* path : {"/Root/A", "/Root/B"}) {
        EXPECT_EQ(TypeAt(*writer, path), "Xform");
        EXPECT_EQ(Ops(*writer, path), kStandardOps);
        EXPECT_TRUE(Children(*writer, path).empty());
    }
}

TEST_F(NodeTreeTest, ATreeThatIsNoTreeIsRefused) {
    const NodeId a = builder.AddNode(root, "A");
    const NodeId b = builder.AddNode(root, "B");
    builder.AddNode(a, "C");
    // Each row bends the laid-out tree: a cycle back to the root, one subtree under two parents.
    using Bend = void (*)(hostscene::OwnedScene&, NodeId, NodeId, NodeId);
    const Bend bends[] = {
        [](hostscene::OwnedScene& s, NodeId r, NodeId x, NodeId) {
            // The root itself serves as a one-element child array, so the walk would go Root, A,
            // Root and never end.
            s.MutableNode(x)->children = s.Node(r);
            s.MutableNode(x)->childCount = 1;
        },
        [](hostscene::OwnedScene& s, NodeId, NodeId x, NodeId y) {
            // B borrows A's child array, so C would be reached twice, once through each parent.
            s.MutableNode(y)->children = s.Node(x)->children;
            s.MutableNode(y)->childCount = s.Node(x)->childCount;
        },
    };
    for (const Bend bend : bends) {
        // Each bend changes the scene in place, so every row starts from a newly built one.
        hostscene::OwnedScene scene = BuildScene();
        bend(scene, root, a, b);
        const auto writer = Write(scene, kStatusFailure);
        // Not even the root prim exists, so a bad tree is refused whole rather than written up to
        // the faulty node.
        EXPECT_EQ(TypeAt(*writer, "/Root"), "<none>");
    }
}

TEST_F(NodeTreeTest, ATreeDeeperThanTheLimitIsRefused) {
    NodeId deepest = root;
    // Counting starts at 1 because the root is the first level. A limit of 4 would add three nodes
    // here and make a chain of exactly four, the deepest tree still accepted.
    for (size_t depth = 1; depth < kMaxHostTreeDepth; ++depth) {
        deepest = builder.AddNode(deepest, "N");
    }
    EXPECT_TRUE(IsSoundHostTree(BuildScene().Node(root)));
    builder.AddNode(deepest, "N");
    const hostscene::OwnedScene scene = BuildScene();
    EXPECT_FALSE(IsSoundHostTree(scene.Node(root)));
    const auto writer = Write(scene, kStatusFailure);
    EXPECT_EQ(TypeAt(*writer, "/Root"), "<none>");
}

}  // namespace
}  // namespace exporter
