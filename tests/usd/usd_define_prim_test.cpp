/*
 * Covers how prims come into being on a stage and how they are found again. Defining a path also
 * touches the prims above it, so many tests first arrange ancestors, some by writing specifier or
 * type fields straight into the layer, and then inspect those fields after the call. The last
 * tests look at lookup, at IsDefined, which depends on the whole chain of ancestors, and at
 * traversal.
 */
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

using DefinePrimTest = StageTest;

TEST_F(DefinePrimTest, DefinesMissingAncestorsTypeless) {
    const UsdPrim prim = Define("/A/B/C", "Mesh");
    ASSERT_TRUE(prim);
    EXPECT_EQ(prim.GetTypeName(), "Mesh");
    for (const char* ancestor : {"/A", "/A/B"}) {
        EXPECT_EQ(FieldAs<SdfSpecifier>(ancestor, SdfFieldKeys().specifier), SdfSpecifier::Def);
        // The type field must be absent, not present with an empty token.
        EXPECT_EQ(Field(ancestor, SdfFieldKeys().typeName), nullptr) << ancestor;
    }
}

TEST_F(DefinePrimTest, KeepsDefinedAncestorAndTurnsOverAncestorIntoDef) {
    Define("/Root", "Xform");
    stage->OverridePrim(SdfPath("/Root/Over"));
    // The type is written directly to the layer so that the ancestor is an over with a type;
    // defining the leaf may change its specifier but not that type.
    Layer().SetField(SdfPath("/Root/Over"), SdfFieldKeys().typeName, VtValue(TfToken("Scope")));

    Define("/Root/Over/Leaf");

    EXPECT_EQ(FieldAs<TfToken>("/Root", SdfFieldKeys().typeName), "Xform");
    EXPECT_EQ(FieldAs<SdfSpecifier>("/Root/Over", SdfFieldKeys().specifier), SdfSpecifier::Def);
    EXPECT_EQ(FieldAs<TfToken>("/Root/Over", SdfFieldKeys().typeName), "Scope");
}

TEST_F(DefinePrimTest, OverAncestorAboveDefinedOnesIsStillMadeDef) {
    Define("/A/B/C/D", "Xform");
    // The direct parent of the new prim still has the specifier Def, so a walk upwards that
    // stopped at the first such ancestor would leave /A an over and the new prim undefined.
    Layer().SetField(SdfPath("/A"), SdfFieldKeys().specifier, VtValue(SdfSpecifier::Over));

    ASSERT_TRUE(Define("/A/B/C/D/E"));
    EXPECT_EQ(FieldAs<SdfSpecifier>("/A", SdfFieldKeys().specifier), SdfSpecifier::Def);
    EXPECT_TRUE(stage->GetPrimAtPath(SdfPath("/A/B/C/D/E")).IsDefined());
}

TEST_F(DefinePrimTest, DefinedPrimAskedWithNoOrSameTypeIsLeftUntouched) {
    Define("/A", "Xform");
    const std::vector<SdfSpec::Field> before = Spec("/A")->GetFields();
    for (const char* typeName : {"", "Xform"}) {
        EXPECT_TRUE(Define("/A", typeName));
        EXPECT_EQ(Spec("/A")->GetFields().size(), before.size());
        EXPECT_EQ(FieldAs<TfToken>("/A", SdfFieldKeys().typeName), "Xform") << typeName;
    }
}

TEST_F(DefinePrimTest, RetypesAnExistingPrimKeepingItsContent) {
    const UsdPrim prim = Define("/A", "Xform");
    prim.CreateAttribute(TfToken("note"), SdfValueTypeNames->String).Set(std::string("kept"));
    Define("/A/Child");

    ASSERT_TRUE(Define("/A", "Scope"));
    // The handle was obtained before the prim was retyped, so it must read the type from the stage
    // rather than remember it.
    EXPECT_EQ(prim.GetTypeName(), "Scope");
    std::string note;
    EXPECT_TRUE(prim.GetAttribute(TfToken("note")).Get(&note));
    EXPECT_EQ(note, "kept");
    EXPECT_TRUE(prim.GetChild(TfToken("Child")));
}

// Defining /R/Looks creates /R implicitly and without a type. Giving /R its type later must reuse
// that entry, since recreating or reordering it would lose the order of the children.
TEST_F(DefinePrimTest, LooksDefinedBeforeItsParentStaysTheFirstChild) {
    Define("/R/Looks", "Scope");
    Define("/R/Body", "Mesh");
    EXPECT_EQ(Field("/R", SdfFieldKeys().typeName), nullptr);

    Define("/R", "Xform");
    EXPECT_EQ(FieldAs<TfToken>("/R", SdfFieldKeys().typeName), "Xform");
    EXPECT_EQ(Strings(Spec("/R")->GetPrimChildren()), (std::vector<std::string>{"Looks", "Body"}));
}

TEST_F(DefinePrimTest, RefusesPathsThatAreNoAbsolutePrimPaths) {
    for (const SdfPath& path : {SdfPath(), SdfPath("/A.attr")}) {
        TfErrorMark mark;
        EXPECT_FALSE(stage->DefinePrim(path, TfToken("Xform"))) << path.GetString();
        EXPECT_FALSE(mark.IsClean());
    }
    // The one remaining entry is the pseudo-root, so a refused path leaves no ancestors behind,
    // not even /A for "/A.attr".
    EXPECT_EQ(Layer().GetSpecCount(), 1u);
}

TEST_F(DefinePrimTest, PseudoRootIsReturnedWithoutAuthoring) {
    const UsdPrim root = stage->DefinePrim(SdfPath("/"), TfToken("Xform"));
    EXPECT_TRUE(root.IsPseudoRoot());
    EXPECT_EQ(Field("/", SdfFieldKeys().typeName), nullptr);
}

TEST_F(DefinePrimTest, GetPrimAtPathFindsEntriesAndIsDefinedFollowsAncestors) {
    stage->OverridePrim(SdfPath("/Over/Child"));
    Layer().SetField(SdfPath("/Over/Child"), SdfFieldKeys().specifier, VtValue(SdfSpecifier::Def));

    // Looking up an empty or missing path is an ordinary question: it gives an invalid prim and
    // posts no error.
    TfErrorMark mark;
    EXPECT_FALSE(stage->GetPrimAtPath(SdfPath()));
    EXPECT_FALSE(stage->GetPrimAtPath(SdfPath("/Missing")));
    EXPECT_TRUE(mark.IsClean());
    EXPECT_TRUE(stage->GetPrimAtPath(SdfPath("/")));

    const UsdPrim child = stage->GetPrimAtPath(SdfPath("/Over/Child"));
    ASSERT_TRUE(child);
    // The child's own specifier is Def, but its parent is an over, which is enough to make it
    // undefined. Define then repairs the parent.
    EXPECT_FALSE(child.IsDefined());
    EXPECT_TRUE(Define("/Over/Child").IsDefined());
}

TEST_F(DefinePrimTest, TraverseVisitsDefinedPrimsDepthFirst) {
    Define("/A/B");
    Define("/A/C");
    Define("/D");
    stage->OverridePrim(SdfPath("/A/Over"));
    std::vector<std::string> visited;
    for (const UsdPrim& prim : stage->Traverse()) visited.push_back(prim.GetPath().GetString());
    // A prim comes before its children and siblings keep their order of creation. The over and the
    // pseudo-root are left out.
    EXPECT_EQ(visited, (std::vector<std::string>{"/A", "/A/B", "/A/C", "/D"}));
}

}  // namespace
}  // namespace usdcore::test
