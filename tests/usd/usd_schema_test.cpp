/*
 * Tests typed and applied schema objects against the spec entries they author in a stage's root
 * layer, and against the registry's definitions and fallbacks. The schema classes declared first
 * stand for a domain's own; the tests wrap prims in them, call the generated Create and Get
 * methods, then read the raw layer through the fixture's Spec, Field and FieldAs. Reading the
 * layer shows what was authored, whereas a composed value could equally come from a fallback. Two
 * table-driven suites cover sparse attribute creation and the editing of the apiSchemas list; the
 * registry test needs no stage.
 */
#include "usd/usd/schema_base.h"
#include "usd/usd/schema_registry.h"
#include "usd/usdGeom/xformable.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

// Schema classes as a domain would declare them, to exercise the declaration macros.
class TestCamera : public UsdGeomXformable {
    // The string is the prim type name, which need not match the C++ class name: the tests define
    // these prims as "Camera" and so get the registry's fallbacks for Camera, such as those for
    // focalLength.
    USDCORE_CONCRETE_SCHEMA(TestCamera, UsdGeomXformable, "Camera")
    USDCORE_SCHEMA_ATTRIBUTE(FocalLength, "focalLength")
    USDCORE_SCHEMA_ATTRIBUTE(Projection, "projection")
};

class TestLight : public UsdGeomXformable {
    // No prim in these tests has the type "Light" itself. The class is wrapped around a prim of a
    // derived type, DistantLight, and is valid there because validity follows IsA and not an exact
    // type match.
    USDCORE_TYPED_SCHEMA(TestLight, UsdGeomXformable, "Light")
    USDCORE_SCHEMA_ATTRIBUTE(Intensity, "intensity")
};

class TestShapingAPI : public UsdAPISchemaBase {
    USDCORE_APPLIED_API_SCHEMA(TestShapingAPI, UsdAPISchemaBase, "ShapingAPI")
    USDCORE_SCHEMA_ATTRIBUTE(ShapingConeAngle, "shaping:cone:angle")
};

// One call of CreateFocalLengthAttr and what the layer must hold after it. The entry and its
// default are expected separately, since an attribute can be declared without a value.
struct SparseCase {
    const char* label;
    VtValue defaultValue;
    bool writeSparsely;
    bool authoredBefore;
    bool expectEntry;
    VtValue expectDefault;  // empty: no default authored
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SparseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SparseCase& c, std::ostream* os) { *os << c.label; }

class SparseCreateTest : public StageTest, public ::testing::WithParamInterface<SparseCase> {};

TEST_P(SparseCreateTest, AuthorsOnlyWhatDiffersFromTheFallback) {
    const SparseCase& c = GetParam();
    const TestCamera camera = TestCamera::Define(stage, SdfPath("/Cam"));
    // An earlier 35 must not survive a sparse request for 50. Although 50 equals the fallback,
    // skipping the write here would leave the attribute reading 35.
    if (c.authoredBefore) camera.CreateFocalLengthAttr(VtValue(35.0f));
    TfErrorMark mark;
    camera.CreateFocalLengthAttr(c.defaultValue, c.writeSparsely);
    EXPECT_EQ(Spec("/Cam.focalLength") != nullptr, c.expectEntry);
    const VtValue* authored = Field("/Cam.focalLength", SdfFieldKeys().default_);
    // A missing default is turned into an empty VtValue, so one comparison covers both the cases
    // with a value and those without.
    EXPECT_EQ(authored ? *authored : VtValue(), c.expectDefault);
}

// The fallback of focalLength is the float 50. VtValue(50.0f) with sparse writing therefore
// authors nothing, while VtValue(50.0) holds a double: it does not equal the float, so the entry
// is created, but no default of the wrong type is stored in it. Without sparse writing even the
// fallback value, or no value at all, leaves an entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, SparseCreateTest,
    ::testing::Values(
        SparseCase{"emptySparse", VtValue(), true, false, false, VtValue()},
        SparseCase{"equalsFallback", VtValue(50.0f), true, false, false, VtValue()},
        SparseCase{"doubleNeverEqualsFloat", VtValue(50.0), true, false, true, VtValue()},
        SparseCase{"differs", VtValue(35.5f), true, false, true, VtValue(35.5f)},
        SparseCase{"notSparse", VtValue(50.0f), false, false, true, VtValue(50.0f)},
        SparseCase{"bareDeclaration", VtValue(), false, false, true, VtValue()},
        SparseCase{"authoredValueIsReplaced", VtValue(50.0f), true, true, true, VtValue(50.0f)}),
    [](const auto& info) { return std::string(info.param.label); });

// DistantLight overrides the intensity fallback with 50000, while SphereLight has 1. Creating
// 50000 sparsely must author nothing and creating 1 must be written, which would come out the
// other way round if a general light fallback were used.
TEST_F(StageTest, SparseCreateComparesWithThePrimTypesFallback) {
    const TestLight distant(Define("/Sun", "DistantLight"));
    ASSERT_TRUE(distant);
    distant.CreateIntensityAttr(VtValue(50000.0f), true);
    EXPECT_EQ(Spec("/Sun.intensity"), nullptr);
    distant.CreateIntensityAttr(VtValue(1.0f), true);
    EXPECT_EQ(FieldAs<float>("/Sun.intensity", SdfFieldKeys().default_), 1.0f);
}

TEST_F(StageTest, SchemaAttributeEntriesAreNotCustomAndTypedByTheSchema) {
    const TestCamera camera = TestCamera::Define(stage, SdfPath("/Cam"));
    // Called without a value, this still declares the attribute, so the type name and the custom
    // flag come from the schema definition.
    camera.CreateProjectionAttr();
    EXPECT_EQ(FieldAs<TfToken>("/Cam.projection", SdfFieldKeys().typeName), "token");
    EXPECT_EQ(FieldAs<bool>("/Cam.projection", SdfFieldKeys().custom), false);
}

TEST_F(StageTest, TypedSchemaObjectsTestTheTypeHierarchy) {
    const struct {
        const char* type;
        const char* schema;
        bool isA;
    } cases[] = {
        {"Mesh", "Xformable", true},
        {"Mesh", "Imageable", true},
        {"Mesh", "Mesh", true},
        {"Scope", "Xformable", false},
        {"DistantLight", "Light", true},
        {"DomeLight", "Xformable", true},
        {"Material", "NodeGraph", true},
        {"Skeleton", "Boundable", true},
        {"SkelAnimation", "Xformable", false},
        {"", "Typed", false},
        {"Unknown", "Typed", false},
    };
    // Each row reuses the prim /P. SetTypeName states the row's type outright, so the result does
    // not depend on how DefinePrim treats a prim that already has a type, in particular for the
    // row with an empty type name.
    for (const auto& c : cases) {
        const UsdPrim prim = Define("/P", c.type);
        prim.SetTypeName(TfToken(c.type));
        EXPECT_EQ(prim.IsA(TfToken(c.schema)), c.isA) << c.type << " IsA " << c.schema;
    }
    EXPECT_TRUE(UsdGeomXformable(Define("/L", "SphereLight")));
    EXPECT_FALSE(UsdGeomXformable(Define("/S", "Scope")));
}

// An empty path yields an invalid object silently, but a null stage also raises an error. Both
// halves share one mark, so the check that it is clean has to come before the Define call.
TEST_F(StageTest, GetWithAnEmptyPathOrNullStageIsInvalid) {
    TfErrorMark mark;
    EXPECT_FALSE(TestCamera::Get(stage, SdfPath()));
    EXPECT_TRUE(mark.IsClean());
    EXPECT_FALSE(TestCamera::Define(nullptr, SdfPath("/Cam")));
    EXPECT_FALSE(mark.IsClean());
}

// The apiSchemas list before and after applying "A". The whole list op is compared, so a name that
// lands in the wrong list or position fails the case.
struct ApplyCase {
    const char* label;
    SdfTokenListOp before;
    SdfTokenListOp after;
};

SdfTokenListOp Prepended(const std::vector<std::string>& names) {
    SdfTokenListOp op;
    op.SetPrependedItems(Tokens(names));
    return op;
}
SdfTokenListOp Appended(const std::vector<std::string>& names) {
    SdfTokenListOp op;
    op.SetAppendedItems(Tokens(names));
    return op;
}
SdfTokenListOp Explicit(const std::vector<std::string>& names) {
    return SdfTokenListOp::CreateExplicit(Tokens(names));
}
SdfTokenListOp AddedAndPrepended(const std::vector<std::string>& added,
                                 const std::vector<std::string>& prepended) {
    SdfTokenListOp op;
    op.SetAddedItems(Tokens(added));
    op.SetPrependedItems(Tokens(prepended));
    return op;
}

void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.label; }

class ApplyAPITest : public StageTest, public ::testing::WithParamInterface<ApplyCase> {};

// ApplyAPI runs twice and must succeed both times; the second call finds "A" in place and may not
// add a duplicate.
TEST_P(ApplyAPITest, AddsTheSchemaOnceWithoutMovingIt) {
    const ApplyCase& c = GetParam();
    const UsdPrim prim = Define("/P", "Mesh");
    // An empty list op is not written, so the "none" case starts from a prim without the field.
    if (c.before.HasKeys())
        Layer().SetField(prim.GetPath(), SdfFieldKeys().apiSchemas, VtValue(c.before));
    EXPECT_TRUE(prim.ApplyAPI(TfToken("A")));
    EXPECT_TRUE(prim.ApplyAPI(TfToken("A")));
    EXPECT_EQ(FieldAs<SdfTokenListOp>("/P", SdfFieldKeys().apiSchemas), c.after);
    EXPECT_TRUE(prim.HasAPI(TfToken("A")));
}

// A new name goes to the end of the prepended list, {"B"} becoming {"B", "A"}, or to the end of
// the explicit list if there is one. A name already prepended, appended or explicit stays where it
// is. The added list does not count as holding it, so "A" is prepended there as well.
INSTANTIATE_TEST_SUITE_P(
    ListOps, ApplyAPITest,
    ::testing::Values(ApplyCase{"none", SdfTokenListOp(), Prepended({"A"})},
                      ApplyCase{"prependedOther", Prepended({"B"}), Prepended({"B", "A"})},
                      ApplyCase{"alreadyPrepended", Prepended({"A", "B"}), Prepended({"A", "B"})},
                      ApplyCase{"alreadyAppended", Appended({"A"}), Appended({"A"})},
                      ApplyCase{"explicitOther", Explicit({"B"}), Explicit({"B", "A"})},
                      ApplyCase{"explicitHolding", Explicit({"A"}), Explicit({"A"})},
                      ApplyCase{"addListIgnored", AddedAndPrepended({"A"}, {}),
                                AddedAndPrepended({"A"}, {"A"})}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StageTest, AppliedAPIPropertiesAreBuiltinOnlyOnceApplied) {
    const UsdPrim light = Define("/Spot", "SphereLight");
    const TestShapingAPI before(light);
    EXPECT_FALSE(before);
    EXPECT_FALSE(light.GetAttribute(TestShapingAPI::ShapingConeAngleAttrName()));

    // Properties created through an unapplied handle are authored all the same.
    before.CreateShapingConeAngleAttr(VtValue(90.0f), true);
    // The value equals the fallback of 90 and sparse writing was requested, yet an entry appears:
    // before the schema is applied the property is not builtin on this prim, so there is no
    // fallback to compare with.
    EXPECT_NE(Spec("/Spot.shaping:cone:angle"), nullptr);

    const TestShapingAPI applied = TestShapingAPI::Apply(light);
    EXPECT_TRUE(applied);
    float angle = 0;
    // /Spot already has an authored entry, so a second light without one is used; its 90 can then
    // come only from the applied schema's definition.
    EXPECT_TRUE(Define("/Other", "SphereLight").ApplyAPI(TestShapingAPI::SchemaTypeName()));
    EXPECT_TRUE(
        TestShapingAPI::Get(stage, SdfPath("/Other")).GetShapingConeAngleAttr().Get(&angle));
    EXPECT_EQ(angle, 90.0f);
}

TEST_F(StageTest, ApplyingATypedSchemaIsRefused) {
    TfErrorMark mark;
    EXPECT_FALSE(Define("/P").ApplyAPI(TfToken("Mesh")));
    EXPECT_FALSE(mark.IsClean());
    EXPECT_EQ(Field("/P", SdfFieldKeys().apiSchemas), nullptr);
}

TEST(SchemaRegistryTest, DefinitionsInheritAndOverrideFallbacks) {
    const UsdSchemaRegistry& registry = UsdSchemaRegistry::GetInstance();
    const struct {
        const char* type;
        const char* property;
        VtValue fallback;
    } cases[] = {
        {"Mesh", "subdivisionScheme", VtValue(TfToken("catmullClark"))},
        {"Mesh", "visibility", VtValue(TfToken("inherited"))},
        {"Camera", "horizontalAperture", VtValue(20.955f)},
        {"Camera", "clippingRange", VtValue(GfVec2f(1, 1000000))},
        {"DistantLight", "intensity", VtValue(50000.0f)},
        {"SphereLight", "intensity", VtValue(1.0f)},
        {"DomeLight", "texture:format", VtValue(TfToken("automatic"))},
        {"Shader", "info:implementationSource", VtValue(TfToken("id"))},
        {"ShapingAPI", "shaping:cone:angle", VtValue(90.0f)},
    };
    // The table mixes properties a type declares, inherits or overrides, and includes an applied
    // API schema, which FindDefinition finds as well. The ASSERT checks end the test before a null
    // pointer would be dereferenced.
    for (const auto& c : cases) {
        const UsdPrimDefinition* definition = registry.FindDefinition(TfToken(c.type));
        ASSERT_NE(definition, nullptr) << c.type;
        const UsdPropertyDefinition* property = definition->FindProperty(TfToken(c.property));
        ASSERT_NE(property, nullptr) << c.type << "." << c.property;
        EXPECT_EQ(property->fallback, c.fallback) << c.type << "." << c.property;
    }
    const UsdPropertyDefinition* skeleton =
        registry.FindAppliedAPIDefinition(TfToken("SkelBindingAPI"))
            ->FindProperty(TfToken("skel:skeleton"));
    ASSERT_NE(skeleton, nullptr);
    // A relationship has no fallback value to compare, so it is checked apart from the table.
    EXPECT_TRUE(skeleton->isRelationship);
}

}  // namespace
}  // namespace usdcore::test
