/*
 * Turns single motion records into a skeleton prim with an animation below it and reads the result
 * back: joint poses, root movement, blend-shape weights and the target names shared with the mesh
 * writer. The writer finds a motion's skeleton, joint order and joint names in the export context.
 * A test therefore adds its motions first, then calls Register(), which lays out the scene and
 * fills those tables, and only then Write(). Motions that cannot be placed must leave the stage,
 * the path registry and the end frame as they were.
 */
#include "layered/skel_animation_stage_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/motion.h"
#include "host/skeleton.h"
#include "layered/animation_tokens.h"
#include "layered/mesh_stage_writer.h"
#include "record_writer_fixture.h"
#include "usd/gf/half.h"
#include "usd/gf/quat.h"

namespace exporter::layered_test {
namespace {

using hostscene::BlendShapeFrameModel;
using hostscene::BlendShapeRef;
using hostscene::JointFrameModel;
using hostscene::JointSampleModel;
using hostscene::MotionModel;
using hostscene::NodeId;

// The skeleton is named "Hero Skel"; the space is not valid in a prim name and becomes an
// underscore.
constexpr const char* kSkel = "/Hero_Skel";
constexpr const char* kAnimation = "/Hero_Skel/Animation";

// A skeleton "Hero Skel" of joints Root and Head, and a face mesh with targets, as the
// skeleton writer leaves them in the export context before it hands a motion over.
class SkelAnimationStageWriterTest : public AspectWriterTest {
  protected:
    // Makes one sample per joint with its default pose, in the order given. That order matters,
    // since the first frame's order becomes the order of the animation's joints.
    static JointFrameModel Frame(uint32_t frame, const std::vector<NodeId>& joints) {
        JointFrameModel model{frame, {}};
        for (NodeId joint : joints) model.samples.push_back(JointSampleModel{joint});
        return model;
    }
    MotionModel& AddMotion(const char* name) { return builder.AddMotion(skeleton, name); }
    BlendShapeRef AddTarget(const char* name) { return builder.AddBlendShape(face, name); }

    // Points into the laid-out scene. The context tells motions apart by this address, so lookups
    // have to go through here and not through the builder's model.
    const HostMotion* Motion(size_t index) { return &Laid().Skeleton(skeleton)->motions[index]; }
    // Records the skeleton's joints and each motion's skeleton in the export context.
    void Register() {
        const HostSkeleton* skel = Laid().Skeleton(skeleton);
        // This list and the token list below are parallel: entry 1 is the head in both. A sample's
        // joint is found here and named there.
        writer.context.skeletonJointOrder[skel] = {Laid().Node(rootJoint), Laid().Node(head)};
        writer.context.skeletonJointTokens[skel] = {TfToken("Root"), TfToken("Root/Head")};
        for (uint32_t i = 0; i < skel->motionCount; ++i) {
            writer.context.motionSkeletons[&skel->motions[i]] = skel;
        }
    }
    // `index` counts the motions in the order in which the test added them.
    SdfPath Write(size_t index = 0) {
        SkelAnimationStageWriter animationWriter(proxy);
        return animationWriter.Write(Motion(index), SdfPath::AbsoluteRootPath());
    }

    hostscene::SkeletonId skeleton = builder.AddSkeleton(builder.AddNode(root, "Rig"), "Hero Skel");
    NodeId rootJoint = builder.AddJoint(skeleton, std::nullopt, "Root");
    NodeId head = builder.AddJoint(skeleton, rootJoint, "Head");
    hostscene::MeshId face = builder.AddMesh(builder.AddNode(root, "Face"), "Face");
};

TEST_F(SkelAnimationStageWriterTest, SkeletonPrimPointsAtItsAnimation) {
    MotionModel& motion = AddMotion("Walk");
    // The frames are listed as 0, 10, 5 on purpose: the samples must land at their own times
    // whatever the order in the record.
    motion.jointFrames = {Frame(0, {head, rootJoint}), Frame(10, {head, rootJoint}),
                          Frame(5, {head, rootJoint})};
    // Frame 10 is the second in the list, and the head is the first joint in each frame, so this
    // pose ends up as element 0 of the arrays at time 10.
    JointSampleModel& headPose = motion.jointFrames[1].samples[0];
    headPose.rotation = {0, 0, 0.70710677f, 0.70710677f};  // (x, y, z, w)
    headPose.translation = {1, 2, 3};
    headPose.scale = {1, 0.5f, 2};
    // 0.1 has no exact half-precision value, so it shows below that scales are stored as halves:
    // the value read equals the rounded one and differs from 0.1f.
    motion.jointFrames[1].samples[1].scale = {0.1f, 1, 1};
    Register();
    // Starts below the last frame, so that the write has to raise it to 10.
    writer.endFrame = 3;
    ASSERT_EQ(Write(), SdfPath(kSkel));

    EXPECT_EQ(Prim(kSkel).GetTypeName(), "Skeleton");
    EXPECT_EQ(Prim(kAnimation).GetTypeName(), "SkelAnimation");
    EXPECT_EQ(Targets(kSkel, "skel:animationSource"), std::vector<std::string>{kAnimation});
    // Current UsdSkel follows the source only with the binding API applied.
    EXPECT_TRUE(Prim(kSkel).HasAPI(TfToken("SkelBindingAPI")));
    // The first frame's order, by the skeleton's tokens.
    EXPECT_EQ(Value<VtTokenArray>(kAnimation, "joints"),
              (VtTokenArray{TfToken("Root/Head"), TfToken("Root")}));
    std::vector<double> times;
    Attr(kAnimation, "rotations").GetTimeSamples(&times);
    EXPECT_EQ(times, (std::vector<double>{0, 5, 10}));
    const UsdTimeCode at10(10);
    // The record stores the quaternion with w last, while GfQuatf takes the real part first, so
    // the last number of the input is the first one here.
    EXPECT_EQ(Value<VtArray<GfQuatf>>(kAnimation, "rotations", at10)[0],
              GfQuatf(0.70710677f, 0, 0, 0.70710677f));
    EXPECT_EQ(Value<VtVec3fArray>(kAnimation, "translations", at10)[0], GfVec3f(1, 2, 3));
    const VtArray<GfVec3h> scales = Value<VtArray<GfVec3h>>(kAnimation, "scales", at10);
    EXPECT_EQ(scales[0], GfVec3h(GfHalf(1.0f), GfHalf(0.5f), GfHalf(2.0f)));
    EXPECT_EQ(static_cast<float>(scales[1][0]), static_cast<float>(GfHalf(0.1f)));
    EXPECT_NE(static_cast<float>(scales[1][0]), 0.1f);
    EXPECT_EQ(writer.endFrame, 10u);
    for (const char* name : {"blendShapes", "blendShapeWeights"}) {
        EXPECT_FALSE(Authored(kAnimation, name)) << name;
    }
    // The motion has no root keys, so the skeleton prim gets no transform at all.
    EXPECT_FALSE(Authored(kSkel, "xformOpOrder"));
    ExpectLayerReadsAsWritten();
}

TEST_F(SkelAnimationStageWriterTest, RootKeysMoveTheSkeletonPrim) {
    MotionModel& motion = AddMotion("Walk");
    // The joint frame at 2 must not show up among the transform's times, which come from the root
    // keys only.
    motion.jointFrames = {Frame(2, {rootJoint})};
    // The latest key stands in the middle, so taking the last one listed would give an end frame
    // of 7 and not 9.
    for (const uint32_t frame : {4u, 9u, 7u}) {
        HostTransformKey key{frame, hostscene::IdentityTransform()};
        // The height equals the frame number, so a value read at some time tells which key it came
        // from.
        key.transform.translation[1] = static_cast<float>(frame);
        motion.rootKeys.push_back(key);
    }
    Register();
    ASSERT_EQ(Write(), SdfPath(kSkel));
    // All three operations are sampled at each key, although only the translation changes.
    for (const char* name : {"xformOp:translate", "xformOp:orient", "xformOp:scale"}) {
        std::vector<double> times;
        Attr(kSkel, name).GetTimeSamples(&times);
        EXPECT_EQ(times, (std::vector<double>{4, 7, 9})) << name;
    }
    EXPECT_EQ(Value<GfVec3d>(kSkel, "xformOp:translate", UsdTimeCode(9)), GfVec3d(0, 9, 0));
    // The time range covers every key, the latest too, wherever it is listed.
    EXPECT_EQ(writer.endFrame, 9u);
}

// The first frame fixes the tracks: entries without a target are skipped, and a later
// frame short of an entry gives it 0 rather than reading past its weights.
TEST_F(SkelAnimationStageWriterTest, BlendShapeWeightsFollowTheFirstFramesEntries) {
    const BlendShapeRef smile = AddTarget("smile");
    const BlendShapeRef blink = AddTarget("left brow");
    MotionModel& motion = AddMotion("Face");
    // The first frame has targets at positions 0 and 2, which gives two tracks, and later frames
    // are read at those positions. Frame 12 has only two entries: position 0 gives 0.7 and
    // position 2 is missing, so the result is {0.7, 0}. The 0.8 at position 1 belongs to no track.
    // The empty frame 14 gives {0, 0}.
    motion.blendShapeFrames = {
        BlendShapeFrameModel{0, {{smile, 0.1f}, {std::nullopt, 0.9f}, {blink, 0.3f}}},
        BlendShapeFrameModel{8, {{smile, 0.4f}, {std::nullopt, 0.9f}, {blink, 0.6f}}},
        BlendShapeFrameModel{12, {{smile, 0.7f}, {blink, 0.8f}}},
        BlendShapeFrameModel{14, {}},
    };
    Register();
    ASSERT_EQ(Write(), SdfPath(kSkel));
    // A track's name is made valid as well: "left brow" becomes "left_brow".
    EXPECT_EQ(Value<VtTokenArray>(kAnimation, "blendShapes"),
              (VtTokenArray{TfToken("smile"), TfToken("left_brow")}));
    const struct {
        double time;
        VtFloatArray weights;
    } samples[] = {{0, {0.1f, 0.3f}}, {8, {0.4f, 0.6f}}, {12, {0.7f, 0}}, {14, {0, 0}}};
    for (const auto& sample : samples) {
        EXPECT_EQ(Value<VtFloatArray>(kAnimation, "blendShapeWeights", UsdTimeCode(sample.time)),
                  sample.weights)
            << sample.time;
    }
    // The motion has no joint frames, so the joint attributes are left out rather than written
    // empty.
    for (const char* name : {"joints", "rotations", "translations", "scales"}) {
        EXPECT_FALSE(Authored(kAnimation, name)) << name;
    }
    EXPECT_EQ(writer.endFrame, 14u);
}

// Whichever layer is written first, the mesh's target names are the animation's.
TEST_F(SkelAnimationStageWriterTest, AnimationAndMeshNameEachTargetAlike) {
    hostscene::MeshModel& mesh = builder.Mesh(face);
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.faceVertexIndices = {0, 1, 2, 2, 1, 3};
    mesh.materialIndices = {0, 1};
    mesh.faceMaterials = {0, 1};
    mesh.skeleton = skeleton;
    const BlendShapeRef smile = AddTarget("Smile");
    const BlendShapeRef smile2 = AddTarget("Smile");
    const BlendShapeRef red = AddTarget("Red");
    // The animation lists the targets in the reverse of the mesh's order. It is written first, so
    // the second "Smile" takes the plain name and the first one becomes "Smile_0".
    AddMotion("Face").blendShapeFrames = {
        BlendShapeFrameModel{0, {{red, 0.3f}, {smile2, 0.2f}, {smile, 0.1f}}}};
    // A material called "Red" gives the mesh a subset of that name, which pushes the target prim
    // to "Red_0" but must leave the shared token alone.
    writer.context.materialPaths = {SdfPath("/Root/Looks/Red"), SdfPath("/Root/Looks/Blue")};
    writer.context.materialPathStrings = {"/Root/Looks/Red", "/Root/Looks/Blue"};
    Register();

    ASSERT_EQ(Write(), SdfPath(kSkel));
    // Works through the same proxy, so it sees the names that the animation has already handed
    // out.
    MeshStageWriter meshWriter(proxy);
    ASSERT_EQ(meshWriter.Write(Laid().Mesh(face), SdfPath::AbsoluteRootPath()), SdfPath("/Face"));
    const VtTokenArray animationTokens = Value<VtTokenArray>(kAnimation, "blendShapes");
    const VtTokenArray meshTokens = Value<VtTokenArray>("/Face", "skel:blendShapes");
    // Mesh order Smile, Smile, Red; animation order Red, second Smile, first Smile.
    EXPECT_EQ(animationTokens,
              (VtTokenArray{TfToken("Red"), TfToken("Smile"), TfToken("Smile_0")}));
    EXPECT_EQ(meshTokens,
              (VtTokenArray{animationTokens[2], animationTokens[1], animationTokens[0]}));
    // Prim paths are given in mesh order, independent of the tokens: the first target is the prim
    // "Smile" although its token is "Smile_0". Targets and tokens are matched by position, not by
    // name.
    EXPECT_EQ(Targets("/Face", "skel:blendShapeTargets"),
              (std::vector<std::string>{"/Face/Smile", "/Face/Smile_0", "/Face/Red_0"}));
}

TEST_F(SkelAnimationStageWriterTest, MotionsItCannotPlaceWriteNothing) {
    const NodeId stranger = builder.AddNode(root, "Stranger");
    // From here on each motion has one defect. Some are built in now, the others are made after
    // Register() by changing the context or the laid-out record. The order must match the indices
    // and `names` below.
    AddMotion("Unregistered").jointFrames = {Frame(0, {rootJoint})};
    AddMotion(nullptr).jointFrames = {Frame(0, {rootJoint})};
    AddMotion("NoFrames");
    // The foreign node appears only in the second frame, so looking at the first frame alone would
    // not be enough to refuse the motion.
    AddMotion("Outsider").jointFrames = {Frame(0, {rootJoint}), Frame(1, {stranger})};
    AddMotion("NullJoint").jointFrames = {Frame(0, {rootJoint})};
    AddMotion("NoJoints").jointFrames = {Frame(0, {rootJoint})};
    AddMotion("NamelessSkeleton").jointFrames = {Frame(0, {rootJoint})};
    Register();
    ExportContext& context = writer.context;
    context.motionSkeletons.erase(Motion(0));
    const_cast<HostJointSample&>(Motion(4)->jointFrames[0].samples[0]).joint = nullptr;
    // A copy at another address has no joint order in the context, although its contents are the
    // same. The context keeps pointers to both copies, so they must live until the writes are
    // done.
    HostSkeleton unlisted = *Laid().Skeleton(skeleton);
    context.motionSkeletons[Motion(5)] = &unlisted;
    HostSkeleton nameless = *Laid().Skeleton(skeleton);
    nameless.name = nullptr;
    context.motionSkeletons[Motion(6)] = &nameless;
    // The nameless copy gets the joint order and tokens of the real skeleton, so that the missing
    // name is the only reason left to refuse it.
    context.skeletonJointOrder[&nameless] = context.skeletonJointOrder[Laid().Skeleton(skeleton)];
    context.skeletonJointTokens[&nameless] = context.skeletonJointTokens[Laid().Skeleton(skeleton)];
    const char* const names[] = {"Unregistered", "nameless", "NoFrames",        "Outsider",
                                 "NullJoint",    "NoJoints", "NamelessSkeleton"};
    // Set to a known value so that a refused motion that still moved the end frame would show;
    // "Outsider" reaches frame 1.
    writer.endFrame = 0;
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_TRUE(Write(i).IsEmpty()) << names[i];
    }
    EXPECT_TRUE(writer.stage->GetPseudoRoot().GetChildren().empty());
    EXPECT_EQ(writer.endFrame, 0u);
    SdfPath unused;
    // The skeleton must not keep a reserved path either, since no prim was written for it.
    EXPECT_FALSE(writer.pathRegistry.FindPath(Laid().Skeleton(skeleton), unused));
}

TEST(AnimationTokensTest, EveryThreadSeesTheOneTable) {
    // Keeps the address of the table, so that the last check compares identity and not just equal
    // contents.
    const AnimationTokensType* first = AnimationTokens.operator->();
    EXPECT_EQ(first->Animation, "Animation");
    EXPECT_EQ(first->allTokens, std::vector<TfToken>{first->Animation});
    // A table built later loses to the published one.
    EXPECT_EQ(CreateAnimationTokens(), first);
}

}  // namespace
}  // namespace exporter::layered_test
