/*
 * Authors small stages through the USD API and compares the layer's whole text with a literal, so
 * indentation, property order and blank lines count as much as values. Two helpers fill the
 * fixture's stage with an animated transform and a bound mesh. The last test puts both on one
 * stage and hands the text to a strict check by real USD, where that check is available.
 */
#include "support/usd_check.h"
#include "usd/usd/references.h"
#include "usd/usdGeom/scope.h"
#include "usd/usdGeom/xform.h"
#include "usd/usdGeom/xform_common_api.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

// What the core authors, as a text layer: the forms readers and golden files see.
class AuthoredTextTest : public StageTest {
  protected:
    // Sets a default and then two samples on the same translate op, so the text holds both a plain
    // value and a timeSamples block. The order of the three Add calls becomes xformOpOrder, while
    // the attributes print by name: orient, scale, translate.
    void AnimatedNode() {
        const UsdGeomXform node = UsdGeomXform::Define(stage, SdfPath("/Node"));
        const UsdGeomXformOp translate = node.AddTranslateOp();
        translate.Set(GfVec3d(0, 10, 0));
        node.AddOrientOp().Set(GfQuatf(1, 0, 0, 0));
        node.AddScaleOp().Set(GfVec3f(1, 1, 1));
        translate.Set(GfVec3d(0, 10, 0), 0.0);
        translate.Set(GfVec3d(5, 10, 0), 24.0);
    }

    // Gives /Root no type, so it prints as a bare def. AddTarget makes a prepended list edit and
    // SetTargets an explicit list, hence "prepend rel" for the skeleton and plain "rel" for the
    // material.
    void BoundMesh() {
        const UsdPrim body = Define("/Root/Body", "Mesh");
        body.ApplyAPI(TfToken("SkelBindingAPI"));
        body.GetReferences().AddReference("./Body.usda");
        body.GetRelationship(TfToken("skel:skeleton")).AddTarget(SdfPath("/Root/Rig/Skel"));
        body.CreateRelationship(TfToken("material:binding"), false)
            .SetTargets({SdfPath("/Root/Looks/Skin")});
    }
};

TEST_F(AuthoredTextTest, XformOpsWithSamples) {
    AnimatedNode();
    EXPECT_EQ(Text(), R"(#usda 1.0

def Xform "Node"
{
    quatf xformOp:orient = (1, 0, 0, 0)
    float3 xformOp:scale = (1, 1, 1)
    double3 xformOp:translate = (0, 10, 0)
    double3 xformOp:translate.timeSamples = {
        0: (0, 10, 0),
        24: (5, 10, 0),
    }
    uniform token[] xformOpOrder = ["xformOp:translate", "xformOp:orient", "xformOp:scale"]
}

)");
}

// Defining the child first brings /R into being untyped; the later Define must type that same prim
// and keep Looks inside it.
TEST_F(AuthoredTextTest, LooksDefinedBeforeTheRootPrim) {
    UsdGeomScope::Define(stage, SdfPath("/R/Looks"));
    UsdGeomXform::Define(stage, SdfPath("/R"));
    EXPECT_EQ(Text(), R"(#usda 1.0

def Xform "R"
{
    def Scope "Looks"
    {
    }
}

)");
}

// One attribute serves both order entries: the inverted one names the pivot again, with no second
// value authored.
TEST_F(AuthoredTextTest, PivotOnAFreshMesh) {
    UsdGeomXformCommonAPI(Define("/Body", "Mesh")).SetPivot(GfVec3f(1, 2, 3));
    EXPECT_EQ(Text(), R"(#usda 1.0

def Mesh "Body"
{
    float3 xformOp:translate:pivot = (1, 2, 3)
    uniform token[] xformOpOrder = ["xformOp:translate:pivot", "!invert!xformOp:translate:pivot"]
}

)");
}

TEST_F(AuthoredTextTest, AppliedSchemaReferenceAndTargets) {
    BoundMesh();
    EXPECT_EQ(Text(), R"(#usda 1.0

def "Root"
{
    def Mesh "Body" (
        prepend apiSchemas = ["SkelBindingAPI"]
        prepend references = @./Body.usda@
    )
    {
        rel material:binding = </Root/Looks/Skin>
        prepend rel skel:skeleton = </Root/Rig/Skel>
    }
}

)");
}

TEST_F(AuthoredTextTest, RealUsdReadsTheAuthoredLayerWithoutWarnings) {
    SKIP_WITHOUT_USD_CHECK();
    AnimatedNode();
    BoundMesh();
    const UsdPrim body = stage->GetPrimAtPath(SdfPath("/Root/Body"));
    UsdGeomXformCommonAPI(body).SetPivot(GfVec3f(1, 2, 3));
    // The referenced file does not exist here; a cleared list op must leave nothing behind.
    body.GetReferences().ClearReferences();
    const test_support::UsdCheckResult result =
        test_support::RunUsdCheckOnText(Text(), {"--strict", "--json"});
    EXPECT_EQ(result.status, 0) << result.errors;
    // The needles include their JSON quotes, so the inverted entry, which contains the plain pivot
    // name, cannot satisfy the search for it.
    for (const char* expected : {"\"xformOp:translate:pivot\"", "\"SkelBindingAPI\"",
                                 "\"/Root/Rig/Skel\"", "\"!invert!xformOp:translate:pivot\""})
        EXPECT_NE(result.output.find(expected), std::string::npos) << expected << "\n"
                                                                   << result.output;
}

}  // namespace
}  // namespace usdcore::test
