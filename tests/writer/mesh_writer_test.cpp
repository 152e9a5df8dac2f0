/*
 * Runs WriteMesh on small host meshes and reads the prims, attributes and relationship targets
 * back from an in-memory stage. A test edits the builder's model, lays it out as host records, may
 * bend those records into states the test needs, and then writes them. The order matters, because
 * the layout is kept once made and later model edits do not reach it. The writer and its stage,
 * path registry, material table and joint orders are shared by all writes of one test, so tests
 * with several cases write each mesh below its own node. Subset naming and the token set are
 * tested without the fixture.
 */
#include "writer/mesh_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/scene/scene_builder.h"
#include "support/export_fixture.h"
#include "usd/tf/diagnostic.h"
#include "usd/usd/stage.h"
#include "usd/usdGeom/primvar.h"
#include "usd/usdGeom/subset.h"
#include "usd/usdGeom/xform.h"
#include "usd/usdShade/material.h"
#include "writer/material_subsets.h"
#include "writer/rtx_attribute_tokens.h"

namespace exporter {
namespace {

using hostscene::NodeId;

const SdfPath kNodePath("/Root/Node");
// Node path plus the name given to the mesh in the fixture. Tests that write below other nodes
// cannot use the helpers built on this path.
const std::string kMeshPath = "/Root/Node/Body";

// A mesh of two triangles on a node, written straight onto an in-memory stage.
class MeshWriterTest : public ::testing::Test {
  protected:
    // The members declared at the end of the class are initialised before this body runs, so the
    // mesh that Model() edits already exists. The node's Xform is defined first, because the mesh
    // prim goes below it.
    MeshWriterTest() {
        writer.stage = UsdStage::CreateInMemory();
        writer.options = test_support::DefaultExportOptions();
        UsdGeomXform::Define(writer.stage, kNodePath);
        Model().points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        Model().faceVertexIndices = {0, 1, 2, 2, 1, 3};
    }

    // Edits through this reference count only until Laid() builds the scene; after that they need
    // a scene.reset() to show up.
    hostscene::MeshModel& Model() { return builder.Mesh(mesh); }
    // Lays the records out; Laid() may then bend them before WriteLaid().
    HostMesh& Laid() {
        // Built on the first call and then kept, so repeated calls return the same record and
        // earlier edits to it survive until the write.
        if (!scene) scene.emplace(builder.Build());
        return *scene->MutableMesh(mesh);
    }
    bool WriteLaid() { return WriteMesh(writer, &Laid(), kNodePath); }
    bool Write() {
        Laid();
        return WriteLaid();
    }

    // Lays the model out afresh and writes it below a node of its own.
    UsdPrim WriteBelow(const std::string& nodeName) {
        // With a node for each case the mesh prim starts empty, so an attribute left by an earlier
        // case cannot be mistaken for one of this case.
        const SdfPath nodePath = SdfPath("/Root").AppendChild(TfToken(nodeName));
        UsdGeomXform::Define(writer.stage, nodePath);
        // Dropping the old layout makes Laid() build from the current model. References and
        // pointers into the previous records end here, including any used as keys in the writer.
        scene.reset();
        EXPECT_TRUE(WriteMesh(writer, &Laid(), nodePath));
        return writer.stage->GetPrimAtPath(nodePath.AppendChild(TfToken("Body")));
    }

    // `below` carries its own leading slash, as in "/Skin". A path without a prim gives an invalid
    // prim, which some tests check for.
    UsdPrim Prim(const std::string& below = "") const {
        return writer.stage->GetPrimAtPath(SdfPath(kMeshPath + below));
    }
    UsdAttribute Attr(const char* name, const std::string& below = "") const {
        return Prim(below).GetAttribute(TfToken(name));
    }
    // If the attribute has no value the test fails but goes on with a default-constructed T, so
    // the comparison that follows is still well defined.
    template <class T>
    T Value(const char* name, const std::string& below = "") const {
        T value{};
        EXPECT_TRUE(Attr(name, below).Get(&value)) << name;
        return value;
    }
    // Returns an empty list when nothing is targeted, which is how the tests express an unbound
    // prim.
    std::vector<std::string> Targets(const char* rel, const std::string& below = "") const {
        SdfPathVector paths;
        Prim(below).GetRelationship(TfToken(rel)).GetTargets(&paths);
        std::vector<std::string> texts;
        for (const SdfPath& p : paths) texts.push_back(p.GetString());
        return texts;
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (const UsdPrim& child : Prim().GetChildren())
            names.push_back(child.GetName().GetString());
        return names;
    }
    // A material of the export's table; `defined` false leaves it without a prim, as a
    // material that wrote nothing.
    void AddMaterial(const char* name, bool defined = true) {
        // The position of a call is the material's index in the table, and a model's
        // materialIndices refer to it. Both context lists are extended together so that one index
        // fits both, even for a material without a prim.
        const SdfPath path =
            defined ? SdfPath("/Root/Looks").AppendChild(TfToken(name)) : SdfPath();
        if (defined) UsdShadeMaterial::Define(writer.stage, path);
        writer.context.materialPaths.push_back(path);
        writer.context.materialPathStrings.push_back(path.IsEmpty() ? "" : path.GetString());
    }

    hostscene::SceneBuilder builder;
    // Each initialiser uses the members above it, so the declaration order of builder, root, node
    // and mesh must stay as it is.
    NodeId root = builder.AddRoot("Root");
    NodeId node = builder.AddNode(root, "Node");
    hostscene::MeshId mesh = builder.AddMesh(node, "Body");
    // Empty until the first Laid() or after a reset.
    std::optional<hostscene::OwnedScene> scene;
    StageWriter writer;
};

TEST_F(MeshWriterTest, WritesNothingWithoutNamePointsOrIndices) {
    using Bend = void (*)(HostMesh&);
    // Each bend removes one required input, to show that any one of them alone is enough to refuse
    // the mesh.
    const Bend bends[] = {
        [](HostMesh& m) { m.name = nullptr; },
        [](HostMesh& m) { m.points = nullptr; },
        [](HostMesh& m) { m.faceVertexIndices = nullptr; },
    };
    for (const Bend bend : bends) {
        HostMesh& laid = Laid();
        // A copy is bent because the laid record is reused by the next round; bending it in place
        // would leave the name missing in the later cases too.
        HostMesh bent = laid;
        bend(bent);
        EXPECT_FALSE(WriteMesh(writer, &bent, kNodePath));
        EXPECT_FALSE(Prim().IsValid());
        // A refused mesh must not leave a registered path behind, since that path would lead to no
        // prim.
        SdfPath unused;
        EXPECT_FALSE(writer.pathRegistry.FindPath(&bent, unused));
    }
}

TEST_F(MeshWriterTest, PointsExtentAndWholeTriangles) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    Model().points = {{kNan, 2, -1}, {3, kNan, 0}, {-2, 1, 5}};
    Model().faceVertexIndices = {0, 1, 2, 2, 1, 0, 1};  // a partial face at the end
    ASSERT_TRUE(Write());
    // NaN components are passed over one by one, without dropping the whole point. x sees 3 and
    // -2, y sees 2 and 1, z sees -1, 0 and 5, which gives (-2, 1, -1) to (3, 2, 5).
    EXPECT_EQ(Value<VtVec3fArray>("extent"), (VtVec3fArray{GfVec3f(-2, 1, -1), GfVec3f(3, 2, 5)}));
    EXPECT_EQ(Value<VtVec3fArray>("points").size(), 3u);
    // Seven indices hold two whole triangles; the seventh is dropped, so the counts add up to the
    // length of the index array.
    EXPECT_EQ(Value<VtIntArray>("faceVertexIndices"), (VtIntArray{0, 1, 2, 2, 1, 0}));
    EXPECT_EQ(Value<VtIntArray>("faceVertexCounts"), (VtIntArray{3, 3}));
}

TEST_F(MeshWriterTest, NoPointsGiveTheEmptyExtent) {
    // A null points array would refuse the mesh, so the zero count needs a real address behind it.
    static const HostFloat3 kNoPoints[1] = {};
    HostMesh& laid = Laid();
    laid.points = kNoPoints;
    laid.pointCount = 0;
    ASSERT_TRUE(WriteLaid());
    // The empty extent is inverted, with its minimum above its maximum, so it cannot be confused
    // with a box of zero size at the origin.
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(Value<VtVec3fArray>("extent"),
              (VtVec3fArray{GfVec3f(kMax, kMax, kMax), GfVec3f(-kMax, -kMax, -kMax)}));
    EXPECT_TRUE(Value<VtVec3fArray>("points").empty());
}

TEST_F(MeshWriterTest, VisibilityIsAuthoredOnlyForHiddenMeshes) {
    // A visible mesh leaves the attribute unauthored instead of writing the default, so the second
    // check asks for authorship and not for a value.
    Model().visible = 0;
    TfToken visibility;
    EXPECT_TRUE(WriteBelow("Hidden").GetAttribute(TfToken("visibility")).Get(&visibility));
    EXPECT_EQ(visibility, "invisible");
    Model().visible = 1;
    EXPECT_FALSE(WriteBelow("Shown").GetAttribute(TfToken("visibility")).IsAuthored());
}

TEST_F(MeshWriterTest, PivotFollowsTheCameraModeAndZeroRule) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* node;
        hostscene::Float3 pivot;
        uint32_t defaultCameraMode;
        bool expectPivot;
    };
    // The pivot is written only with camera mode 0 and a pivot that differs from zero. NaN
    // compares unequal to zero, so {NaN, 0, 0} counts as set.
    const Case cases[] = {{"Zero", {0, 0, 0}, 0, false},
                          {"Set", {1, 2, 3}, 0, true},
                          {"CameraMode", {1, 2, 3}, 1, false},
                          {"NotANumber", {kNan, 0, 0}, 0, true}};
    for (const Case& c : cases) {
        Model().pivot = c.pivot;
        writer.options.defaultCameraMode = c.defaultCameraMode;
        const UsdGeomXformable prim(WriteBelow(c.node));
        // A written pivot shows as two ordered ops and an omitted one as none, so a count is
        // enough to tell them apart.
        EXPECT_EQ(prim.GetOrderedXformOps().size(), c.expectPivot ? 2u : 0u) << c.node;
    }
}

TEST_F(MeshWriterTest, ShadowHintIsAPlainBoolPrimvar) {
    Model().doNotCastShadows = 1;
    ASSERT_TRUE(Write());
    const UsdGeomPrimvar hint(Attr("primvars:doNotCastShadows"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint.GetTypeName(), SdfValueTypeNames->Bool);
    EXPECT_TRUE(Value<bool>("primvars:doNotCastShadows"));
    // GetInterpolation() would answer with a fallback even if nothing was written, so the test
    // asks for the authored opinion.
    EXPECT_FALSE(hint.HasAuthoredInterpolation());
    EXPECT_FALSE(hint.HasAuthoredElementSize());
}

// One expected GeomSubset child of the mesh: its prim name, the face numbers it holds in ascending
// order, and the material it is bound to.
struct Subset {
    std::string name;
    std::vector<int> faces;
    std::string material;  // "" for no binding
};

// One input and its expected result. A face is resolved in two steps: its entry in `faceMaterials`
// picks a slot, and that slot's entry in `slots` picks a material of the table.
struct BindingCase {
    const char* label;
    // Indices into the material table, which the test fills as 0 Skin, 1 Cloth, 2 Lost.
    std::vector<uint32_t> slots;
    // One slot number per face, not a material index.
    std::vector<uint32_t> faceMaterials;
    // Expected only where there is a single slot, since the mesh itself is bound then and no
    // subsets are made.
    std::string meshMaterial;
    std::vector<Subset> subsets;
};

class MaterialBindingTest : public MeshWriterTest,
                            public ::testing::WithParamInterface<BindingCase> {};

TEST_P(MaterialBindingTest, BindsTheMeshOrOneSubsetPerMaterial) {
    const BindingCase& c = GetParam();
    // The order of these calls fixes the indices used in the cases. Lost takes index 2 but has no
    // prim, and 3 and above are out of range.
    AddMaterial("Skin");
    AddMaterial("Cloth");
    AddMaterial("Lost", false);
    Model().materialIndices = c.slots;
    Model().faceMaterials = c.faceMaterials;
    ASSERT_TRUE(Write());

    const std::vector<std::string> meshTargets = Targets("material:binding");
    EXPECT_EQ(meshTargets, c.meshMaterial.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.meshMaterial});
    // Every prim that gets a binding carries the binding API, and only those.
    const auto bindingApis = [](bool bound) {
        return bound ? std::vector<std::string>{"MaterialBindingAPI"} : std::vector<std::string>{};
    };
    const auto applied = [](const UsdPrim& prim) {
        std::vector<std::string> names;
        for (const TfToken& name : prim.GetAppliedSchemas()) names.push_back(name.GetString());
        return names;
    };
    EXPECT_EQ(applied(Prim()), bindingApis(!c.meshMaterial.empty()));
    std::vector<std::string> names;
    for (const Subset& s : c.subsets) names.push_back(s.name);
    // The order is checked as well. Subsets come in slot order, not face order: in slotValueWraps
    // face 0 belongs to Cloth, yet Skin is first.
    EXPECT_EQ(ChildNames(), names);
    for (const Subset& s : c.subsets) {
        const std::string below = "/" + s.name;
        EXPECT_EQ(Prim(below).GetTypeName(), "GeomSubset");
        EXPECT_EQ(Value<VtIntArray>("indices", below), VtIntArray(s.faces.begin(), s.faces.end()));
        EXPECT_EQ(Value<TfToken>("familyName", below), "materialBind");
        EXPECT_EQ(Value<TfToken>("elementType", below), "face");
        EXPECT_EQ(Targets("material:binding", below), s.material.empty()
                                                          ? std::vector<std::string>{}
                                                          : std::vector<std::string>{s.material});
        EXPECT_EQ(applied(Prim(below)), bindingApis(!s.material.empty())) << s.name;
    }
}

// Slot numbers wrap by the slot count: with two slots, 5 becomes 5 % 2 = 1, which is Cloth. Slots
// naming the same material share a subset: with slots {0, 1, 0}, faces {2, 1, 0, 2} put 0, 2 and 3
// into Skin and 1 into Cloth. A slot without faces or with an index outside the table makes no
// subset, while a material that has an index but no prim still gets one, unbound. With a single
// slot, the same two failures leave the mesh unbound.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialBindingTest,
    ::testing::Values(
        BindingCase{"oneSlotBindsTheMesh", {0}, {0, 0}, "/Root/Looks/Skin", {}},
        BindingCase{"oneSlotOutOfRange", {3}, {0, 0}, "", {}},
        BindingCase{"oneSlotWithoutPrim", {2}, {0, 0}, "", {}},
        BindingCase{"twoSlots",
                    {0, 1},
                    {0, 1, 0, 1},
                    "",
                    {{"Skin", {0, 2}, "/Root/Looks/Skin"}, {"Cloth", {1, 3}, "/Root/Looks/Cloth"}}},
        BindingCase{"sameMaterialMerges",
                    {0, 1, 0},
                    {2, 1, 0, 2},
                    "",
                    {{"Skin", {0, 2, 3}, "/Root/Looks/Skin"}, {"Cloth", {1}, "/Root/Looks/Cloth"}}},
        BindingCase{"slotValueWraps",
                    {0, 1},
                    {5, 0},
                    "",
                    {{"Skin", {1}, "/Root/Looks/Skin"}, {"Cloth", {0}, "/Root/Looks/Cloth"}}},
        BindingCase{"slotWithoutFaces", {0, 1}, {0, 0}, "", {{"Skin", {0, 1}, "/Root/Looks/Skin"}}},
        BindingCase{
            "slotOutOfRangeSkipped", {0, 7}, {0, 1}, "", {{"Skin", {0}, "/Root/Looks/Skin"}}},
        BindingCase{"materialWithoutPrimStillGetsItsSubset",
                    {2, 0},
                    {0, 1},
                    "",
                    {{"_", {0}, ""}, {"Skin", {1}, "/Root/Looks/Skin"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SubsetNameTest, IsTheStemOfTheMaterialPathMadeValid) {
    // The stem is what follows the last slash or backslash, less its last extension, and each
    // invalid character then becomes an underscore: "/a/b.c.d" gives "b.c" and then "b_c". A
    // leading dot starts no extension, so ".hidden" keeps its text. A colon ends the name. A
    // leading digit is replaced, not prefixed, so "1st" turns into "_st".
    const std::pair<const char*, const char*> cases[] = {
        {"/Root/Looks/Skin", "Skin"},   {"", "_"},
        {"C:\\mats\\Skin.mdl", "Skin"}, {"/a/b.c.d", "b_c"},
        {"/a/.hidden", "_hidden"},      {"/a/..", "__"},
        {"/Looks/Mat:alt", "Mat"},      {"/Looks/1st", "_st"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(SubsetNameOfMaterialPath(path), name) << path;
    }
}

TEST_F(MeshWriterTest, NormalsGoToTheIndexedPrimvarOrThePlainAttribute) {
    struct Case {
        const char* node;
        uint32_t normalsMode;
        bool indexed;
        bool expectPrimvar;
    };
    // The primvar needs both normalsMode 0 and indices. Each of the other two cases takes away one
    // of these, and the normals then go to the plain attribute.
    const Case cases[] = {
        {"Indexed", 0, true, true}, {"PlainMode", 1, true, false}, {"NoIndices", 0, false, false}};
    for (const Case& c : cases) {
        Model().normals = {{0, 0, 1}, {0, 1, 0}};
        Model().normalIndices =
            c.indexed ? std::vector<int32_t>{0, 0, 0, 1, 1, 1} : std::vector<int32_t>{};
        Model().normalsMode = c.normalsMode;
        const UsdPrim prim = WriteBelow(c.node);
        const UsdGeomPrimvar primvar(prim.GetAttribute(TfToken("primvars:normals")));
        const UsdAttribute plain = prim.GetAttribute(TfToken("normals"));
        EXPECT_EQ(primvar.IsDefined(), c.expectPrimvar) << c.node;
        // Exactly one of the two places may hold normals, so a reader never has to choose between
        // them.
        EXPECT_EQ(plain.HasAuthoredValue(), !c.expectPrimvar) << c.node;
        if (c.expectPrimvar) {
            EXPECT_EQ(primvar.GetTypeName(), SdfValueTypeNames->Normal3fArray);
            EXPECT_EQ(primvar.GetInterpolation(), "faceVarying");
            VtIntArray indices;
            EXPECT_TRUE(primvar.GetIndices(&indices));
            EXPECT_EQ(indices, (VtIntArray{0, 0, 0, 1, 1, 1}));
        } else {
            // The plain attribute has no place for indices, and its interpolation is left
            // unauthored, which for USD normals means the schema's fallback.
            EXPECT_FALSE(prim.HasAttribute(TfToken("primvars:normals:indices")));
            EXPECT_FALSE(plain.HasAuthoredMetadata(TfToken("interpolation")));
        }
    }
}

TEST_F(MeshWriterTest, EachUvSetIsAFaceVaryingPrimvarIndexedOnlyWithIndices) {
    // Sets are numbered by position. The second has a single pair and no indices, far fewer than
    // the mesh's six corners, and is still written as it is.
    Model().uvSets = {{{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2, 2, 1, 0}},
                      {{{0.5f, 0.5f}}, {}},
                      {{{0, 0}, {1, 1}}, {0, 1, 1, 0, 1, 0}}};
    HostMesh& laid = Laid();
    // A null index array with a count reads as no indices.
    const_cast<HostUvSet&>(laid.uvSets[2]).indices = nullptr;
    ASSERT_TRUE(WriteLaid());
    for (const char* name : {"primvars:st0", "primvars:st1", "primvars:st2"}) {
        const UsdGeomPrimvar uv(Attr(name));
        ASSERT_TRUE(uv) << name;
        EXPECT_EQ(uv.GetTypeName(), SdfValueTypeNames->TexCoord2fArray);
        EXPECT_EQ(uv.GetInterpolation(), "faceVarying");
        EXPECT_FALSE(uv.HasAuthoredElementSize());
    }
    // The first set is st0; no unnumbered name is written beside it.
    EXPECT_FALSE(Prim().HasAttribute(TfToken("primvars:st")));
    EXPECT_EQ(Value<VtIntArray>("primvars:st0:indices"), (VtIntArray{0, 1, 2, 2, 1, 0}));
    EXPECT_FALSE(Prim().HasAttribute(TfToken("primvars:st1:indices")));
    EXPECT_FALSE(Prim().HasAttribute(TfToken("primvars:st2:indices")));
    EXPECT_EQ(Value<VtVec2fArray>("primvars:st1"), (VtVec2fArray{GfVec2f(0.5f, 0.5f)}));
}

// Adds a skeleton with the joint chain Hips, Spine, Chest and a node that belongs to no skeleton.
// The skeleton's own writer does not run here: WriteSkeleton() fills in what WriteMesh looks up,
// and leaving that call out is a test case of its own.
class SkinningTest : public MeshWriterTest {
  protected:
    SkinningTest() {
        skeleton = builder.AddSkeleton(builder.AddNode(root, "Rig"), "Skel");
        joint0 = builder.AddJoint(skeleton, std::nullopt, "Hips");
        joint1 = builder.AddJoint(skeleton, joint0, "Spine");
        joint2 = builder.AddJoint(skeleton, joint1, "Chest");
        stranger = builder.AddNode(root, "Stranger");
        Model().skeleton = skeleton;
        // Two influences for each of the four points.
        Model().influencesPerPoint = 2;
        // Two consecutive entries belong to one point, and the weights below follow the same
        // layout. Point 0 has Spine at 0.25 and an empty influence at 0.75.
        Model().influenceJoints = {joint1, std::nullopt, joint0, joint2,
                                   joint2, joint1,       joint0, std::nullopt};
        Model().influenceWeights = {0.25f, 0.75f, 1.0f, 0.0f, 0.5f, 0.5f, 1.0f, 0.0f};
    }
    const HostSkeleton* Skeleton() {
        // The record exists only once the scene is laid out, and the pointer is good until the
        // scene is reset.
        Laid();
        return scene->Skeleton(skeleton);
    }
    // What the skeleton writer leaves behind: its prim's path and its joint order, here
    // with the root joint listed twice.
    void WriteSkeleton(bool registered = true) {
        // The registry and the joint order are keyed by the record's address. Model edits must
        // therefore come before this call, and laying the scene out again afterwards would leave
        // the keys pointing at the old record.
        const HostSkeleton* skel = Skeleton();
        if (registered) {
            SdfPath path;
            writer.pathRegistry.RegisterUniquePath(skel, SdfPath("/Root/Rig"), path);
        }
        // The root joint stands at index 0 and again at 3, which lets a test tell whether the
        // first or the last position is used.
        writer.context.skeletonJointOrder[skel] = {scene->Node(joint0), scene->Node(joint1),
                                                   scene->Node(joint2), scene->Node(joint0)};
    }

    hostscene::SkeletonId skeleton;
    NodeId joint0, joint1, joint2, stranger;
};

// With the order Hips, Spine, Chest, Hips the lookup is Spine 1, Chest 2, Hips 3. The influences
// Spine, none, Hips, Chest, Chest, Spine, Hips, none thus become 1, 0, 3, 2, 2, 1, 3, 0, while the
// weights pass through unchanged.
TEST_F(SkinningTest, InfluencesBecomeJointIndicesAndWeights) {
    WriteSkeleton();
    ASSERT_TRUE(WriteLaid());
    EXPECT_TRUE(Prim().HasAPI(TfToken("SkelBindingAPI")));
    EXPECT_EQ(Targets("skel:skeleton"), (std::vector<std::string>{"/Root/Rig/Skel"}));
    EXPECT_EQ(Value<TfToken>("primvars:skel:skinningMethod"), "classicLinear");
    const UsdGeomPrimvar indices(Attr("primvars:skel:jointIndices"));
    const UsdGeomPrimvar weights(Attr("primvars:skel:jointWeights"));
    // A null influence is joint 0; a joint listed twice in the order has its later index.
    EXPECT_EQ(Value<VtIntArray>("primvars:skel:jointIndices"),
              (VtIntArray{1, 0, 3, 2, 2, 1, 3, 0}));
    EXPECT_EQ(Value<VtFloatArray>("primvars:skel:jointWeights"),
              (VtFloatArray{0.25f, 0.75f, 1, 0, 0.5f, 0.5f, 1, 0}));
    for (const UsdGeomPrimvar& primvar : {indices, weights}) {
        EXPECT_EQ(primvar.GetInterpolation(), "vertex");
        EXPECT_EQ(primvar.GetElementSize(), 2);
    }
}

TEST_F(SkinningTest, AnUnregisteredSkeletonStillGetsThePrimvars) {
    WriteSkeleton(false);
    ASSERT_TRUE(WriteLaid());
    // The relationship and the skinning method depend on the registered path; the influence arrays
    // need only the joint order, which is present here.
    EXPECT_FALSE(Prim().GetRelationship(TfToken("skel:skeleton")).IsAuthored());
    EXPECT_FALSE(Attr("primvars:skel:skinningMethod").IsAuthored());
    EXPECT_EQ(Value<VtIntArray>("primvars:skel:jointIndices").size(), 8u);
}

// The rest of the mesh is written either way.
TEST_F(SkinningTest, ASkeletonWrittenAfterTheMeshLeavesOutTheSkinning) {
    // The mark sees only errors posted after its construction, so it has to stand before the
    // write. WriteSkeleton() is not called, so no joint order is known for the skeleton.
    TfErrorMark mark;
    ASSERT_TRUE(Write());
    EXPECT_FALSE(mark.IsClean());
    EXPECT_FALSE(Attr("primvars:skel:jointIndices").IsAuthored());
    EXPECT_FALSE(Attr("primvars:skel:jointWeights").IsAuthored());
    EXPECT_EQ(Value<VtIntArray>("faceVertexCounts"), (VtIntArray{3, 3}));
}

TEST_F(SkinningTest, AnInfluenceOutsideTheSkeletonLeavesOutTheSkinning) {
    WriteSkeleton();
    // The record will point into this vector, so it must live until the write is done.
    std::vector<const HostNode*> joints(Laid().influenceJoints,
                                        Laid().influenceJoints + Laid().influenceJointCount);
    // Entry 5 is the second influence of point 2. One foreign joint is enough to leave out both
    // arrays for the whole mesh.
    joints[5] = scene->Node(stranger);
    Laid().influenceJoints = joints.data();
    TfErrorMark mark;
    ASSERT_TRUE(WriteLaid());
    EXPECT_FALSE(mark.IsClean());
    EXPECT_FALSE(Attr("primvars:skel:jointIndices").IsAuthored());
    EXPECT_FALSE(Attr("primvars:skel:jointWeights").IsAuthored());
    // The binding does not depend on the influences and stays.
    EXPECT_EQ(Targets("skel:skeleton"), (std::vector<std::string>{"/Root/Rig/Skel"}));
}

// UsdSkel reads influencesPerPoint entries per point: arrays of any other length would
// give points the influences of their neighbours, so the mesh stays unskinned instead.
TEST_F(SkinningTest, InfluencesMustGiveEveryPointItsShare) {
    struct Case {
        const char* node;
        size_t joints;
        size_t weights;
        int32_t perPoint;
        bool written;
    };
    // The arrays are written only if the claim is positive and both lengths equal points times
    // claim. For the four points here, TwoEach needs 4 * 2 = 8 of each; OneEachClaimedTwo has 4
    // where 8 are needed, and BothLong has 10.
    const Case cases[] = {
        {"TwoEach", 8, 8, 2, true},      {"OneEach", 4, 4, 1, true},
        {"WeightShort", 8, 7, 2, false}, {"JointsShort", 6, 8, 2, false},
        {"BothLong", 10, 10, 2, false},  {"OneEachClaimedTwo", 4, 4, 2, false},
        {"NoneClaimed", 8, 8, 0, false}, {"NegativeClaim", 8, 8, -2, false},
    };
    // Called once for all cases. The bent copies below keep the skeleton pointer of the laid
    // record, so each finds the same entries; WriteBelow() would lay out a new skeleton record and
    // miss them.
    WriteSkeleton();
    const HostMesh& laid = Laid();
    std::vector<const HostNode*> joints(laid.influenceJoints,
                                        laid.influenceJoints + laid.influenceJointCount);
    // Padded with a joint of the skeleton, so the ten-entry case fails for its length and not for
    // a foreign joint.
    joints.resize(10, scene->Node(joint2));
    for (const Case& c : cases) {
        // Both vectors belong to one round and are only lent to the copied record, which is
        // written before they go.
        std::vector<const HostNode*> caseJoints(joints.begin(), joints.begin() + c.joints);
        std::vector<float> weights(c.weights, 0.5f);
        HostMesh bent = laid;
        bent.influenceJoints = caseJoints.data();
        bent.influenceJointCount = static_cast<uint32_t>(caseJoints.size());
        bent.influenceWeights = weights.data();
        bent.influenceWeightCount = static_cast<uint32_t>(weights.size());
        bent.influencesPerPoint = c.perPoint;
        const SdfPath nodePath = SdfPath("/Root").AppendChild(TfToken(c.node));
        UsdGeomXform::Define(writer.stage, nodePath);
        // A new mark for each round, so that an error from a rejected case does not count against
        // the next one.
        TfErrorMark mark;
        ASSERT_TRUE(WriteMesh(writer, &bent, nodePath)) << c.node;
        const UsdPrim prim = writer.stage->GetPrimAtPath(nodePath.AppendChild(TfToken("Body")));
        for (const char* name : {"primvars:skel:jointIndices", "primvars:skel:jointWeights"}) {
            EXPECT_EQ(prim.GetAttribute(TfToken(name)).HasAuthoredValue(), c.written)
                << c.node << " " << name;
        }
        // An error is posted exactly when the skinning is left out.
        EXPECT_EQ(mark.IsClean(), c.written) << c.node;
        // Still bound, so blend shapes keep their skeleton.
        EXPECT_TRUE(prim.GetRelationship(TfToken("skel:skeleton")).HasAuthoredTargets()) << c.node;
    }
}

// A trailing partial face is dropped, and with it every face-varying entry past the whole
// triangles: normal indices, UV indices, and the pairs of a UV set without indices.
TEST_F(MeshWriterTest, FaceVaryingArraysAreCutWithAPartialFace) {
    struct Case {
        const char* node;
        std::vector<int32_t> faceVertexIndices;
        size_t faceVertices;
    };
    // Five face vertices hold one whole triangle, 5 - 5 % 3 = 3, so all per-corner arrays are cut
    // to 3. The six of the second case stay, which shows that the cut comes from the faces and not
    // from the arrays.
    const Case cases[] = {
        {"Partial", {0, 1, 2, 2, 1}, 3},
        {"Whole", {0, 1, 2, 2, 1, 3}, 6},
    };
    for (const Case& c : cases) {
        Model().faceVertexIndices = c.faceVertexIndices;
        Model().normals = {{0, 0, 1}, {0, 1, 0}};
        Model().normalIndices = {0, 0, 0, 1, 1, 1};
        // The first set is indexed, so its indices are cut. The second has one pair per corner and
        // no indices, so its values are cut instead.
        Model().uvSets = {{{{0, 0}, {1, 0}}, {0, 1, 0, 1, 0, 1}},
                          {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0}}, {}}};
        const UsdPrim prim = WriteBelow(c.node);
        VtIntArray faceVertexIndices;
        prim.GetAttribute(TfToken("faceVertexIndices")).Get(&faceVertexIndices);
        EXPECT_EQ(faceVertexIndices.size(), c.faceVertices) << c.node;
        for (const char* name : {"primvars:normals", "primvars:st0"}) {
            VtIntArray indices;
            EXPECT_TRUE(UsdGeomPrimvar(prim.GetAttribute(TfToken(name))).GetIndices(&indices));
            EXPECT_EQ(indices.size(), c.faceVertices) << c.node << " " << name;
        }
        VtVec2fArray unindexed;
        prim.GetAttribute(TfToken("primvars:st1")).Get(&unindexed);
        EXPECT_EQ(unindexed.size(), c.faceVertices) << c.node;
        // Indexed values are looked up, not laid per face vertex: they stay whole.
        VtVec2fArray indexedValues;
        prim.GetAttribute(TfToken("primvars:st0")).Get(&indexedValues);
        EXPECT_EQ(indexedValues.size(), 2u) << c.node;
    }
}

TEST_F(MeshWriterTest, BlendShapeTargetsAreNamedChildrenInOrder) {
    // Covers a null name and a repeated one. The cast is needed because the entries of a braced
    // list must share one type, and a bare nullptr has another.
    for (const char* name : {"Smile", static_cast<const char*>(nullptr), "Smile", "Blink"}) {
        hostscene::BlendShapeModel& shape = builder.BlendShape(builder.AddBlendShape(mesh, name));
        shape.offsets = {{0, 0, 1}};
        shape.pointIndices = {3};
    }
    ASSERT_TRUE(Write());
    // Four shapes were added and three come out: the one without a name is skipped, and the second
    // Smile gets a suffix.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Smile", "Smile_0", "Blink"}));
    EXPECT_EQ(Value<VtTokenArray>("skel:blendShapes"),
              (VtTokenArray{TfToken("Smile"), TfToken("Smile_0"), TfToken("Blink")}));
    // Names and targets are matched by position in USD, so the skipped shape must be missing from
    // both lists.
    EXPECT_EQ(Targets("skel:blendShapeTargets"),
              (std::vector<std::string>{kMeshPath + "/Smile", kMeshPath + "/Smile_0",
                                        kMeshPath + "/Blink"}));
    EXPECT_EQ(Prim("/Smile_0").GetTypeName(), "BlendShape");
    EXPECT_EQ(Value<VtVec3fArray>("offsets", "/Blink"), (VtVec3fArray{GfVec3f(0, 0, 1)}));
    EXPECT_EQ(Value<VtIntArray>("pointIndices", "/Blink"), (VtIntArray{3}));
    // Written whether or not the mesh is bound to a skeleton.
    EXPECT_FALSE(Prim().HasAPI(TfToken("SkelBindingAPI")));
}

// The subset holds the name first, so the blend shape prim has to give way. Only its prim name
// changes here; between two targets of the same name, the suffix also goes into skel:blendShapes,
// where entries must differ.
TEST_F(MeshWriterTest, ATargetNamedLikeASubsetGetsANameOfItsOwn) {
    AddMaterial("Smile");
    AddMaterial("Cloth");
    Model().materialIndices = {0, 1};
    Model().faceMaterials = {0, 1};
    builder.AddBlendShape(mesh, "Smile");
    ASSERT_TRUE(Write());
    EXPECT_EQ(Prim("/Smile").GetTypeName(), "GeomSubset");
    EXPECT_EQ(Prim("/Smile_0").GetTypeName(), "BlendShape");
    EXPECT_EQ(Targets("skel:blendShapeTargets"),
              (std::vector<std::string>{kMeshPath + "/Smile_0"}));
    // The weight tracks' name need not be the prim's: it is the target's own.
    EXPECT_EQ(Value<VtTokenArray>("skel:blendShapes"), (VtTokenArray{TfToken("Smile")}));
}

TEST_F(MeshWriterTest, NullArraysWithCountsReadAsEmpty) {
    AddMaterial("Skin");
    AddMaterial("Cloth");
    Model().materialIndices = {0, 1};
    Model().faceMaterials = {0, 1};
    HostMesh& laid = Laid();
    // Each pointer is cleared while its count stays above zero, so code that trusted the count
    // alone would read through null.
    laid.normals = nullptr;
    laid.normalCount = 5;
    laid.uvSets = nullptr;
    laid.uvSetCount = 2;
    laid.holeIndices = nullptr;
    laid.holeIndexCount = 2;
    laid.blendShapes = nullptr;
    laid.blendShapeCount = 3;
    laid.faceMaterials = nullptr;
    laid.faceMaterialCount = 2;
    laid.influenceJoints = nullptr;
    laid.influenceJointCount = 4;
    ASSERT_TRUE(WriteLaid());
    // Two valid slots would normally give subsets, but without the per-face array no face falls
    // into either, and the nulled blend shapes add no children.
    EXPECT_TRUE(ChildNames().empty());
    for (const char* name : {"normals", "primvars:normals", "primvars:st0", "holeIndices",
                             "skel:blendShapes", "primvars:skel:jointIndices"}) {
        EXPECT_FALSE(Attr(name).HasAuthoredValue()) << name;
    }
}

TEST(RtxAttributeTokensTest, EveryThreadSeesTheOneSet) {
    // Sized before the threads start, so each writes an element of its own and no lock is needed.
    std::vector<const RtxAttributeTokensType*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value, because the loop variable moves on while the thread
        // runs.
        threads.emplace_back([&seen, i] { seen[i] = CreateRtxAttributeTokens(); });
    }
    // Joining first makes the threads' writes visible to the checks below.
    for (std::thread& t : threads) t.join();
    for (const RtxAttributeTokensType* tokens : seen) {
        // Compares addresses, not contents: a second set with equal tokens would fail.
        EXPECT_EQ(tokens, RtxAttributeTokens.operator->());
    }
    EXPECT_EQ(RtxAttributeTokens->doNotCastShadows, "doNotCastShadows");
    EXPECT_EQ(RtxAttributeTokens->allTokens,
              (std::vector<TfToken>{TfToken("doNotCastShadows"), TfToken("visibleInPrimaryRay")}));
}

}  // namespace
}  // namespace exporter
