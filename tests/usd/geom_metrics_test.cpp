/*
 * Sets stage metrics and model kinds through the public API, then reads the authored field back
 * with FieldAs, at "/" for stage metadata and at the prim path for kind. A refused call is
 * detected with a TfErrorMark, which has to exist before the call that is expected to fail.
 */
#include "usd/kind/model_api.h"
#include "usd/kind/tokens.h"
#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/tokens.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

using MetricsTest = StageTest;

TEST_F(MetricsTest, UpAxisAcceptsOnlyYAndZ) {
    EXPECT_EQ(UsdGeomGetStageUpAxis(stage), UsdGeomTokens->y);
    EXPECT_TRUE(UsdGeomSetStageUpAxis(stage, UsdGeomTokens->z));
    TfErrorMark mark;
    // The refused x raises an error and writes nothing, so the z set above is still the authored
    // value.
    EXPECT_FALSE(UsdGeomSetStageUpAxis(stage, UsdGeomTokens->x));
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(FieldAs<TfToken>("/", SdfFieldKeys().upAxis), "Z");
}

TEST_F(MetricsTest, MetersPerUnitReadsAsCentimetresUntilAuthored) {
    EXPECT_EQ(UsdGeomGetStageMetersPerUnit(stage), 0.01);
    EXPECT_TRUE(UsdGeomSetStageMetersPerUnit(stage, 1.0));
    EXPECT_EQ(FieldAs<double>("/", SdfFieldKeys().metersPerUnit), 1.0);
}

TEST_F(MetricsTest, KindIsPrimMetadataOverwrittenBySetKind) {
    const UsdModelAPI model(Define("/Char", "Xform"));
    EXPECT_TRUE(model.SetKind(KindTokens->group));
    EXPECT_TRUE(model.SetKind(KindTokens->component));
    TfToken kind;
    EXPECT_TRUE(model.GetKind(&kind));
    EXPECT_EQ(kind, KindTokens->component);
    EXPECT_EQ(FieldAs<TfToken>("/Char", SdfFieldKeys().kind), "component");

    TfErrorMark mark;
    EXPECT_FALSE(UsdModelAPI(stage->GetPseudoRoot()).SetKind(KindTokens->group));
    EXPECT_FALSE(mark.IsClean());
}

TEST(KindTest, HierarchyOfModelKinds) {
    EXPECT_TRUE(KindIsA(KindTokens->assembly, KindTokens->model));
    EXPECT_TRUE(KindIsA(KindTokens->component, KindTokens->model));
    // Component and group are siblings below model, and subcomponent stands outside that branch.
    EXPECT_FALSE(KindIsA(KindTokens->subcomponent, KindTokens->model));
    EXPECT_FALSE(KindIsA(KindTokens->component, KindTokens->group));
}

}  // namespace
}  // namespace usdcore::test
