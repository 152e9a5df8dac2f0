/*
 * Writes hand-built mesh records into one layer and reads the stage back, to pin down what a mesh
 * layer holds and what it leaves to other layers. Points, folded UVs, influences, material subsets
 * and blend-shape targets go in; visibility, pivot, the skeleton relationship and material
 * bindings stay out. A test shapes the mesh through Model() first, because the first Record() lays
 * the scene out once and later calls reuse it. The material and joint tables that other passes
 * would fill are put into the writer's context by hand.
 */
#include "layered/mesh_stage_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/mesh.h"
#include "record_writer_fixture.h"
#include "usd/tf/diagnostic.h"
#include "usd/usdGeom/primvar.h"

namespace exporter::layered_test {
namespace {

using hostscene::NodeId;

// Whole parts are dropped toward zero rather than wrapped into 0 to 1: -0.75 stays -0.75 and does
// not become 0.25, and -1.25 becomes -0.25.
TEST(FractionalUvTest, KeepsTheFractionWithTheCoordinatesSign) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The fractions used are exact in binary, so the results can be compared with == and need no
    // tolerance. 1e9 is a whole number as a float and folds to 0.
    const struct {
        GfVec2f uv;
        GfVec2f expected;
    } cases[] = {
        {{1.25f, -0.75f}, {0.25f, -0.75f}}, {{2.0f, 3.5f}, {0.0f, 0.5f}},
        {{-1.25f, 3.0f}, {-0.25f, 0.0f}},   {{0.0f, -3.0f}, {0.0f, 0.0f}},
        {{0.5f, 1e9f}, {0.5f, 0.0f}},       {{-0.0f, 100.125f}, {0.0f, 0.125f}},
    };
    for (const auto& c : cases) {
        // The function changes its argument in place; the copy keeps the input for the failure
        // message.
        GfVec2f uv = c.uv;
        FractionalUv(uv);
        EXPECT_EQ(uv, c.expected) << c.uv[0] << ", " << c.uv[1];
    }
    // Neither infinity nor NaN has a fraction, and both must come out as NaN.
    GfVec2f odd(kInf, std::numeric_limits<float>::quiet_NaN());
    FractionalUv(odd);
    EXPECT_TRUE(std::isnan(odd[0]) && std::isnan(odd[1]));
}

// A mesh "Body" of two triangles with one UV set, written into the layer below "/".
class MeshStageWriterTest : public AspectWriterTest {
  protected:
    // The path of the mesh when it is written below the default parent "/"; tests that pass
    // another parent spell out their own.
    static constexpr const char* kMesh = "/Body";

    // `mesh` is declared further down but is already set, since member initialisers run before
    // this body. The two triangles have six corners over four points, and the six UV indices pick
    // from two pairs, one index per corner.
    MeshStageWriterTest() {
        Model().points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        Model().faceVertexIndices = {0, 1, 2, 2, 1, 3};
        Model().uvSets = {{{{1.25f, -0.75f}, {2.0f, 3.5f}}, {0, 1, 1, 0, 1, 0}}};
    }
    hostscene::MeshModel& Model() { return builder.Mesh(mesh); }
    // The first call lays out the scene, so changes to Model() belong before it.
    const HostMesh* Record() { return Laid().Mesh(mesh); }
    // Each call uses a new mesh writer. Names already taken are still remembered between calls,
    // because they belong to the root writer behind the proxy.
    SdfPath Write(const HostMesh* record, const SdfPath& parent = SdfPath::AbsoluteRootPath()) {
        MeshStageWriter meshWriter(proxy);
        return meshWriter.Write(record, parent);
    }
    // The export's material table, as the material pass leaves it: "" for a material that
    // wrote nothing.
    void AddMaterial(const std::string& path) {
        // Both lists must grow together: a mesh's material index selects the same entry in each.
        writer.context.materialPaths.push_back(path.empty() ? SdfPath() : SdfPath(path));
        writer.context.materialPathStrings.push_back(path);
    }
    std::vector<std::string> ChildNames(const std::string& path) const {
        std::vector<std::string> names;
        for (const UsdPrim& child : Prim(path).GetChildren())
            names.push_back(child.GetName().GetString());
        return names;
    }

    NodeId node = builder.AddNode(root, "Node");
    hostscene::MeshId mesh = builder.AddMesh(node, "Body");
};

TEST_F(MeshStageWriterTest, UvPairsAreFoldedAndTheirIndicesKept) {
    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    const UsdGeomPrimvar uv(Attr(kMesh, "primvars:st0"));
    EXPECT_EQ(uv.GetInterpolation(), "faceVarying");
    // Only the table of pairs is folded: (1.25, -0.75) becomes (0.25, -0.75) and (2, 3.5) becomes
    // (0, 0.5). It keeps its size and order, so the indices stay valid as they are.
    EXPECT_EQ(Value<VtVec2fArray>(kMesh, "primvars:st0"),
              (VtVec2fArray{GfVec2f(0.25f, -0.75f), GfVec2f(0.0f, 0.5f)}));
    VtIntArray indices;
    EXPECT_TRUE(uv.GetIndices(&indices));
    EXPECT_EQ(indices, (VtIntArray{0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(Value<VtIntArray>(kMesh, "faceVertexCounts"), (VtIntArray{3, 3}));
    // The host's record is not changed.
    EXPECT_EQ(Record()->uvSets[0].uvs[0][0], 1.25f);
}

// Visibility, pivot and the shadow hint belong to the root stage's node, not to the
// mesh layer.
TEST_F(MeshStageWriterTest, VisibilityPivotAndShadowHintAreNotWritten) {
    const HostMesh* plain = Record();
    // A shallow copy: it shares the arrays of the plain record but has an address of its own, so
    // it counts as a second record.
    HostMesh hidden = *plain;
    hidden.visible = 0;
    hidden.doNotCastShadows = 1;
    SetHostMeshPivot(hidden, {1, 2, 3});
    // Separate parents let both prims keep the name "Body", so that their properties can be
    // compared one to one.
    ASSERT_EQ(Write(plain, SdfPath("/Plain")), SdfPath("/Plain/Body"));
    ASSERT_EQ(Write(&hidden, SdfPath("/Hidden")), SdfPath("/Hidden/Body"));
    // Comparing the full name lists catches any extra property, not just the three named below.
    EXPECT_EQ(Prim("/Hidden/Body").GetPropertyNames(), Prim("/Plain/Body").GetPropertyNames());
    for (const char* name : {"visibility", "xformOpOrder", "primvars:doNotCastShadows"}) {
        EXPECT_FALSE(Authored("/Hidden/Body", name)) << name;
    }
}

TEST_F(MeshStageWriterTest, RecordsWithoutNamePointsOrIndicesWriteNothing) {
    // Each copy lacks one thing and keeps the rest, so each missing part is shown to be enough to
    // stop the write.
    HostMesh nameless = *Record();
    nameless.name = nullptr;
    HostMesh pointless = *Record();
    pointless.points = nullptr;
    HostMesh faceless = *Record();
    faceless.faceVertexIndices = nullptr;
    const HostMesh* const records[] = {nullptr, &nameless, &pointless, &faceless};
    for (const HostMesh* record : records) {
        EXPECT_TRUE(Write(record).IsEmpty());
        SdfPath unused;
        // The null record is the registry's own "/".
        EXPECT_EQ(writer.pathRegistry.FindPath(record, unused), record == nullptr);
    }
    // The refusal must come before the prim is defined, or an empty "Body" would be left in the
    // layer.
    EXPECT_FALSE(Prim(kMesh).IsValid());
}

// The skeleton lives in its own layer: the mesh layer carries the influences only.
TEST_F(MeshStageWriterTest, SkinnedMeshGetsInfluencesButNoSkeletonRelationship) {
    const hostscene::SkeletonId skeleton =
        builder.AddSkeleton(builder.AddNode(root, "Rig"), "Skel");
    const NodeId hips = builder.AddJoint(skeleton, std::nullopt, "Hips");
    const NodeId spine = builder.AddJoint(skeleton, hips, "Spine");
    Model().skeleton = skeleton;
    Model().influencesPerPoint = 1;
    // The third point has no joint. With the joint order {hips, spine} set below, the four entries
    // become the indices 0, 1, 0, 1: the missing joint is written as 0 and its weight is kept.
    Model().influenceJoints = {hips, spine, std::nullopt, spine};
    Model().influenceWeights = {1, 1, 1, 1};
    const HostSkeleton* skel = Laid().Skeleton(skeleton);
    // Registered on the root stage: the mesh layer must not look it up.
    SdfPath skelPath;
    writer.pathRegistry.RegisterUniquePath(skel, SdfPath("/Rig"), skelPath);
    // The joint indices are positions in this list. Without it the influences are left out, as the
    // next test shows.
    writer.context.skeletonJointOrder[skel] = {Laid().Node(hips), Laid().Node(spine)};

    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    EXPECT_EQ(Value<VtIntArray>(kMesh, "primvars:skel:jointIndices"), (VtIntArray{0, 1, 0, 1}));
    EXPECT_EQ(Value<VtFloatArray>(kMesh, "primvars:skel:jointWeights"), (VtFloatArray{1, 1, 1, 1}));
    EXPECT_TRUE(Prim(kMesh).HasAPI(TfToken("SkelBindingAPI")));
    // Passes both when the relationship does not exist and when it exists without targets.
    EXPECT_FALSE(Prim(kMesh).GetRelationship(TfToken("skel:skeleton")).IsValid() &&
                 Prim(kMesh).GetRelationship(TfToken("skel:skeleton")).HasAuthoredTargets());
    EXPECT_FALSE(Authored(kMesh, "primvars:skel:skinningMethod"));
}

TEST_F(MeshStageWriterTest, SkinningOfAnUnwrittenSkeletonIsLeftOut) {
    const hostscene::SkeletonId skeleton =
        builder.AddSkeleton(builder.AddNode(root, "Rig"), "Skel");
    const NodeId hips = builder.AddJoint(skeleton, std::nullopt, "Hips");
    Model().skeleton = skeleton;
    Model().influencesPerPoint = 1;
    Model().influenceJoints = {hips, hips, hips, hips};
    Model().influenceWeights = {1, 1, 1, 1};
    // Has to be set before the write, since it only notices errors raised after it. The skeleton
    // has no joint order in the context, so an error is raised, yet the mesh itself is still
    // written.
    TfErrorMark mark;
    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    EXPECT_FALSE(mark.IsClean());
    EXPECT_FALSE(Authored(kMesh, "primvars:skel:jointIndices"));
    EXPECT_EQ(Value<VtIntArray>(kMesh, "faceVertexCounts"), (VtIntArray{3, 3}));
}

// Materials live in the root stage, outside what a reference to this layer brings in.
TEST_F(MeshStageWriterTest, MaterialSlotsMakeSubsetsButBindNothing) {
    AddMaterial("/Root/Looks/Skin");
    AddMaterial("/Root/Looks/Cloth");
    AddMaterial("/Root/Looks/Metal");
    Model().materialIndices = {0, 1, 2};
    // A fifth point and a third triangle give each of the three materials a face of its own.
    Model().points.push_back({2, 2, 0});
    Model().faceVertexIndices = {0, 1, 2, 2, 1, 3, 3, 1, 4};
    // Face 0 uses slot 2, so "Metal" holds face 0. The subsets still follow the order of the
    // slots, not that of the faces.
    Model().faceMaterials = {2, 0, 1};
    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    EXPECT_EQ(ChildNames(kMesh), (std::vector<std::string>{"Skin", "Cloth", "Metal"}));
    EXPECT_EQ(Value<VtIntArray>("/Body/Metal", "indices"), VtIntArray{0});
    EXPECT_EQ(Value<TfToken>("/Body/Skin", "familyName"), "materialBind");
    for (const std::string path : {"/Body", "/Body/Skin", "/Body/Cloth", "/Body/Metal"}) {
        EXPECT_TRUE(Targets(path, "material:binding").empty()) << path;
        // No binding schema may be applied either, on the mesh or on its subsets.
        EXPECT_TRUE(Prim(path).GetAppliedSchemas().empty()) << path;
    }
}

TEST_F(MeshStageWriterTest, HasMaterialAsksOnlyTheExportsMaterialTable) {
    AddMaterial("/Root/Looks/Skin");
    AddMaterial("");
    MeshStageWriter meshWriter(proxy);
    // An invalid prim shows that the answer depends on the index alone.
    const UsdPrim none;
    const struct {
        uint64_t index;
        // Index 1 is a material that wrote nothing, 2 is one past the end of the table, and the
        // last is the largest value the type can hold.
        bool expected;
    } cases[] = {{0, true}, {1, false}, {2, false}, {~uint64_t{0}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(meshWriter.HasMaterial(none, c.index), c.expected) << c.index;
    }
}

// Blend-shape targets as in the root stage: children with unique names, and the tracks'
// names shared with the skeleton's animations.
TEST_F(MeshStageWriterTest, BlendShapeTargetsAreChildrenOfTheMesh) {
    AddMaterial("/Root/Looks/Red");
    AddMaterial("/Root/Looks/Blue");
    Model().materialIndices = {0, 1};
    Model().faceMaterials = {0, 1};
    // Two kinds of clash: "Smile" occurs twice among the targets, and "Red" is also the name of a
    // material subset.
    for (const char* name : {"Smile", "Smile", "Red"}) {
        hostscene::BlendShapeModel& shape = builder.BlendShape(builder.AddBlendShape(mesh, name));
        shape.offsets = {{0, 0, 1}};
        shape.pointIndices = {3};
    }
    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    // The subsets come first and take "Red", so the target of that name becomes "Red_0".
    EXPECT_EQ(ChildNames(kMesh),
              (std::vector<std::string>{"Red", "Blue", "Smile", "Smile_0", "Red_0"}));
    EXPECT_EQ(Prim("/Body/Red_0").GetTypeName(), "BlendShape");
    EXPECT_EQ(Targets(kMesh, "skel:blendShapeTargets"),
              (std::vector<std::string>{"/Body/Smile", "/Body/Smile_0", "/Body/Red_0"}));
    // These names are made unique among the targets only, so "Red" keeps its name here although
    // its prim is called "Red_0".
    EXPECT_EQ(Value<VtTokenArray>(kMesh, "skel:blendShapes"),
              (VtTokenArray{TfToken("Smile"), TfToken("Smile_0"), TfToken("Red")}));
    EXPECT_EQ(Value<VtVec3fArray>("/Body/Smile", "offsets"), VtVec3fArray{GfVec3f(0, 0, 1)});
    EXPECT_EQ(Value<VtIntArray>("/Body/Smile", "pointIndices"), VtIntArray{3});

    // The member writes one target the same way, below any mesh path.
    MeshStageWriter meshWriter(proxy);
    const HostBlendShape* frown = &Record()->blendShapes[0];
    // The record has already been written below "/Body"; below another parent it gets its plain
    // name again.
    EXPECT_TRUE(meshWriter.WriteBlendShape(frown, SdfPath("/Other")));
    EXPECT_EQ(Prim("/Other/Smile").GetTypeName(), "BlendShape");
    EXPECT_FALSE(meshWriter.WriteBlendShape(nullptr, SdfPath("/Other")));
    ExpectLayerReadsAsWritten();
}

// The same record keeps one path per layer: the layer's own registry names it.
TEST_F(MeshStageWriterTest, NamesAreUniqueWithinTheLayer) {
    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    // A copy at another address counts as another mesh. "Body" is taken by then, so the copy gets
    // the suffix.
    HostMesh twin = *Record();
    EXPECT_EQ(Write(&twin), SdfPath("/Body_0"));
}

TEST_F(MeshStageWriterTest, APartialFaceCutsTheFaceVaryingArraysToo) {
    // Five corners make one whole triangle and two left over. The face is written with count 3,
    // and each index list must shrink from five entries to three, or it would no longer match the
    // corners.
    Model().faceVertexIndices = {0, 1, 2, 2, 1};
    Model().normals = {{0, 0, 1}};
    Model().normalIndices = {0, 0, 0, 0, 0};
    Model().uvSets = {{{{0.5f, 0.5f}}, {0, 0, 0, 0, 0}}};
    ASSERT_EQ(Write(Record()), SdfPath(kMesh));
    EXPECT_EQ(Value<VtIntArray>(kMesh, "faceVertexCounts"), VtIntArray{3});
    for (const char* name : {"primvars:normals", "primvars:st0"}) {
        VtIntArray indices;
        EXPECT_TRUE(UsdGeomPrimvar(Attr(kMesh, name)).GetIndices(&indices));
        EXPECT_EQ(indices, (VtIntArray{0, 0, 0})) << name;
    }
}

}  // namespace
}  // namespace exporter::layered_test
