/*
 * Checks the skeleton and animation schemas: the type and variability of their attributes, which
 * base types their prims have, and how half and quaternion samples are spelled in the layer's
 * text. Both prims come from the fixture; the tests create attributes on them through the schema
 * objects and compare handles or text.
 */
#include "usd/usdGeom/tokens.h"
#include "usd/usdSkel/animation.h"
#include "usd/usdSkel/skeleton.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

class SkelSchemaTest : public StageTest {
  protected:
    // Members are built in the order declared, so the skeleton prim exists before the animation is
    // defined beneath it.
    UsdSkelSkeleton skeleton = UsdSkelSkeleton::Define(stage, SdfPath("/Root/Skel"));
    UsdSkelAnimation animation = UsdSkelAnimation::Define(stage, SdfPath("/Root/Skel/Anim"));
};

TEST_F(SkelSchemaTest, PropertiesHaveTheirDeclaredTypes) {
    struct Case {
        UsdAttribute attribute;
        SdfValueTypeName type;
        SdfVariability variability;
    };
    const Case cases[] = {
        {skeleton.CreateJointsAttr(), SdfValueTypeNames->TokenArray, SdfVariability::Uniform},
        {skeleton.CreateJointNamesAttr(), SdfValueTypeNames->TokenArray, SdfVariability::Uniform},
        {skeleton.CreateBindTransformsAttr(), SdfValueTypeNames->Matrix4dArray,
         SdfVariability::Uniform},
        {skeleton.CreateRestTransformsAttr(), SdfValueTypeNames->Matrix4dArray,
         SdfVariability::Uniform},
        {animation.CreateJointsAttr(), SdfValueTypeNames->TokenArray, SdfVariability::Uniform},
        {animation.CreateTranslationsAttr(), SdfValueTypeNames->Float3Array,
         SdfVariability::Varying},
        {animation.CreateRotationsAttr(), SdfValueTypeNames->QuatfArray, SdfVariability::Varying},
        {animation.CreateScalesAttr(), SdfValueTypeNames->Half3Array, SdfVariability::Varying},
        {animation.CreateBlendShapesAttr(), SdfValueTypeNames->TokenArray, SdfVariability::Uniform},
        {animation.CreateBlendShapeWeightsAttr(), SdfValueTypeNames->FloatArray,
         SdfVariability::Varying},
    };
    for (const Case& c : cases) {
        const std::string name = c.attribute.GetName().GetString();
        EXPECT_EQ(c.attribute.GetTypeName(), c.type) << name;
        EXPECT_EQ(c.attribute.GetVariability(), c.variability) << name;
        // Create calls without a value must leave the attribute with no authored value.
        EXPECT_FALSE(c.attribute.HasAuthoredValue()) << name;
    }
}

TEST_F(SkelSchemaTest, ASkeletonIsImageableAndAnAnimationIsNot) {
    EXPECT_TRUE(skeleton);
    EXPECT_TRUE(skeleton.GetPrim().IsA(TfToken("Boundable")));
    EXPECT_TRUE(skeleton.CreatePurposeAttr().Set(UsdGeomTokens->guide));
    EXPECT_TRUE(animation);
    EXPECT_FALSE(animation.GetPrim().IsA(TfToken("Imageable")));
    // A schema object made on a prim of another type tests false.
    EXPECT_FALSE(UsdSkelAnimation(skeleton.GetPrim()));
}

TEST_F(SkelSchemaTest, HalfScalesAndQuaternionsAreWrittenAsUsdSpellsThem) {
    // A half has 11 significant bits, so 0.1 becomes 1638/16384, printed as 0.0999756; 1 and 2 are
    // exact and print without a fraction. The sample goes in at time 3, which gives the "3:" in
    // the text.
    animation.CreateScalesAttr().Set(VtValue(VtArray<GfVec3h>{GfVec3h(GfHalf(0.1f), 1, 2)}), 3.0);
    // The real part comes first, in the constructor as in the text.
    animation.CreateRotationsAttr().Set(VtValue(VtArray<GfQuatf>{GfQuatf(1, 0, 0, 0)}), 3.0);
    const std::string text = Text();
    EXPECT_NE(text.find("3: [(0.0999756, 1, 2)],"), std::string::npos) << text;
    EXPECT_NE(text.find("half3[] scales.timeSamples"), std::string::npos) << text;
    EXPECT_NE(text.find("3: [(1, 0, 0, 0)],"), std::string::npos) << text;
}

}  // namespace
}  // namespace usdcore::test
