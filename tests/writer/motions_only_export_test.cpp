/*
 * These tests cover the export that writes motions alone, straight to the export path. Most call
 * ExportMotions on a StageWriter that the fixture owns, then look at the status, the file and the
 * writer's context; the last one goes through the full Export. The context's joint orders show
 * which skeletons were reached, and the joint names in the file show whose motion was written
 * last.
 */
#include "writer/motions_only_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "skel_export_fixture.h"

namespace exporter::skel_test {
namespace {

using exporter::kStatusFailure;
using exporter::kStatusSuccess;
using exporter::StageWriter;

class MotionsOnlyTest : public test_support::ExportFixture {
  protected:
    // ExportMotions is called directly in most tests; the option matters to the one that calls
    // Export, which would otherwise write a whole stage.
    MotionsOnlyTest() { options.motionsOnly = 1; }

    int32_t ExportMotions(const hostscene::OwnedScene& scene, const std::string& path) {
        writer.options = options;
        return writer.ExportMotions(path, scene.Scene());
    }

    // A skeleton with the single joint `jointName` and one motion of one frame.
    SkeletonId AddSkeleton(NodeId node, const std::string& jointName) {
        // The joint's name marks the skeleton: it ends up in the file's "joints" array and tells
        // whose motion is there.
        const SkeletonId skeleton = builder.AddSkeleton(node, "Skel");
        const NodeId joint = builder.AddJoint(skeleton, std::nullopt, jointName.c_str());
        JointFrameModel frame;
        frame.samples.push_back(JointSampleModel{joint});
        builder.AddMotion(skeleton, "Motion").jointFrames.push_back(frame);
        return skeleton;
    }

    // The writer outlives each call, so a test can inspect its context afterwards, and has to
    // reset it between exports.
    StageWriter writer;
};

enum class Attached { None, Skeleton, Mesh };

// One node of a test scene. Parents must come before their children, because the index is looked
// up among the nodes already added.
struct NodeSpec {
    int parent;  // index of an earlier node; -1 for the root
    HostObjectKind kind;
    Attached attached;
};

// The visited set and the last written node are separate because the motions share one path: with
// skeletons at nodes 1 and 2 both are visited, but the file holds only the motion of node 2.
struct WalkCase {
    const char* label;
    std::vector<NodeSpec> nodes;
    std::set<int> visited;  // nodes whose skeletons have their motions written
    int lastWritten;        // node whose motion the file ends with; -1: no file
};

constexpr HostObjectKind kRoot = HostObjectKind::SkeletonRoot;
constexpr HostObjectKind kPlain = hostscene::kPlainNode;

const WalkCase kWalkCases[] = {
    {"a skeleton root hands its whole subtree over",
     {{-1, kRoot, Attached::Skeleton}, {0, kRoot, Attached::Skeleton}},
     {0},
     0},
    {"a skeleton root carrying a mesh is walked through",
     {{-1, kPlain, Attached::None}, {0, kRoot, Attached::Mesh}, {1, kRoot, Attached::Skeleton}},
     {2},
     2},
    {"a skeleton root carrying nothing is walked through",
     {{-1, kPlain, Attached::None}, {0, kRoot, Attached::None}, {1, kRoot, Attached::Skeleton}},
     {2},
     2},
    {"a skeleton on a plain node is not found",
     {{-1, kPlain, Attached::None}, {0, kPlain, Attached::Skeleton}},
     {},
     -1},
    {"the file ends with the last motion written",
     {{-1, kPlain, Attached::None}, {0, kRoot, Attached::Skeleton}, {0, kRoot, Attached::Skeleton}},
     {1, 2},
     2},
    {"a scene without skeleton roots writes nothing",
     {{-1, kPlain, Attached::None}, {0, kPlain, Attached::None}},
     {},
     -1},
};

TEST_F(MotionsOnlyTest, TheWalkFindsTheSkeletonsOfSkeletonRoots) {
    for (const WalkCase& c : kWalkCases) {
        // A new builder drops the nodes of the case before, so each case has a single root.
        builder = hostscene::SceneBuilder();
        std::vector<NodeId> nodes;
        std::vector<std::optional<SkeletonId>> skeletons;
        for (const NodeSpec& spec : c.nodes) {
            const std::string name = "N" + std::to_string(nodes.size());
            nodes.push_back(spec.parent < 0
                                ? builder.AddRoot(name.c_str(), spec.kind)
                                : builder.AddNode(nodes[spec.parent], name.c_str(), spec.kind));
            // An entry is added for every node, empty where there is no skeleton, so that both
            // lists share one index.
            skeletons.emplace_back();
            if (spec.attached == Attached::Skeleton) {
                skeletons.back() =
                    AddSkeleton(nodes.back(), "J" + std::to_string(nodes.size() - 1));
            } else if (spec.attached == Attached::Mesh) {
                builder.AddMesh(nodes.back(), "Mesh");
            }
        }
        const hostscene::OwnedScene scene = BuildScene();
        // The label gives each case its own file, so a file left by an earlier case cannot spoil
        // the check that none was written.
        const std::string path = OutputPath(std::string("walk") + c.label + ".usda");
        // The joint orders gather in the context and are looked up by skeleton pointer. Without a
        // fresh one, entries of earlier scenes would remain, and a new skeleton at a reused
        // address could seem visited.
        writer.context = exporter::ExportContext();
        // Finding no skeleton is a success too; it just leaves no file.
        EXPECT_EQ(ExportMotions(scene, path), kStatusSuccess) << c.label;

        std::set<int> visited;
        for (size_t i = 0; i < skeletons.size(); ++i) {
            if (skeletons[i] &&
                writer.context.skeletonJointOrder.count(scene.Skeleton(*skeletons[i]))) {
                visited.insert(static_cast<int>(i));
            }
        }
        EXPECT_EQ(visited, c.visited) << c.label;
        if (c.lastWritten < 0) {
            EXPECT_FALSE(std::filesystem::exists(path)) << c.label;
        } else {
            // For node 2 the text sought is joints = ["J2"].
            const std::string joints = "joints = [\"J" + std::to_string(c.lastWritten) + "\"]";
            EXPECT_NE(test_support::ReadTextFile(path).find(joints), std::string::npos) << c.label;
        }
    }
}

TEST_F(MotionsOnlyTest, ASceneWithoutRootNodeReturnsOne) {
    const std::string path = OutputPath("none.usda");
    // An empty scene has a status of its own, apart from the success of a scene in which no
    // skeleton is found.
    EXPECT_EQ(ExportMotions(BuildScene(), path), exporter::kStatusNoRootNode);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MotionsOnlyTest, APathWithoutAUsdExtensionFails) {
    AddSkeleton(builder.AddRoot("Hero", kRoot), "Hips");
    const hostscene::OwnedScene scene = BuildScene();
    // The names cover another extension, none at all, one in capitals and one that is not at the
    // end. The match is thus on the exact case and on the last extension.
    for (const char* name : {"motions.txt", "motions", "motions.USDA", "motions.usda.bak"}) {
        EXPECT_EQ(ExportMotions(scene, OutputPath(name)), kStatusFailure) << name;
        EXPECT_FALSE(std::filesystem::exists(OutputPath(name))) << name;
    }
}

TEST_F(MotionsOnlyTest, ALayerThatCannotBeCreatedFailsTheExport) {
    AddSkeleton(builder.AddRoot("Hero", kRoot), "Hips");
    const std::string path = OutputPath("busy.usda");
    // A layer open at the path keeps USD from creating another there.
    const UsdStageRefPtr open = UsdStage::CreateNew(path);
    // The handle has to stay alive until after the export, since it is what keeps the layer open.
    ASSERT_TRUE(open);
    EXPECT_EQ(ExportMotions(BuildScene(), path), kStatusFailure);
}

TEST_F(MotionsOnlyTest, ExportUsdWritesTheMotionAtTheExportPath) {
    const NodeId hero = builder.AddRoot("Hero", kRoot);
    const SkeletonId skeleton = builder.AddSkeleton(hero, "Skel");
    const NodeId hips = builder.AddJoint(skeleton, std::nullopt, "Hips");
    const NodeId spine = builder.AddJoint(skeleton, hips, "Spine");
    JointFrameModel frame;
    frame.frame = 3;
    frame.samples = {JointSampleModel{hips}, JointSampleModel{spine}};
    builder.AddMotion(skeleton, "Walk").jointFrames.push_back(frame);
    const std::string path = OutputPath("walk.usda");
    ASSERT_EQ(Export(BuildScene(), path), 0u);
    // In this mode the motion takes the export path itself, so no folder is made beside it.
    EXPECT_FALSE(std::filesystem::exists(OutputPath("Motions")));

    SKIP_WITHOUT_USD_CHECK();
    const json layer = ReadBack(path);
    EXPECT_EQ(layer["metadata"].value("defaultPrim", ""), "Animation");
    // The single prim is the animation: neither the skeleton nor the node that carries it goes
    // into the file.
    EXPECT_EQ(layer["prims"].size(), 1u);
    EXPECT_EQ(PropertyOf(PrimAt(layer, "/Animation"), "joints")["default"],
              json::parse(R"(["Hips", "Hips/Spine"])"));
}

}  // namespace
}  // namespace exporter::skel_test
