/*
 * Checks how targets and references are edited inside list operations, which hold either one
 * explicit list or separate prepended and appended lists. The parameterised test writes a starting
 * list into the layer, adds one target at a given position and compares the resulting lists. The
 * tests after it cover replacing, clearing, built-in relationships and refused input. They read
 * the raw fields, because the combined targets alone would not show which list an item went into.
 */
#include "usd/usd/references.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

SdfPathVector Paths(const std::vector<std::string>& texts) {
    SdfPathVector paths;
    for (const std::string& t : texts) paths.emplace_back(t);
    return paths;
}

// With explicitList set, the prepended columns hold the explicit items and the appended ones stay
// empty.
struct TargetCase {
    const char* label;
    bool explicitList;
    std::vector<std::string> prepended;  // or the explicit items
    std::vector<std::string> appended;
    const char* target;
    UsdListPosition position;
    std::vector<std::string> expectPrepended;  // or the explicit items
    std::vector<std::string> expectAppended;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.label; }

class AddTargetTest : public StageTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(AddTargetTest, InsertsMovesOrKeepsTheTarget) {
    const TargetCase& c = GetParam();
    const UsdRelationship rel = Define("/P").CreateRelationship(TfToken("rel"));
    SdfPathListOp before;
    if (c.explicitList) {
        before.SetExplicitItems(Paths(c.prepended));
    } else {
        before.SetPrependedItems(Paths(c.prepended));
        before.SetAppendedItems(Paths(c.appended));
    }
    // The starting list goes straight into the layer, so the case does not rely on earlier
    // AddTarget calls having worked.
    Layer().SetField(rel.GetPath(), SdfFieldKeys().targetPaths, VtValue(before));

    EXPECT_TRUE(rel.AddTarget(SdfPath(c.target), c.position));

    const auto after = FieldAs<SdfPathListOp>("/P.rel", SdfFieldKeys().targetPaths);
    // Adding a target must not switch the list between explicit and non-explicit.
    EXPECT_EQ(after.IsExplicit(), c.explicitList);
    EXPECT_EQ(c.explicitList ? after.GetExplicitItems() : after.GetPrependedItems(),
              Paths(c.expectPrepended));
    EXPECT_EQ(after.GetAppendedItems(), Paths(c.expectAppended));
}

constexpr auto kBackPrepend = UsdListPositionBackOfPrependList;
constexpr auto kFrontPrepend = UsdListPositionFrontOfPrependList;
constexpr auto kBackAppend = UsdListPositionBackOfAppendList;
constexpr auto kFrontAppend = UsdListPositionFrontOfAppendList;

// A target already in the chosen list is moved, not duplicated: /A added at the back of {/A, /B}
// gives {/B, /A}. The search stays within that list, so /A can end up both prepended and appended.
// An explicit list has no prepend or append part; there the position only decides between front
// and back.
INSTANTIATE_TEST_SUITE_P(
    Rules, AddTargetTest,
    ::testing::Values(
        TargetCase{"empty", false, {}, {}, "/A", kBackPrepend, {"/A"}, {}},
        TargetCase{"movedToBack", false, {"/A", "/B"}, {}, "/A", kBackPrepend, {"/B", "/A"}, {}},
        TargetCase{"alreadyAtBack", false, {"/A", "/B"}, {}, "/B", kBackPrepend, {"/A", "/B"}, {}},
        TargetCase{"movedToFront", false, {"/A", "/B"}, {}, "/B", kFrontPrepend, {"/B", "/A"}, {}},
        TargetCase{"frontOfAppend", false, {}, {"/A"}, "/B", kFrontAppend, {}, {"/B", "/A"}},
        TargetCase{"listsAreSeparate", false, {"/A"}, {}, "/A", kBackAppend, {"/A"}, {"/A"}},
        TargetCase{"explicitTakesAppend", true, {"/A"}, {}, "/B", kBackAppend, {"/A", "/B"}, {}},
        TargetCase{"explicitFront", true, {"/A", "/B"}, {}, "/B", kFrontPrepend, {"/B", "/A"}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

using RelationshipTest = StageTest;

TEST_F(RelationshipTest, SetTargetsMakesTheListExplicit) {
    const UsdRelationship rel = Define("/P").CreateRelationship(TfToken("material:binding"), false);
    rel.AddTarget(SdfPath("/Old"));
    EXPECT_TRUE(rel.SetTargets(Paths({"/Looks/Skin"})));
    const auto op = FieldAs<SdfPathListOp>("/P.material:binding", SdfFieldKeys().targetPaths);
    // The earlier prepended target is gone: an explicit list replaces the others instead of being
    // merged with them.
    EXPECT_TRUE(op.IsExplicit());
    EXPECT_EQ(op.GetExplicitItems(), Paths({"/Looks/Skin"}));
    // Passing false for custom writes no field at all, whereas the variability is authored.
    EXPECT_EQ(Field("/P.material:binding", SdfFieldKeys().custom), nullptr);
    EXPECT_EQ(FieldAs<SdfVariability>("/P.material:binding", SdfFieldKeys().variability),
              SdfVariability::Uniform);
}

TEST_F(RelationshipTest, BuiltinRelationshipGetsANonCustomEntryOnFirstTarget) {
    const UsdPrim mesh = Define("/Body", "Mesh");
    // The skel:skeleton relationship comes from the applied schema, so it can be fetched without
    // CreateRelationship and counts as non-custom.
    mesh.ApplyAPI(TfToken("SkelBindingAPI"));
    const UsdRelationship skeleton = mesh.GetRelationship(TfToken("skel:skeleton"));
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton.AddTarget(SdfPath("/Rig/Skel")));
    EXPECT_FALSE(skeleton.IsCustom());
    SdfPathVector targets;
    EXPECT_TRUE(skeleton.GetTargets(&targets));
    EXPECT_EQ(targets, Paths({"/Rig/Skel"}));
}

TEST_F(RelationshipTest, InvalidTargetsAreRefused) {
    const UsdRelationship rel = Define("/P").CreateRelationship(TfToken("rel"));
    TfErrorMark mark;
    EXPECT_FALSE(rel.AddTarget(SdfPath()));
    EXPECT_FALSE(Define("/Q").GetRelationship(TfToken("missing")).AddTarget(SdfPath("/A")));
    EXPECT_EQ(mark.GetErrorCount(), 2u);
    // The refused empty path must not leave an empty list behind in the layer.
    EXPECT_EQ(Field("/P.rel", SdfFieldKeys().targetPaths), nullptr);
}

using ReferencesTest = StageTest;

TEST_F(ReferencesTest, AddsOnceAndClearsToNothing) {
    UsdReferences references = Define("/Char").GetReferences();
    const SdfReference body("./Body.usda", SdfPath("/Body"));
    EXPECT_TRUE(references.AddReference("./Body.usda", SdfPath("/Body")));
    // Both overloads describe the same reference, so the second call succeeds without adding a
    // duplicate.
    EXPECT_TRUE(references.AddReference(body));
    auto op = FieldAs<SdfReferenceListOp>("/Char", SdfFieldKeys().references);
    EXPECT_EQ(op.GetPrependedItems(), std::vector<SdfReference>{body});

    EXPECT_TRUE(references.ClearReferences());
    // Define on an existing prim without a type leaves it as it is, so this only fetches /Char
    // again.
    EXPECT_FALSE(Define("/Char").HasAuthoredReferences());
    EXPECT_TRUE(references.AddReference("./Anim.usda"));
    op = FieldAs<SdfReferenceListOp>("/Char", SdfFieldKeys().references);
    // Clearing must not leave an empty explicit list, or the next reference would land in the
    // explicit items instead of the prepended ones.
    EXPECT_FALSE(op.IsExplicit());
    ASSERT_EQ(op.GetPrependedItems().size(), 1u);
    EXPECT_EQ(op.GetPrependedItems()[0].GetAssetPath(), "./Anim.usda");
    EXPECT_TRUE(op.GetPrependedItems()[0].GetPrimPath().IsEmpty());
}

// The three calls fail for separate reasons: a line break in the asset text, a property path where
// a prim path is needed, and a pseudo-root, which cannot hold references.
TEST_F(ReferencesTest, RefusesBadAssetTextPropertyTargetsAndThePseudoRoot) {
    UsdReferences references = Define("/Char").GetReferences();
    TfErrorMark mark;
    EXPECT_FALSE(references.AddReference("bad\n.usda"));
    EXPECT_FALSE(references.AddReference("a.usda", SdfPath("/A.attr")));
    EXPECT_FALSE(stage->GetPseudoRoot().GetReferences().AddReference("a.usda"));
    EXPECT_EQ(mark.GetErrorCount(), 3u);
    EXPECT_EQ(Field("/Char", SdfFieldKeys().references), nullptr);
}

}  // namespace
}  // namespace usdcore::test
