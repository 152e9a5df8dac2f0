/*
 * Checks the skel binding properties on a mesh prim, and the schema types of the prims that go
 * with them. The tests write through a UsdSkelBindingAPI or a typed schema, then read back through
 * the attribute handles, the layer fields or the layer's text. An applied handle and a plain one
 * differ in truth value and in the apiSchemas list, yet the plain one can write properties too.
 */
#include "usd/usdGeom/mesh.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdSkel/binding_api.h"
#include "usd/usdSkel/blend_shape.h"
#include "usd/usdSkel/root.h"
#include "usd/usdSkel/tokens.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

class SkelBindingTest : public StageTest {
  protected:
    // Built after the base class, whose stage it needs, and anew for each test.
    UsdGeomMesh mesh = UsdGeomMesh::Define(stage, SdfPath("/Root/M"));
};

TEST_F(SkelBindingTest, JointPrimvarsAreVertexOrConstantWithTheirElementSize) {
    const UsdSkelBindingAPI binding = UsdSkelBindingAPI::Apply(mesh.GetPrim());
    ASSERT_TRUE(binding);
    // False asks for vertex interpolation, with 4 values for each point; the true below asks for
    // constant, and without a size no element size is authored.
    const UsdGeomPrimvar indices = binding.CreateJointIndicesPrimvar(false, 4);
    const UsdGeomPrimvar weights = binding.CreateJointWeightsPrimvar(true);
    EXPECT_EQ(indices.GetName(), UsdSkelTokens->primvarsSkelJointIndices);
    EXPECT_EQ(indices.GetTypeName(), SdfValueTypeNames->IntArray);
    EXPECT_EQ(indices.GetInterpolation(), UsdGeomTokens->vertex);
    EXPECT_EQ(indices.GetElementSize(), 4);
    EXPECT_EQ(weights.GetTypeName(), SdfValueTypeNames->FloatArray);
    EXPECT_EQ(weights.GetInterpolation(), UsdGeomTokens->constant);
    EXPECT_FALSE(weights.HasAuthoredElementSize());
}

TEST_F(SkelBindingTest, PropertiesAreAuthoredThroughAnUnappliedHandleToo) {
    const UsdSkelBindingAPI binding(mesh.GetPrim());
    // Without Apply the prim does not list the schema, so the handle tests false, though the calls
    // below still write.
    EXPECT_FALSE(binding);
    binding.CreateBlendShapesAttr();
    binding.CreateBlendShapeTargetsRel().AddTarget(SdfPath("/Root/M/Smile"));
    EXPECT_EQ(FieldAs<SdfVariability>("/Root/M.skel:blendShapes", SdfFieldKeys().variability),
              SdfVariability::Uniform);
    // Creating the attribute writes its spec and variability but no value.
    EXPECT_EQ(Field("/Root/M.skel:blendShapes", SdfFieldKeys().default_), nullptr);
    EXPECT_TRUE(mesh.GetPrim().GetAppliedSchemas().empty());
    EXPECT_NE(Text().find("prepend rel skel:blendShapeTargets = </Root/M/Smile>"),
              std::string::npos);
}

TEST_F(SkelBindingTest, SkeletonRelationshipAndSkinningMethod) {
    const UsdSkelBindingAPI binding = UsdSkelBindingAPI::Apply(mesh.GetPrim());
    binding.CreateSkeletonRel().AddTarget(SdfPath("/Root/Skel"));
    binding.CreateSkinningMethodAttr(VtValue(UsdSkelTokens->classicLinear));
    const std::string text = Text();
    EXPECT_NE(text.find("prepend apiSchemas = [\"SkelBindingAPI\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("prepend rel skel:skeleton = </Root/Skel>"), std::string::npos) << text;
    EXPECT_NE(text.find("uniform token primvars:skel:skinningMethod = \"classicLinear\""),
              std::string::npos)
        << text;
}

TEST_F(SkelBindingTest, SchemaTypesOfTheSkelPrims) {
    const UsdSkelRoot root = UsdSkelRoot::Define(stage, SdfPath("/Root"));
    const UsdSkelBlendShape shape = UsdSkelBlendShape::Define(stage, SdfPath("/Root/M/Smile"));
    EXPECT_TRUE(root.GetPrim().IsA(TfToken("Boundable")));
    EXPECT_EQ(shape.CreateOffsetsAttr().GetTypeName(), SdfValueTypeNames->Vector3fArray);
    EXPECT_EQ(shape.CreatePointIndicesAttr().GetVariability(), SdfVariability::Uniform);
}

}  // namespace
}  // namespace usdcore::test
