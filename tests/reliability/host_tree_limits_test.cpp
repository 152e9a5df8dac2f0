// Node and joint trees that no walk may follow blindly: 100,000 levels deep, cyclic, or
// sharing a subtree; and joints that no skeleton holds. Each is refused with 0x80000000
// or written; none overflows the stack or loops.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/records.h"
#include "limit_scene.h"
#include "support/export_fixture.h"

namespace {

using namespace reliability;
using hostscene::OwnedScene;

constexpr uint32_t kFailure = 0x80000000u;
constexpr size_t kDeep = 100000;

// A chain of plain nodes, each the only child of the one before; the last one's children
// are left to the test.
std::vector<HostNode> NodeChain(size_t length, HostObjectKind kind = HostObjectKind{}) {
    std::vector<HostNode> nodes(length);
    for (size_t i = 0; i < length; ++i) {
        HostNode& node = nodes[i];
        node.name = "Node";
        node.kind = kind;
        node.transform = hostscene::IdentityTransform();
        if (i + 1 < length) {
            node.children = &nodes[i + 1];
            node.childCount = 1;
        }
    }
    return nodes;
}

enum class Shape {
    HundredThousandDeep,
    ThousandDeep,
    TextLimitDeep,
    // Each skeleton root is two prims deep: the UsdSkelRoot and the node's Xform in it.
    SkeletonRootsAtTextLimit,
    SkeletonRootsPastTextLimit,
    Cyclic,
    SharedSubtree
};

struct TreeCase {
    const char* name;
    Shape shape;
    // Otherwise refused. USD's text reader stops at prims nested about 165 deep.
    bool writtenAsText;
    bool writtenAsCrate;
    // As a skeleton's joints, which are tokens of one prim: only the walk's limit applies.
    bool writtenAsJoints;
};

const TreeCase kTrees[] = {
    {"HundredThousandDeep", Shape::HundredThousandDeep, false, false, false},
    {"ThousandDeep", Shape::ThousandDeep, false, true, true},
    {"HundredTwentyEightDeep", Shape::TextLimitDeep, true, true, true},
    {"SixtyFourSkeletonRootsDeep", Shape::SkeletonRootsAtTextLimit, true, true, true},
    {"NinetySkeletonRootsDeep", Shape::SkeletonRootsPastTextLimit, false, true, true},
    {"Cyclic", Shape::Cyclic, false, false, false},
    {"SharedSubtree", Shape::SharedSubtree, false, false, false},
};

std::vector<HostNode> MakeTree(Shape shape) {
    switch (shape) {
        case Shape::HundredThousandDeep:
            return NodeChain(kDeep);
        case Shape::ThousandDeep:
            return NodeChain(1000);
        case Shape::TextLimitDeep:
            return NodeChain(128);
        case Shape::SkeletonRootsAtTextLimit:
            return NodeChain(64, HostObjectKind::SkeletonRoot);
        case Shape::SkeletonRootsPastTextLimit:
            return NodeChain(90, HostObjectKind::SkeletonRoot);
        case Shape::Cyclic: {
            std::vector<HostNode> nodes = NodeChain(5);
            nodes.back().children = &nodes[1];
            nodes.back().childCount = 1;
            return nodes;
        }
        case Shape::SharedSubtree: {
            // Nodes 1 and 2 are children of node 0; both hold node 3 as their child.
            std::vector<HostNode> nodes = NodeChain(4);
            nodes[0].childCount = 2;
            nodes[1].children = &nodes[3];
            nodes[2].children = &nodes[3];
            nodes[2].childCount = 1;
            return nodes;
        }
    }
    return {};
}

class TreeLimitTest : public test_support::ExportFixture,
                      public testing::WithParamInterface<TreeCase> {
  protected:
    TreeLimitTest() : handles_(AddLimitScene(builder)) {}

    uint32_t ExportWith(const std::string& file) { return Export(scene_, OutputPath(file)); }

    LimitScene handles_;
    OwnedScene scene_ = BuildScene();
    std::vector<HostNode> tree_ = MakeTree(GetParam().shape);
};

TEST_P(TreeLimitTest, SceneTree) {
    scene_.MutableScene()->rootNode = tree_.data();
    // The deepest node carries a mesh with face subsets: the deepest prims a node gets.
    tree_.back().attachedObject = reinterpret_cast<const HostObject*>(scene_.Mesh(handles_.mesh));
    for (const auto& [file, written] : {std::pair("tree.usda", GetParam().writtenAsText),
                                        std::pair("tree.usdc", GetParam().writtenAsCrate)}) {
        const uint32_t status = ExportWith(file);
        EXPECT_EQ(status, written ? 0u : kFailure) << file;
        if (status == 0) ExpectUsdReads(OutputPath(file));
    }
}

TEST_P(TreeLimitTest, SceneTreeInMotionsOnlyExport) {
    scene_.MutableScene()->rootNode = tree_.data();
    options.motionsOnly = 1;
    // Motion layers hold no node prims: only the walk's own limit applies.
    EXPECT_EQ(ExportWith("motions.usda"), GetParam().writtenAsCrate ? 0u : kFailure);
}

// The joint token of the chain's deepest joint: "Node/Node/.../Node", `depth` names long.
std::string ChainToken(size_t depth) {
    std::string token = "Node";
    for (size_t i = 1; i < depth; ++i) token += "/Node";
    return token;
}

TEST_P(TreeLimitTest, JointTree) {
    // The skeleton's joints become the tree; the mesh's influences and the motion's samples
    // still name the joints that were there. A refused tree leaves the skeleton out (and
    // the mesh unbound to it) in a full export, which writes the rest of the scene; the
    // motions-only export has nothing else to write and fails.
    Bend(scene_.Skeleton(handles_.skeleton))->rootJoint = tree_.data();
    EXPECT_EQ(ExportWith("joints.usda"), 0u);
    const std::string text = test_support::ReadTextFile(OutputPath("joints.usda"));
    const bool written = GetParam().writtenAsJoints;
    EXPECT_EQ(text.find("def Skeleton \"Skeleton\"") != std::string::npos, written);
    EXPECT_EQ(text.find("skel:skeleton") != std::string::npos, written);
    if (written) {
        // Every joint of the chain, down to the deepest, and no deeper.
        const std::string deepest = "\"" + ChainToken(tree_.size()) + "\"";
        EXPECT_NE(text.find(deepest), std::string::npos);
        EXPECT_EQ(text.find(ChainToken(tree_.size() + 1)), std::string::npos);
    }
    ExpectUsdReads(OutputPath("joints.usda"));
    options.motionsOnly = 1;
    EXPECT_EQ(ExportWith("joint_motions.usda"), written ? 0u : kFailure);
}

INSTANTIATE_TEST_SUITE_P(Trees, TreeLimitTest, testing::ValuesIn(kTrees),
                         [](const auto& info) { return std::string(info.param.name); });

// Influences, motion samples and blend-shape weights that name records of no skeleton and
// no mesh: skinning and the motion skip them, the rest of the scene is written.
class UnheldJointTest : public test_support::ExportFixture {
  protected:
    UnheldJointTest() : handles_(AddLimitScene(builder)) {}
    LimitScene handles_;
};

TEST_F(UnheldJointTest, ExportWritesTheScene) {
    OwnedScene scene = BuildScene();
    HostNode stray = *scene.Node(handles_.hip);
    stray.children = nullptr;
    stray.childCount = 0;
    HostBlendShape strayShape{};
    strayShape.name = "Stray";

    HostMesh* mesh = scene.MutableMesh(handles_.mesh);
    Bend(mesh->influenceJoints)[0] = scene.Node(handles_.lamp);  // a scene node
    Bend(mesh->influenceJoints)[1] = &stray;                     // a joint of no skeleton
    const HostMotion* motion = scene.Skeleton(handles_.skeleton)->motions;
    Bend(motion->jointFrames[0].samples)[0].joint = &stray;
    Bend(motion->jointFrames[1].samples)[1].joint = scene.Node(handles_.body);
    Bend(motion->blendShapeFrames[0].weights)[0].blendShape = &strayShape;

    for (const char* file : {"unheld.usda", "unheld.usdc"}) {
        const std::string path = OutputPath(file);
        ASSERT_EQ(Export(scene, path), 0u) << file;
        ExpectUsdReads(path);
    }
}

}  // namespace
