/*
 * Exercises attributes from creation through values, metadata and connections to the loss of their
 * stage. Tests act through UsdPrim and UsdAttribute, then often read the raw fields of the layer
 * entry to see what was really authored, since a built-in attribute can answer queries without
 * having an entry. Refusals are checked in two ways: by the false result and by the errors
 * collected in a TfErrorMark, which has to be created before the calls it is meant to observe.
 */
#include <cmath>

#include "usd/gf/quat.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

// The member initialiser runs after the base constructor but before SetUp, so the fixture's stage
// has to be ready once StageTest is constructed.
class AttributeTest : public StageTest {
  protected:
    UsdPrim xform = Define("/X", "Xform");
};

TEST_F(AttributeTest, ExistingEntryIsReturnedUnchanged) {
    const TfToken name("width");
    xform.CreateAttribute(name, SdfValueTypeNames->Float, true, SdfVariability::Uniform);
    // Type and custom flag deliberately disagree with the first call; the entry that already
    // exists wins and the new arguments are ignored without failing the call.
    const UsdAttribute again = xform.CreateAttribute(name, SdfValueTypeNames->Double, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.GetTypeName(), SdfValueTypeNames->Float);
    EXPECT_TRUE(again.IsCustom());
    EXPECT_EQ(again.GetVariability(), SdfVariability::Uniform);
}

TEST_F(AttributeTest, BuiltinEntryIsCopiedFromTheDefinition) {
    // purpose belongs to the prim's definition, so the Float type and the custom flag passed here
    // lose to token, non-custom and uniform.
    const UsdAttribute purpose =
        xform.CreateAttribute(TfToken("purpose"), SdfValueTypeNames->Float, true);
    ASSERT_TRUE(purpose);
    EXPECT_EQ(FieldAs<TfToken>("/X.purpose", SdfFieldKeys().typeName), "token");
    EXPECT_EQ(FieldAs<bool>("/X.purpose", SdfFieldKeys().custom), false);
    EXPECT_EQ(FieldAs<SdfVariability>("/X.purpose", SdfFieldKeys().variability),
              SdfVariability::Uniform);
}

TEST_F(AttributeTest, NewEntryTakesTheArguments) {
    // The custom argument is left out, and the entry is still expected to be marked custom.
    ASSERT_TRUE(xform.CreateAttribute(TfToken("user:weight"), SdfValueTypeNames->Double));
    EXPECT_EQ(FieldAs<TfToken>("/X.user:weight", SdfFieldKeys().typeName), "double");
    EXPECT_EQ(FieldAs<bool>("/X.user:weight", SdfFieldKeys().custom), true);
    EXPECT_EQ(Strings(xform.GetAuthoredPropertyNames()), (std::vector<std::string>{"user:weight"}));
}

// Attributes and relationships share one set of names on a prim, so "target" is already taken. The
// count of three shows that a refusal posts exactly one error.
TEST_F(AttributeTest, RefusesARelationshipNameAnInvalidNameAndAnInvalidPrim) {
    xform.CreateRelationship(TfToken("target"));
    TfErrorMark mark;
    EXPECT_FALSE(xform.CreateAttribute(TfToken("target"), SdfValueTypeNames->Float));
    EXPECT_FALSE(xform.CreateAttribute(TfToken("bad name"), SdfValueTypeNames->Float));
    EXPECT_FALSE(UsdPrim().CreateAttribute(TfToken("a"), SdfValueTypeNames->Float));
    EXPECT_EQ(mark.GetErrorCount(), 3u);
}

TEST_F(AttributeTest, BuiltinIsValidWithoutEntryAndSetGivesItOne) {
    const UsdAttribute visibility = xform.GetAttribute(TfToken("visibility"));
    EXPECT_TRUE(visibility);
    // Obtaining the attribute must not author anything; the entry appears only with the Set below,
    // and as non-custom because the name comes from the definition.
    EXPECT_EQ(Spec("/X.visibility"), nullptr);
    EXPECT_FALSE(xform.GetAttribute(TfToken("nothing")));

    TfToken value;
    EXPECT_TRUE(visibility.Get(&value));
    EXPECT_EQ(value, "inherited");
    EXPECT_TRUE(visibility.Set(TfToken("invisible")));
    EXPECT_EQ(FieldAs<TfToken>("/X.visibility", SdfFieldKeys().default_), "invisible");
    EXPECT_EQ(FieldAs<bool>("/X.visibility", SdfFieldKeys().custom), false);
}

// The accepted flag drives three checks at once: the result of Set, the absence of errors, and
// whether a value was authored.
struct SetCase {
    const char* label;
    SdfValueTypeName type;
    VtValue value;
    bool accepted;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in place of the
// raw bytes of the struct.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.label; }

class AttributeSetTest : public StageTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(AttributeSetTest, ChecksTheHeldTypeExactly) {
    const SetCase& c = GetParam();
    const UsdAttribute attribute = Define("/P").CreateAttribute(TfToken("value"), c.type, false);
    TfErrorMark mark;
    EXPECT_EQ(attribute.Set(c.value), c.accepted);
    EXPECT_EQ(mark.IsClean(), c.accepted);
    EXPECT_EQ(attribute.HasAuthoredValue(), c.accepted);
}

// Set converts nothing: 1.5 as a double is refused for a float attribute although a float holds it
// exactly. Roles do not matter, only the held C++ type, so a plain GfVec3f suits Color3f. The
// asset path with a control byte has the right type and is refused for its content. Labels become
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Types, AttributeSetTest,
    ::testing::Values(
        SetCase{"float", SdfValueTypeNames->Float, VtValue(1.5f), true},
        SetCase{"doubleToFloat", SdfValueTypeNames->Float, VtValue(1.5), false},
        SetCase{"intToFloat", SdfValueTypeNames->Float, VtValue(1), false},
        SetCase{"double3", SdfValueTypeNames->Double3, VtValue(GfVec3d(1, 2, 3)), true},
        SetCase{"vec3dToFloat3", SdfValueTypeNames->Float3, VtValue(GfVec3d(1, 2, 3)), false},
        SetCase{"roleIgnored", SdfValueTypeNames->Color3f, VtValue(GfVec3f(1, 0, 0)), true},
        SetCase{"quatfToQuatd", SdfValueTypeNames->Quatd, VtValue(GfQuatf(1, 0, 0, 0)), false},
        SetCase{"stringToToken", SdfValueTypeNames->Token, VtValue(std::string("a")), false},
        SetCase{"scalarToArray", SdfValueTypeNames->FloatArray, VtValue(1.0f), false},
        SetCase{"array", SdfValueTypeNames->FloatArray, VtValue(VtFloatArray{1, 2}), true},
        SetCase{"asset", SdfValueTypeNames->Asset, VtValue(SdfAssetPath("a.png")), true},
        SetCase{"assetWithControlByte", SdfValueTypeNames->Asset,
                VtValue(SdfAssetPath("a\x01.png")), false},
        SetCase{"empty", SdfValueTypeNames->Float, VtValue(), false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AttributeTest, GetResolvesSamplesThenDefaultThenFallback) {
    const UsdAttribute a = xform.CreateAttribute(TfToken("a"), SdfValueTypeNames->Float);
    float v = 0;
    EXPECT_FALSE(a.Get(&v));
    a.Set(7.0f);
    a.Set(10.0f, 10.0);
    a.Set(20.0f, 20.0);

    // Default time reads the default value 7 and ignores the samples. Numeric times use samples: 0
    // is before the first and gets 10, 25 is after the last and gets 20, and 15 lies halfway,
    // giving 10 + 0.5 * (20 - 10) = 15.
    const struct {
        UsdTimeCode time;
        float expected;
    } reads[] = {{UsdTimeCode::Default(), 7}, {0.0, 10}, {10.0, 10}, {15.0, 15}, {25.0, 20}};
    for (const auto& read : reads) {
        EXPECT_TRUE(a.Get(&v, read.time));
        EXPECT_FLOAT_EQ(v, read.expected) << read.time.GetValue();
    }
    std::vector<double> times;
    EXPECT_TRUE(a.GetTimeSamples(&times));
    EXPECT_EQ(times, (std::vector<double>{10, 20}));

    TfToken purpose;
    // With neither samples nor a default authored, a read at a numeric time still reaches the
    // definition's fallback.
    EXPECT_TRUE(xform.GetAttribute(TfToken("purpose")).Get(&purpose, 5.0));
    EXPECT_EQ(purpose, "default");
}

TEST_F(AttributeTest, SamplesOfNonInterpolatingTypesAreHeldAndQuaternionsSlerp) {
    const UsdAttribute token = xform.CreateAttribute(TfToken("t"), SdfValueTypeNames->Token);
    token.Set(TfToken("a"), 0.0);
    token.Set(TfToken("b"), 10.0);
    TfToken held;
    // Time 9 is much closer to the second sample, yet the earlier one holds until 10 is reached.
    EXPECT_TRUE(token.Get(&held, 9.0));
    EXPECT_EQ(held, "a");

    const UsdAttribute orient = xform.CreateAttribute(TfToken("q"), SdfValueTypeNames->Quatf);
    // Halfway between no rotation and 180 degrees about z is 90 degrees, whose quaternion has cos
    // 45 and sin 45, both sqrt(0.5), as real and z parts. Averaging the components without
    // normalising would give 0.5.
    const float h = std::sqrt(0.5f);
    orient.Set(GfQuatf(1, 0, 0, 0), 0.0);
    orient.Set(GfQuatf(0, 0, 0, 1), 10.0);  // 180 degrees about z
    GfQuatf q;
    EXPECT_TRUE(orient.Get(&q, 5.0));
    EXPECT_NEAR(q.GetReal(), h, 1e-6);
    EXPECT_NEAR(q.GetImaginary()[2], h, 1e-6);
}

TEST_F(AttributeTest, DeclarationWithoutValueHasNoAuthoredValue) {
    const UsdAttribute a = xform.CreateAttribute(TfToken("a"), SdfValueTypeNames->Float);
    EXPECT_FALSE(a.HasAuthoredValue());
    a.Set(1.0f, 3.0);
    EXPECT_TRUE(a.HasAuthoredValue());
    // Clear removes the time sample as well but leaves the declaration, which is why the attribute
    // is still authored afterwards.
    EXPECT_TRUE(a.Clear());
    EXPECT_FALSE(a.HasAuthoredValue());
    EXPECT_TRUE(a.IsAuthored());
}

TEST_F(AttributeTest, MetadataMustBeRegisteredAndOfItsType) {
    const UsdAttribute file =
        xform.CreateAttribute(TfToken("inputs:file"), SdfValueTypeNames->Asset);
    EXPECT_TRUE(file.SetColorSpace(TfToken("sRGB")));
    EXPECT_EQ(file.GetColorSpace(), "sRGB");
    EXPECT_TRUE(file.SetMetadata(TfToken("interpolation"), VtValue(TfToken("vertex"))));

    // The three refusals differ: a double for a field of another type, a field name that is not
    // registered, and kind, which USD defines for prims rather than attributes.
    TfErrorMark mark;
    EXPECT_FALSE(file.SetMetadata(TfToken("elementSize"), VtValue(2.0)));
    EXPECT_FALSE(file.SetMetadata(TfToken("noSuchField"), VtValue(1)));
    EXPECT_FALSE(file.SetMetadata(TfToken("kind"), VtValue(TfToken("component"))));
    EXPECT_EQ(mark.GetErrorCount(), 3u);
    EXPECT_EQ(xform.GetAttribute(TfToken("other")).GetColorSpace(), TfToken());
}

TEST_F(AttributeTest, ConnectionsReplaceOrInsert) {
    const UsdAttribute st = xform.CreateAttribute(TfToken("inputs:st"), SdfValueTypeNames->Float2);
    const SdfPath a("/M/A.outputs:result"), b("/M/B.outputs:result");
    EXPECT_TRUE(st.AddConnection(a));
    // Setting replaces the earlier connection to a. Adding a again then extends the explicit list
    // at its back, which gives b before a.
    EXPECT_TRUE(st.SetConnections({b}));
    const auto op = FieldAs<SdfPathListOp>("/X.inputs:st", SdfFieldKeys().connectionPaths);
    EXPECT_TRUE(op.IsExplicit());
    EXPECT_EQ(op.GetExplicitItems(), SdfPathVector{b});
    EXPECT_TRUE(st.AddConnection(a));
    SdfPathVector sources;
    EXPECT_TRUE(st.GetConnections(&sources));
    EXPECT_EQ(sources, (SdfPathVector{b, a}));
}

TEST_F(AttributeTest, ObjectsOutlivingTheirStageAreInvalid) {
    const UsdAttribute a = xform.CreateAttribute(TfToken("a"), SdfValueTypeNames->Float);
    // The prim and attribute handles do not keep the stage alive; once the fixture drops its
    // pointer they turn false, and Set and Get fail instead of touching freed data.
    stage.reset();
    TfErrorMark mark;
    EXPECT_FALSE(a);
    EXPECT_FALSE(xform);
    EXPECT_FALSE(a.Set(1.0f));
    float v;
    EXPECT_FALSE(a.Get(&v));
}

}  // namespace
}  // namespace usdcore::test
