/*
 * Checks how host transforms land on a USD prim as xform ops: which ops are created or reused, in
 * what order, with which value types and at which times. The fixture defines a prim on an
 * in-memory stage; the tests call WriteXformOps, WriteAnimatedTransform or SetPivot on it and read
 * the result back through Order, Attr, Value and Samples. ToGfTransform is tested without a stage.
 */
#include "writer/transform_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene.h"
#include "usd/gf/transform.h"
#include "usd/usd/stage.h"
#include "usd/usdGeom/xform.h"

namespace exporter {
namespace {

// Identity apart from the translation: scales of 1 and quaternions (0, 0, 0, 1) with the real part
// last, so a test sets only the fields it is about.
HostTransform MakeTransform(float tx, float ty, float tz) {
    HostTransform t{1.0f, {1.0f, 1.0f, 1.0f}, {0, 0, 0, 1.0f}, {0, 0, 0, 1.0f}, {tx, ty, tz}};
    return t;
}

class TransformWriterTest : public ::testing::Test {
  protected:
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const UsdGeomXformOp& op : xform.GetOrderedXformOps()) {
            names.push_back(op.GetOpName().GetString());
        }
        return names;
    }
    UsdAttribute Attr(const char* name) const {
        return xform.GetPrim().GetAttribute(TfToken(name));
    }
    // A failed read is reported under the attribute's name and returns T's default, so the test
    // goes on. The read is typed: asking for GfVec3d on a float3 attribute fails, so each call
    // checks the precision too.
    template <class T>
    T Value(const char* name, UsdTimeCode time = UsdTimeCode::Default()) const {
        T value{};
        EXPECT_TRUE(Attr(name).Get(&value, time)) << name;
        return value;
    }
    std::vector<double> Samples(const char* name) const {
        std::vector<double> times;
        Attr(name).GetTimeSamples(&times);
        return times;
    }

    // Must stay declared before xform, whose initializer uses it; members are initialized in
    // declaration order.
    UsdStageRefPtr stage = UsdStage::CreateInMemory();
    UsdGeomXform xform = UsdGeomXform::Define(stage, SdfPath("/X"));
};

// In USD the last op acts on a point first, so this order scales, then rotates, then translates.
const std::vector<std::string> kStandardOrder = {"xformOp:translate", "xformOp:orient",
                                                 "xformOp:scale"};

TEST_F(TransformWriterTest, AStaticTransformGetsTranslateOrientScale) {
    HostTransform t = MakeTransform(1, 2, 3);
    t.uniformScale = 2;  // not part of the ops
    // A unit quaternion for 60 degrees about x: sin 30 = 0.5 and cos 30 = 0.8660254.
    t.rotation[0] = 0.5f;
    t.rotation[3] = 0.8660254f;
    t.scale[1] = 4;
    WriteXformOps(xform, t, UsdTimeCode::Default());
    EXPECT_EQ(Order(), kStandardOrder);
    EXPECT_EQ(Attr("xformOp:translate").GetTypeName(), SdfValueTypeNames->Double3);
    EXPECT_EQ(Value<GfVec3d>("xformOp:translate"), GfVec3d(1, 2, 3));
    // (x, y, z, w) becomes real w, imaginary (x, y, z).
    EXPECT_EQ(Value<GfQuatf>("xformOp:orient"), GfQuatf(0.8660254f, 0.5f, 0, 0));
    EXPECT_EQ(Value<GfVec3f>("xformOp:scale"), GfVec3f(1, 4, 1));
    EXPECT_TRUE(Samples("xformOp:translate").empty());
}

// Ops already on the prim, as (name, type name, inverse); the order lists them in turn.
struct ExistingOpsCase {
    const char* label;
    std::vector<std::pair<const char*, bool>> order;              // op name, inverse
    std::vector<std::pair<const char*, const char*>> attributes;  // name, type
    const char* receivesTranslation;
    std::vector<std::string> expectedOrder;
};

class ExistingOpsTest : public TransformWriterTest,
                        public ::testing::WithParamInterface<ExistingOpsCase> {};

TEST_P(ExistingOpsTest, ReusesTheLastOpOfEachTypeWithItsOwnPrecision) {
    const ExistingOpsCase& c = GetParam();
    // The attributes get a type but no value, so a value found later was authored by
    // WriteXformOps. They must exist before the ops below are built from them.
    for (const auto& [name, type] : c.attributes) {
        xform.GetPrim().CreateAttribute(TfToken(name), SdfValueTypeNames->Find(TfToken(type)),
                                        false);
    }
    std::vector<UsdGeomXformOp> ops;
    for (const auto& [name, inverse] : c.order) {
        ops.emplace_back(Attr(name), inverse);
    }
    xform.SetXformOpOrder(ops);

    WriteXformOps(xform, MakeTransform(5, 6, 7), UsdTimeCode::Default());
    EXPECT_EQ(Order(), c.expectedOrder);
    // Read untyped, because the op holds float3 in one case and double3 in the others.
    VtValue translation;
    ASSERT_TRUE(Attr(c.receivesTranslation).Get(&translation));
    const bool isFloat = translation.IsHolding<GfVec3f>();
    EXPECT_TRUE(isFloat ? translation.Get<GfVec3f>() == GfVec3f(5, 6, 7)
                        : translation.Get<GfVec3d>() == GfVec3d(5, 6, 7));
    // No other translate op takes the value.
    for (const auto& [name, type] : c.attributes) {
        if (std::string(name).starts_with("xformOp:translate") &&
            std::string(name) != c.receivesTranslation) {
            EXPECT_FALSE(Attr(name).HasAuthoredValue()) << name;
        }
    }
}

// Missing ops are appended behind the existing ones, as in the first two cases. In the third, the
// pivot is the last translate op but an inverse one, so the plain translate takes the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingOpsTest,
    ::testing::Values(
        ExistingOpsCase{"floatTranslateKept",
                        {{"xformOp:translate", false}},
                        {{"xformOp:translate", "float3"}},
                        "xformOp:translate",
                        kStandardOrder},
        ExistingOpsCase{
            "laterOfTwoTranslates",
            {{"xformOp:translate", false}, {"xformOp:translate:offset", false}},
            {{"xformOp:translate", "double3"}, {"xformOp:translate:offset", "double3"}},
            "xformOp:translate:offset",
            {"xformOp:translate", "xformOp:translate:offset", "xformOp:orient", "xformOp:scale"}},
        ExistingOpsCase{"inversePivotPassedOver",
                        {{"xformOp:translate", false},
                         {"xformOp:orient", false},
                         {"xformOp:scale", false},
                         {"xformOp:translate:pivot", true}},
                        {{"xformOp:translate", "double3"},
                         {"xformOp:orient", "quatf"},
                         {"xformOp:scale", "float3"},
                         {"xformOp:translate:pivot", "double3"}},
                        "xformOp:translate",
                        {"xformOp:translate", "xformOp:orient", "xformOp:scale",
                         "!invert!xformOp:translate:pivot"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TransformWriterTest, KeysBecomeSamplesAndTheLargestFrameIsReturned) {
    // The keys are not in frame order: returning the last key's frame would give 20 instead of 30.
    const HostTransformKey keys[] = {
        {10, MakeTransform(1, 0, 0)}, {30, MakeTransform(3, 0, 0)}, {20, MakeTransform(2, 0, 0)}};
    const HostNodeAnimation animation{{}, {keys, 3, {}}};
    HostNode node{};
    node.transform = MakeTransform(9, 9, 9);
    node.animation = &animation;

    WriteXformOps(xform, node.transform, UsdTimeCode::Default());
    EXPECT_EQ(WriteAnimatedTransform(xform, node), 30u);
    EXPECT_EQ(Order(), kStandardOrder);
    for (const char* op : {"xformOp:translate", "xformOp:orient", "xformOp:scale"}) {
        EXPECT_EQ(Samples(op), (std::vector<double>{10, 20, 30})) << op;
    }
    // Interpolating between frames 10 and 30 would give 2 as well, so the list of sample times
    // above is what proves the key at 20 was written.
    EXPECT_EQ(Value<GfVec3d>("xformOp:translate", UsdTimeCode(20)), GfVec3d(2, 0, 0));
    EXPECT_EQ(Value<GfVec3d>("xformOp:translate"), GfVec3d(9, 9, 9));
}

TEST_F(TransformWriterTest, WithoutKeysTheStaticTransformStays) {
    const HostTransformKey key{5, MakeTransform(1, 0, 0)};
    const HostNodeAnimation noKeys{{}, {nullptr, 0, {}}};
    const HostNodeAnimation nullKeys{{}, {nullptr, 4, {}}};
    const HostNodeAnimation zeroCount{{}, {&key, 0, {}}};
    // Covers no animation, null keys with count 0, null keys with count 4, and a real key with
    // count 0. The cast is needed because a bare nullptr beside pointers leaves the list's element
    // type undeducible.
    for (const HostNodeAnimation* animation :
         {static_cast<const HostNodeAnimation*>(nullptr), &noKeys, &nullKeys, &zeroCount}) {
        HostNode node{};
        node.transform = MakeTransform(9, 9, 9);
        node.animation = animation;
        // From the second round on the ops already exist, so the unchanged order also shows that
        // they are reused, not added again.
        WriteXformOps(xform, node.transform, UsdTimeCode::Default());
        EXPECT_EQ(WriteAnimatedTransform(xform, node), 0u);
        EXPECT_EQ(Order(), kStandardOrder);
        EXPECT_TRUE(Samples("xformOp:translate").empty());
    }
}

// On a prim without ops the common API authors its own pair and stores the pivot as float3.
TEST_F(TransformWriterTest, PivotGoesThroughTheCommonApiWhereTheOpsFit) {
    SetPivot(xform, GfVec3d(0, 0, 5));
    EXPECT_EQ(Order(), (std::vector<std::string>{"xformOp:translate:pivot",
                                                 "!invert!xformOp:translate:pivot"}));
    EXPECT_EQ(Value<GfVec3f>("xformOp:translate:pivot"), GfVec3f(0, 0, 5));
}

// The common API has no place for an orient op, so it refuses this prim. The pair goes behind the
// existing ops with a double3 pivot; with nothing between them, pivot and inverse cancel out.
TEST_F(TransformWriterTest, PivotIsAppendedByHandWhereTheCommonApiRefuses) {
    WriteXformOps(xform, MakeTransform(1, 2, 3), UsdTimeCode::Default());
    SetPivot(xform, GfVec3d(0, 0, 5));
    EXPECT_EQ(Order(), (std::vector<std::string>{"xformOp:translate", "xformOp:orient",
                                                 "xformOp:scale", "xformOp:translate:pivot",
                                                 "!invert!xformOp:translate:pivot"}));
    EXPECT_EQ(Value<GfVec3d>("xformOp:translate:pivot"), GfVec3d(0, 0, 5));
}

TEST(ToGfTransformTest, ScaleIncludesTheUniformScale) {
    HostTransform t = MakeTransform(1, 2, 3);
    t.uniformScale = 2;
    t.scale[1] = 2;
    t.scale[2] = 3;
    GfTransform result;
    ToGfTransform(t, result);
    // Per axis 2 * (1, 2, 3) = (2, 4, 6); the translation is not scaled.
    EXPECT_EQ(result.GetScale(), GfVec3d(2, 4, 6));
    EXPECT_EQ(result.GetTranslation(), GfVec3d(1, 2, 3));
}

}  // namespace
}  // namespace exporter
