/*
 * Builds joint trees and motions with the fixture's builder, exports the scene, and checks the
 * skeleton prim at kSkelPath: joint paths and order, bind and rest matrices, purpose and animation
 * binding. Joints and transforms have to be set on the builder before BuildScene, whose result is
 * what gets written. Most checks read the writer's stage in memory, and a few read the saved file
 * back. The later tests cover input that yields no skeleton, or one without joints, and one of
 * them calls WriteSkeletonObject directly.
 */
#include "writer/skeleton_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skeleton.h"
#include "skel_export_fixture.h"
#include "usd/gf/matrix4d.h"
#include "usd/gf/matrix4f.h"
#include "usd/gf_matchers.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdSkel/skeleton.h"

namespace exporter::skel_test {
namespace {

using exporter::StageWriter;
using hostscene::Matrix4;

class SkeletonWriterTest : public SkelExportTest {
  protected:
    // Reads the live stage, not the saved file. Without a prim at the path the result is an
    // invalid schema object that tests false.
    UsdSkelSkeleton Skeleton(const StageWriter& writer) const {
        return UsdSkelSkeleton::Get(writer.stage, SdfPath(kSkelPath));
    }
    template <class T>
    static T Value(const UsdAttribute& attribute) {
        // A failed read is recorded with the attribute's path, and the test goes on with an empty
        // value, because ASSERT macros cannot be used in a function that returns one. Callers that
        // index into an array therefore assert its size first.
        T value{};
        EXPECT_TRUE(attribute.Get(&value)) << attribute.GetPath().GetString();
        return value;
    }
};

// Joints are listed depth first, each parent before its children. The second "A" becomes "A_0" and
// its child follows it as "Root/A_0/x"; the sibling really called "A_0" then finds that name taken
// and becomes "A_0_0". The digit that cannot start a name is replaced, so "1st" gives "_st".
TEST_F(SkeletonWriterTest, JointsArePathsOfTheHostTreeInWalkOrder) {
    const NodeId top = Joint(std::nullopt, "Root");
    const NodeId a = Joint(top, "A");
    const NodeId a1 = Joint(a, "A1");
    const NodeId b = Joint(top, "B");
    const NodeId twin = Joint(top, "A");
    const NodeId x = Joint(twin, "x");
    const NodeId suffixed = Joint(top, "A_0");
    const NodeId invalid = Joint(top, "1st");
    // The inner joint has no name. It is left out together with its named child, so neither
    // appears in the expected lists.
    Joint(Joint(top, nullptr), "LostWithItsParent");
    const hostscene::OwnedScene scene = BuildScene();
    const auto writer = Write(scene);

    const std::vector<std::string> expectedPaths = {"Root",       "Root/A",   "Root/A/A1",
                                                    "Root/B",     "Root/A_0", "Root/A_0/x",
                                                    "Root/A_0_0", "Root/_st"};
    std::vector<const HostNode*> expectedOrder;
    // The recorded order holds host node pointers parallel to the joint tokens: entry i of both is
    // the same joint. The scene is kept in a variable so that these pointers stay valid for the
    // comparison.
    for (NodeId id : {top, a, a1, b, twin, x, suffixed, invalid}) {
        expectedOrder.push_back(scene.Node(id));
    }
    EXPECT_EQ(writer->context.skeletonJointOrder.at(scene.Skeleton(skel)), expectedOrder);
    std::vector<std::string> written;
    for (const TfToken& token : Value<VtArray<TfToken>>(Skeleton(*writer).GetJointsAttr())) {
        written.push_back(token.GetString());
    }
    EXPECT_EQ(written, expectedPaths);

    // Placed after the in-memory checks, so those still run where the external checker is not
    // available.
    SKIP_WITHOUT_USD_CHECK();
    const json joints = PropertyOf(PrimAt(ReadBack(OutputPath("char.usda")), kSkelPath), "joints");
    EXPECT_EQ(joints.value("typeName", ""), "token[]");
    EXPECT_EQ(joints.value("variability", ""), "uniform");
    EXPECT_EQ(joints["default"].get<std::vector<std::string>>(), expectedPaths);
}

// Many twins and a suffixed sibling named before them: the suffix is passed over, and the
// twins after it keep counting where the search ended.
TEST_F(SkeletonWriterTest, TwinJointsPassOverSuffixesTakenBeforeThem) {
    const NodeId top = Joint(std::nullopt, "Root");
    // The first "A" keeps its name and the second takes "A_0". The third would be "A_1", which is
    // taken, so it gets "A_2", and the fourth continues with "A_3".
    for (const char* name : {"A_1", "A", "A", "A", "A"}) Joint(top, name);
    const hostscene::OwnedScene scene = BuildScene();
    const auto writer = Write(scene);
    std::vector<std::string> written;
    for (const TfToken& token : Value<VtArray<TfToken>>(Skeleton(*writer).GetJointsAttr()))
        written.push_back(token.GetString());
    EXPECT_EQ(written, (std::vector<std::string>{"Root", "Root/A_1", "Root/A", "Root/A_0",
                                                 "Root/A_2", "Root/A_3"}));
}

// Row-vector matrices: the 3x3 block is rotation times scale, row 3 the translation.
constexpr Matrix4 kQuarterTurnZ = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Scales the first three rows, which with row vectors means scaling before rotating, and replaces
// the translation without scaling it. kQuarterTurnZ with scales 2, 4, 6 gets the rows (0, 2, 0),
// (-4, 0, 0) and (0, 0, 6).
Matrix4 Scaled(const Matrix4& m, float sx, float sy, float sz, float tx, float ty, float tz) {
    Matrix4 out = m;
    for (int j = 0; j < 3; ++j) {
        out[j] *= sx;
        out[4 + j] *= sy;
        out[8 + j] *= sz;
    }
    out[12] = tx;
    out[13] = ty;
    out[14] = tz;
    return out;
}

// Scale is taken out of the rotation block row by row, so uneven scales go too, while the
// translation stays as given: (1, 2, 3) is not divided by the scale of 2.
TEST_F(SkeletonWriterTest, BindTransformsKeepRotationAndTranslationOnly) {
    struct Case {
        const char* label;
        Matrix4 bind;
        Matrix4 expected;
    };
    const Case cases[] = {
        {"uniform scale 2", Scaled(kQuarterTurnZ, 2, 2, 2, 1, 2, 3),
         Scaled(kQuarterTurnZ, 1, 1, 1, 1, 2, 3)},
        {"scale (1, 2, 3)", Scaled(hostscene::kIdentityMatrix, 1, 2, 3, 4, 5, 6),
         Scaled(hostscene::kIdentityMatrix, 1, 1, 1, 4, 5, 6)},
    };
    // Top takes index 0 of the written array, so case i is found at binds[i + 1]. The labels
    // double as joint names, but the matrices are matched by position only.
    const NodeId top = Joint(std::nullopt, "Top");
    std::vector<NodeId> joints;
    for (const Case& c : cases) {
        joints.push_back(Joint(top, c.label));
        builder.Node(joints.back()).bindMatrix = c.bind;
    }
    const auto writer = Write(BuildScene());
    const auto binds = Value<VtArray<GfMatrix4d>>(Skeleton(*writer).GetBindTransformsAttr());
    ASSERT_EQ(binds.size(), 3u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The expected matrix is built from floats and widened to double, hence a tolerance
        // instead of an exact comparison.
        const GfMatrix4d expected(GfMatrix4f(cases[i].expected.data()));
        EXPECT_TRUE(gftest::MatrixNear(binds[i + 1], expected, 1e-6)) << cases[i].label;
    }
}

TEST_F(SkeletonWriterTest, RestTransformsFoldTheUniformScaleIntoTheScale) {
    const NodeId top = Joint(std::nullopt, "Top");
    HostTransform& rest = builder.Node(top).transform;
    // The uniform scale multiplies each axis: scale[0] is left at 1, so 2 times (1, 2, 3) gives
    // the (2, 4, 6) expected below.
    rest.uniformScale = 2;
    rest.scale[1] = 2;
    rest.scale[2] = 3;
    // A quarter turn about Z.
    rest.rotation[2] = 0.70710677f;
    // Quaternions are stored x, y, z, w, so index 3 is the cosine of half the angle: 45 degrees
    // for a quarter turn.
    rest.rotation[3] = 0.70710677f;
    rest.translation[0] = 7;
    rest.translation[1] = 8;
    rest.translation[2] = 9;
    const auto writer = Write(BuildScene());
    const auto rests = Value<VtArray<GfMatrix4d>>(Skeleton(*writer).GetRestTransformsAttr());
    ASSERT_EQ(rests.size(), 1u);
    const GfMatrix4d expected(GfMatrix4f(Scaled(kQuarterTurnZ, 2, 4, 6, 7, 8, 9).data()));
    EXPECT_TRUE(gftest::MatrixNear(rests[0], expected, 1e-6));
}

// The scale acts along the axes of the scale orientation, before the rotation: a scale
// (1, 2, 3) oriented 45 degrees about Z, then a quarter turn about X. Reading the
// orientation inverted flips the signs of the 0.5 terms; leaving it out gives no 0.5 at
// all; rotating before scaling moves them to other cells.
TEST_F(SkeletonWriterTest, RestTransformsScaleAlongTheScaleOrientation) {
    const NodeId top = Joint(std::nullopt, "Top");
    HostTransform& rest = builder.Node(top).transform;
    rest.scale[1] = 2;
    rest.scale[2] = 3;
    rest.scaleOrientation[2] = 0.38268343f;  // sin 22.5 degrees
    rest.scaleOrientation[3] = 0.92387953f;  // cos 22.5 degrees
    rest.rotation[0] = 0.70710677f;
    rest.rotation[3] = 0.70710677f;
    rest.translation[0] = 1;
    rest.translation[1] = 2;
    rest.translation[2] = 3;
    const auto writer = Write(BuildScene());
    // Scaling by 1 and 2 along axes turned 45 degrees maps x to (1.5, -0.5, 0) and y to (-0.5,
    // 1.5, 0), and z becomes (0, 0, 3). The turn about X then sends y to z and z to -y, which
    // gives the rows (1.5, 0, -0.5), (-0.5, 0, 1.5) and (0, -3, 0).
    const auto rests = Value<VtArray<GfMatrix4d>>(Skeleton(*writer).GetRestTransformsAttr());
    ASSERT_EQ(rests.size(), 1u);
    // Row vectors: the rows are the images of x, y and z, then the translation.
    const GfMatrix4d expected(1.5, 0, -0.5, 0,  //
                              -0.5, 0, 1.5, 0,  //
                              0, -3, 0, 0,      //
                              1, 2, 3, 1);
    EXPECT_TRUE(gftest::MatrixNear(rests[0], expected, 1e-6));
}

TEST_F(SkeletonWriterTest, SkeletonIsAGuideBoundToItsAnimation) {
    const NodeId hips = Joint(std::nullopt, "Hips");
    AddMotion("Walk", {0, 1}, {hips});
    const hostscene::OwnedScene scene = BuildScene();
    const auto writer = Write(scene);
    SdfPath registered;
    // The registry is keyed by the address of the host skeleton, so the lookup has to use the same
    // scene that was written.
    EXPECT_TRUE(writer->pathRegistry.FindPath(scene.Skeleton(skel), registered));
    EXPECT_EQ(registered, SdfPath(kSkelPath));
    const UsdSkelSkeleton skeleton = Skeleton(*writer);
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(Value<TfToken>(skeleton.GetPurposeAttr()), UsdGeomTokens->guide);
    EXPECT_EQ(skeleton.GetBindTransformsAttr().GetTypeName(), SdfValueTypeNames->Matrix4dArray);
    EXPECT_EQ(skeleton.GetRestTransformsAttr().GetVariability(), SdfVariability::Uniform);
    // Current UsdSkel reads the animation source only with the binding API applied.
    EXPECT_TRUE(skeleton.GetPrim().HasAPI(TfToken("SkelBindingAPI")));
    SdfPathVector targets;
    skeleton.GetPrim().GetRelationship(TfToken("skel:animationSource")).GetTargets(&targets);
    // The one target is a child prim of the skeleton itself, named "Animation" and not after the
    // motion "Walk".
    EXPECT_EQ(targets, SdfPathVector{SdfPath(std::string(kSkelPath) + "/Animation")});
}

// The return value separates bad records from empty ones: a null or nameless record gives false,
// while a skeleton without a root joint gives true although nothing is written for it.
TEST_F(SkeletonWriterTest, RecordsThatWriteNoSkeleton) {
    const NodeId hips = Joint(std::nullopt, "Hips");
    AddMotion("Walk", {0}, {hips});
    hostscene::OwnedScene scene = BuildScene();
    const auto writer = Write(scene, "empty.usda");
    // The copies have addresses of their own. Looking them up therefore cannot find the original
    // skeleton, which the export above may already have registered.
    HostSkeleton nameless = *scene.Skeleton(skel);
    nameless.name = nullptr;
    HostSkeleton rootless = *scene.Skeleton(skel);
    rootless.rootJoint = nullptr;
    const SdfPath parent("/Other");
    EXPECT_FALSE(exporter::WriteSkeletonObject(*writer, nullptr, parent));
    EXPECT_FALSE(exporter::WriteSkeletonObject(*writer, &nameless, parent));
    EXPECT_TRUE(exporter::WriteSkeletonObject(*writer, &rootless, parent));
    SdfPath found;
    EXPECT_FALSE(writer->pathRegistry.FindPath(&nameless, found));
    EXPECT_FALSE(writer->pathRegistry.FindPath(&rootless, found));
    // Defining a prim below /Other would also create /Other, so its absence shows that neither
    // call left anything there.
    EXPECT_FALSE(writer->stage->GetPrimAtPath(parent).IsValid());
}

// One bad joint tree costs only its skeleton: Write still expects a success status, and the file
// must remain readable.
TEST_F(SkeletonWriterTest, AJointTreeThatIsNoTreeWritesNoSkeleton) {
    const NodeId hips = Joint(std::nullopt, "Hips");
    const NodeId spine = Joint(hips, "Spine");
    hostscene::OwnedScene scene = BuildScene();
    // Spine's children loop back to Hips.
    HostNode* looped = scene.MutableNode(spine);
    // With Hips as the only child of Spine, a walk without a check would go Hips, Spine, Hips and
    // never end.
    looped->children = scene.Node(hips);
    looped->childCount = 1;
    const auto writer = Write(scene);
    EXPECT_FALSE(writer->stage->GetPrimAtPath(SdfPath(kSkelPath)).IsValid());
    SdfPath registered;
    EXPECT_FALSE(writer->pathRegistry.FindPath(scene.Skeleton(skel), registered));
    ExpectUsdReads(OutputPath("char.usda"));
}

// Dropping the nameless root takes its child along, yet the skeleton prim is still written with
// empty arrays. A null rootJoint, by contrast, writes no prim.
TEST_F(SkeletonWriterTest, ANamelessRootJointLeavesTheSkeletonWithoutJoints) {
    const NodeId nameless = Joint(std::nullopt, nullptr);
    const NodeId child = Joint(nameless, "Child");
    AddMotion("Posed", {0}, {child});
    builder.AddMotion(skel, "Faces").blendShapeFrames.push_back({0, {}});
    const auto writer = Write(BuildScene());
    EXPECT_TRUE(Value<VtArray<TfToken>>(Skeleton(*writer).GetJointsAttr()).empty());
    EXPECT_TRUE(Value<VtArray<GfMatrix4d>>(Skeleton(*writer).GetRestTransformsAttr()).empty());
    // A motion posing joints has no joint to pose; one of blend shapes alone is written.
    EXPECT_EQ(MotionFiles(), std::vector<std::string>{"Faces.usda"});
}

}  // namespace
}  // namespace exporter::skel_test
