/*
 * Tests how UsdGeomXformable creates ops, records them in xformOpOrder and reads them back. An op
 * has two parts, an attribute holding the value and a name in the order array, and the tests make
 * these disagree on purpose: an attribute without an entry, an entry without an attribute, or two
 * entries for one attribute. Op type comes from the attribute name, and precision from the type of
 * the attribute.
 */
#include "usd/usdGeom/xform.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

class XformableTest : public StageTest {
  protected:
    // Reads the authored array straight from the layer, so the tests see the stored names,
    // including the reset and inverse markers.
    std::vector<std::string> Order(const std::string& prim = "/X") const {
        const VtTokenArray order =
            FieldAs<VtTokenArray>(prim + ".xformOpOrder", SdfFieldKeys().default_);
        return Strings(TfTokenVector(order.begin(), order.end()));
    }

    UsdGeomXform xform = UsdGeomXform::Define(stage, SdfPath("/X"));
};

TEST_F(XformableTest, AddHelpersUseTheirDefaultPrecisions) {
    using Add = UsdGeomXformOp (*)(const UsdGeomXformable&);
    // Each lambda calls its helper without a precision, so the default of that helper applies. The
    // generic AddXformOp defaults to double, which is why scale appears as both float3 and
    // double3.
    const struct {
        Add add;
        const char* typeName;
    } cases[] = {
        {[](const UsdGeomXformable& x) { return x.AddTranslateOp(); }, "double3"},
        {[](const UsdGeomXformable& x) { return x.AddScaleOp(); }, "float3"},
        {[](const UsdGeomXformable& x) { return x.AddRotateXOp(); }, "float"},
        {[](const UsdGeomXformable& x) { return x.AddRotateZYXOp(); }, "float3"},
        {[](const UsdGeomXformable& x) { return x.AddOrientOp(); }, "quatf"},
        {[](const UsdGeomXformable& x) { return x.AddTransformOp(); }, "matrix4d"},
        {[](const UsdGeomXformable& x) { return x.AddXformOp(UsdGeomXformOp::TypeScale); },
         "double3"},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A fresh prim per case is needed because two cases add xformOp:scale, and the second
        // would be refused on a shared prim.
        const UsdGeomXformable prim(Define("/P" + std::to_string(index++), "Xform"));
        const UsdGeomXformOp op = c.add(prim);
        ASSERT_TRUE(op) << c.typeName;
        EXPECT_EQ(op.GetTypeName().GetAsToken(), c.typeName);
        EXPECT_FALSE(op.GetAttr().IsCustom());
        EXPECT_FALSE(op.GetAttr().HasAuthoredValue());
    }
}

TEST_F(XformableTest, AppendsToTheOrderAndAuthorsTheWholeArray) {
    xform.AddTranslateOp();
    xform.AddOrientOp();
    xform.AddScaleOp();
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"xformOp:translate", "xformOp:orient", "xformOp:scale"}));
    EXPECT_EQ(FieldAs<SdfVariability>("/X.xformOpOrder", SdfFieldKeys().variability),
              SdfVariability::Uniform);
}

TEST_F(XformableTest, AnOpAlreadyInTheOrderIsRefused) {
    xform.AddTranslateOp();
    TfErrorMark mark;
    // The check is on the full op name in the order. A second identical name is refused with an
    // error, and the order keeps its single entry.
    EXPECT_FALSE(xform.AddTranslateOp());
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(Order(), (std::vector<std::string>{"xformOp:translate"}));
    // The inverse is another name in the order.
    EXPECT_TRUE(xform.AddTranslateOp(UsdGeomXformOp::PrecisionDouble, TfToken(), true));
}

TEST_F(XformableTest, ReusesAnExistingAttributeWithItsOwnPrecision) {
    // Creates the attribute without touching xformOpOrder, so the add below is not a duplicate and
    // may reuse it.
    xform.GetPrim().CreateAttribute(TfToken("xformOp:translate"), SdfValueTypeNames->Float3, false);
    TfErrorMark mark;
    const UsdGeomXformOp op = xform.AddTranslateOp(UsdGeomXformOp::PrecisionDouble);
    ASSERT_TRUE(op);
    // The mismatch raises an error but still returns a usable op. The existing float3 type wins,
    // so later a GfVec3d is refused and a GfVec3f accepted, with no conversion between them.
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(op.GetPrecision(), UsdGeomXformOp::PrecisionFloat);
    EXPECT_FALSE(op.Set(GfVec3d(1, 2, 3)));
    EXPECT_TRUE(op.Set(GfVec3f(1, 2, 3)));
}

TEST_F(XformableTest, TransformOpIsForcedToDoublePrecision) {
    TfErrorMark mark;
    // A transform has only matrix4d as its value type. The float request is reported as an error
    // and the op is created in double.
    const UsdGeomXformOp op = xform.AddTransformOp(UsdGeomXformOp::PrecisionFloat);
    EXPECT_FALSE(mark.IsClean());
    ASSERT_TRUE(op);
    EXPECT_EQ(op.GetTypeName(), SdfValueTypeNames->Matrix4d);
}

TEST_F(XformableTest, ClearingAuthorsAnEmptyOrderAndKeepsTheOps) {
    xform.AddTranslateOp().Set(GfVec3d(0, 10, 0));
    // Writes an empty array instead of removing the field. The op attribute and its value stay on
    // the prim.
    EXPECT_TRUE(xform.ClearXformOpOrder());
    const VtValue* order = Field("/X.xformOpOrder", SdfFieldKeys().default_);
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->Get<VtTokenArray>().empty());
    EXPECT_TRUE(xform.GetOrderedXformOps().empty());

    TfErrorMark mark;
    // The name has left the order, so adding it again is allowed. It finds the old double3
    // attribute, which explains the precision error and the value (0, 10, 0) still being there.
    const UsdGeomXformOp again = xform.AddTranslateOp(UsdGeomXformOp::PrecisionFloat);
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(again.GetPrecision(), UsdGeomXformOp::PrecisionDouble);
    GfVec3d kept;
    EXPECT_TRUE(again.Get(&kept));
    EXPECT_EQ(kept, GfVec3d(0, 10, 0));
}

TEST_F(XformableTest, OrderedOpsSkipMissingAttributesAndHonourTheReset) {
    const UsdGeomXformOp translate = xform.AddTranslateOp();
    // Written directly to the layer, since the add helpers create an attribute for each name they
    // append.
    Layer().SetField(SdfPath("/X.xformOpOrder"), SdfFieldKeys().default_,
                     VtValue(VtTokenArray{TfToken("xformOp:scale"), TfToken("!resetXformStack!"),
                                          TfToken("xformOp:rotateX:missing"),
                                          TfToken("!invert!xformOp:translate")}));
    bool resets = false;
    TfErrorMark mark;
    const std::vector<UsdGeomXformOp> ops = xform.GetOrderedXformOps(&resets);
    EXPECT_TRUE(resets);
    // Of the four entries, one is the reset marker and two name attributes that do not exist,
    // xformOp:scale and xformOp:rotateX:missing. That accounts for two warnings and leaves one op.
    EXPECT_EQ(mark.GetWarningCount(), 2u);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_TRUE(ops[0].IsInverseOp());
    EXPECT_EQ(ops[0].GetOpName(), "!invert!xformOp:translate");
    // An inverse op shares the attribute of its forward op, so setting through it is refused and
    // the shared attribute remains without a value.
    EXPECT_FALSE(ops[0].Set(GfVec3d(1, 1, 1)));
    EXPECT_FALSE(translate.GetAttr().HasAuthoredValue());
}

TEST_F(XformableTest, OpTypeComesFromTheSecondNameElement) {
    const struct {
        const char* name;
        UsdGeomXformOp::Type type;
    } cases[] = {
        {"xformOp:translate:pivot", UsdGeomXformOp::TypeTranslate},
        {"xformOp:rotateXYZ:a:b", UsdGeomXformOp::TypeRotateXYZ},
        {"xformOp:orient", UsdGeomXformOp::TypeOrient},
    };
    // The attributes are double3 throughout, even for orient, so the type can come from the name
    // alone. Further elements, such as pivot or a:b, are a suffix.
    for (const auto& c : cases) {
        const UsdAttribute attr =
            xform.GetPrim().CreateAttribute(TfToken(c.name), SdfValueTypeNames->Double3, false);
        EXPECT_EQ(UsdGeomXformOp(attr).GetOpType(), c.type) << c.name;
    }
    TfErrorMark mark;
    const UsdAttribute plain =
        xform.GetPrim().CreateAttribute(TfToken("size"), SdfValueTypeNames->Double);
    // Without the xformOp prefix the attribute yields an invalid op and an error.
    EXPECT_FALSE(UsdGeomXformOp(plain));
    EXPECT_FALSE(mark.IsClean());
}

TEST_F(XformableTest, SetOrderRefusesOpsOfOtherPrims) {
    const UsdGeomXformOp own = xform.AddScaleOp();
    const UsdGeomXformOp other = UsdGeomXform::Define(stage, SdfPath("/Other")).AddTranslateOp();
    TfErrorMark mark;
    // One foreign op rejects the whole list, and the order keeps what AddScaleOp wrote.
    EXPECT_FALSE(xform.SetXformOpOrder({own, other}));
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(Order(), (std::vector<std::string>{"xformOp:scale"}));
    // The reset flag is stored as a marker in front of the op names.
    EXPECT_TRUE(xform.SetXformOpOrder({own}, true));
    EXPECT_EQ(Order(), (std::vector<std::string>{"!resetXformStack!", "xformOp:scale"}));
}

}  // namespace
}  // namespace usdcore::test
