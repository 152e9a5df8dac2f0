/*
 * Checks when UsdGeomXformCommonAPI accepts the ops already on a prim and how SetPivot extends
 * them. Each parameterised case builds an op stack, calls SetPivot once and compares the return
 * value, the authored xformOpOrder and the pivot value. The compatible form shown here is
 * translate, pivot, a three-axis rotate, scale and inverse pivot, in that order, with absent ops
 * allowed. A refused call must leave the order as the setup made it.
 */
#include "usd/usdGeom/xform.h"
#include "usd/usdGeom/xform_common_api.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

using Ops = void (*)(const UsdGeomXformable&);

// One starting op stack and its expected outcome. The setup is a plain function pointer, so the
// lambdas that fill it cannot capture anything.
struct PivotCase {
    const char* label;
    const char* type;
    Ops setup;
    bool accepted;
    std::vector<std::string> order;  // after the call
};

const TfToken kPivot("pivot");

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the case.
void PrintTo(const PivotCase& c, std::ostream* os) { *os << c.label; }

class SetPivotTest : public StageTest, public ::testing::WithParamInterface<PivotCase> {};

TEST_P(SetPivotTest, WritesThePivotOnlyOnCompatibleOps) {
    const PivotCase& c = GetParam();
    const UsdGeomXformable prim(Define("/P", c.type));
    c.setup(prim);
    TfErrorMark mark;
    EXPECT_EQ(UsdGeomXformCommonAPI(prim.GetPrim()).SetPivot(GfVec3f(1, 2, 3)), c.accepted);
    const VtTokenArray order = FieldAs<VtTokenArray>("/P.xformOpOrder", SdfFieldKeys().default_);
    EXPECT_EQ(Strings(TfTokenVector(order.begin(), order.end())), c.order);
    GfVec3f pivot;
    // Get into a GfVec3f also shows that the pivot can be read in float precision. In
    // pivotWithoutInverseRefused the attribute exists but has no value, so Get returns false there
    // as well.
    const bool pivotSet =
        prim.GetPrim().GetAttribute(TfToken("xformOp:translate:pivot")).Get(&pivot);
    EXPECT_EQ(pivotSet, c.accepted);
    if (pivotSet) {
        EXPECT_EQ(pivot, GfVec3f(1, 2, 3));
    }
}

// The pivot offset and its inverse enclose the rotate and scale, so those act about the pivot
// point. Both names refer to the same attribute.
const std::vector<std::string> kPivotPair = {"xformOp:translate:pivot",
                                             "!invert!xformOp:translate:pivot"};

INSTANTIATE_TEST_SUITE_P(
    Compatibility, SetPivotTest,
    ::testing::Values(
        PivotCase{"freshMesh", "Mesh", [](const UsdGeomXformable&) {}, true, kPivotPair},
        PivotCase{"translateRotateScale",
                  "Xform",
                  [](const UsdGeomXformable& x) {
                      // The pivot goes between translate and rotate and its inverse after scale,
                      // giving five entries from three. The "joint" suffix on the rotate does not
                      // make the stack incompatible.
                      x.AddTranslateOp();
                      x.AddRotateXYZOp(UsdGeomXformOp::PrecisionFloat, TfToken("joint"));
                      x.AddScaleOp();
                  },
                  true,
                  {"xformOp:translate", "xformOp:translate:pivot", "xformOp:rotateXYZ:joint",
                   "xformOp:scale", "!invert!xformOp:translate:pivot"}},
        PivotCase{"existingPivotPair", "Xform",
                  [](const UsdGeomXformable& x) {
                      // A complete pair is reused, so the order stays at two entries.
                      x.AddTranslateOp(UsdGeomXformOp::PrecisionFloat, kPivot);
                      x.AddTranslateOp(UsdGeomXformOp::PrecisionFloat, kPivot, true);
                  },
                  true, kPivotPair},
        PivotCase{"resetKept",
                  "Xform",
                  [](const UsdGeomXformable& x) { x.SetXformOpOrder({x.AddScaleOp()}, true); },
                  true,
                  {"!resetXformStack!", "xformOp:translate:pivot", "xformOp:scale",
                   "!invert!xformOp:translate:pivot"}},
        PivotCase{"orientRefused",
                  "Xform",
                  [](const UsdGeomXformable& x) {
                      // Orient stores a quaternion, which does not fit the three-axis rotate slot.
                      x.AddTranslateOp();
                      x.AddOrientOp();
                      x.AddScaleOp();
                  },
                  false,
                  {"xformOp:translate", "xformOp:orient", "xformOp:scale"}},
        PivotCase{"singleAxisRefused",
                  "Xform",
                  [](const UsdGeomXformable& x) { x.AddRotateXOp(); },
                  false,
                  {"xformOp:rotateX"}},
        PivotCase{"suffixedTranslateRefused",
                  "Xform",
                  [](const UsdGeomXformable& x) {
                      // A suffix is accepted on the rotate above, but a translate may carry no
                      // suffix other than pivot.
                      x.AddTranslateOp(UsdGeomXformOp::PrecisionDouble, TfToken("offset"));
                  },
                  false,
                  {"xformOp:translate:offset"}},
        PivotCase{"wrongOrderRefused",
                  "Xform",
                  [](const UsdGeomXformable& x) {
                      x.AddScaleOp();
                      x.AddTranslateOp();
                  },
                  false,
                  {"xformOp:scale", "xformOp:translate"}},
        PivotCase{"pivotWithoutInverseRefused",
                  "Xform",
                  [](const UsdGeomXformable& x) {
                      // A pivot whose offset is not undone later would move the prim, so half a
                      // pair is not completed but refused.
                      x.AddTranslateOp(UsdGeomXformOp::PrecisionFloat, kPivot);
                  },
                  false,
                  {"xformOp:translate:pivot"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StageTest, SetPivotFailsToSetAReusedDoublePivot) {
    const UsdPrim prim = Define("/P", "Xform");
    // The attribute exists as double3 before any op is in the order, so SetPivot takes it over
    // with that type.
    prim.CreateAttribute(TfToken("xformOp:translate:pivot"), SdfValueTypeNames->Double3, false);
    TfErrorMark mark;
    // The pair enters the order before the value is written, and the GfVec3f does not match
    // double3. The call therefore returns false with the order already authored and the pivot
    // without a value.
    EXPECT_FALSE(UsdGeomXformCommonAPI(prim).SetPivot(GfVec3f(1, 2, 3)));
    const VtTokenArray order = FieldAs<VtTokenArray>("/P.xformOpOrder", SdfFieldKeys().default_);
    EXPECT_EQ(Strings(TfTokenVector(order.begin(), order.end())), kPivotPair);
    EXPECT_FALSE(prim.GetAttribute(TfToken("xformOp:translate:pivot")).HasAuthoredValue());
}

TEST_F(StageTest, CommonAPIFitsOnlyCompatibleXformables) {
    const UsdGeomXformable xform(Define("/X", "Xform"));
    EXPECT_TRUE(UsdGeomXformCommonAPI(xform.GetPrim()));
    // An API object made after this op is invalid, though the prim is the same one.
    xform.AddOrientOp();
    EXPECT_FALSE(UsdGeomXformCommonAPI(xform.GetPrim()));
    // Scope is not an xformable type, so it fails without any ops being involved.
    EXPECT_FALSE(UsdGeomXformCommonAPI(Define("/S", "Scope")));
}

}  // namespace
}  // namespace usdcore::test
