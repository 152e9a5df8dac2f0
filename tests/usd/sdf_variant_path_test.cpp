/*
 * Checks paths that hold variant selections such as /A{look=red}, first as text and then as specs
 * in a layer. The path tests cover kinds, parents, names, refused text, appending and prefixes.
 * The layer test then uses such paths to find the set and variant specs that CreateVariantSpec
 * makes, and to put a prim and a property inside a variant.
 */
#include <gtest/gtest.h>

#include <string>

#include "usd/sdf/field_keys.h"
#include "usd/sdf/layer.h"
#include "usd/sdf/path.h"

namespace usdcore {
namespace {

struct PathCase {
    const char* text;
    bool prim;
    bool variant;
    // True only for a prim directly under the root: in the table /A has it, while /A{look=red}B
    // does not, as its parent is the selection.
    bool rootPrim;
    const char* parent;
    const char* name;
};

TEST(SdfPathVariants, KindsParentsAndNames) {
    const PathCase cases[] = {
        {"/A", true, false, true, "/", "A"},
        {"/A/B", true, false, false, "/A", "B"},
        {"/A{look=red}", false, true, false, "/A", "{look=red}"},
        {"/A{look=}", false, true, false, "/A", "{look=}"},
        {"/A{look=red}B", true, false, false, "/A{look=red}", "B"},
        {"/A{look=red}B/C", true, false, false, "/A{look=red}B", "C"},
        {"/A{look=red}B{lod=hi-1}", false, true, false, "/A{look=red}B", "{lod=hi-1}"},
        {"/A{look=red}.size", false, false, false, "/A{look=red}", "size"},
        {"/A{look=red}B.x:y", false, false, false, "/A{look=red}B", "x:y"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.text);
        const SdfPath path{std::string(c.text)};
        ASSERT_FALSE(path.IsEmpty());
        EXPECT_EQ(path.IsPrimPath(), c.prim);
        EXPECT_EQ(path.IsPrimVariantSelectionPath(), c.variant);
        EXPECT_EQ(path.IsRootPrimPath(), c.rootPrim);
        EXPECT_EQ(path.GetParentPath().GetString(), c.parent);
        EXPECT_EQ(path.GetName(), c.name);
    }
}

TEST(SdfPathVariants, MalformedSelectionsAreRejected) {
    // An empty variant as in {look=} is accepted, but an empty set name, a missing '=' or brace, a
    // '/' right after the selection and a selection on the root each give the empty path.
    for (const char* text : {"/A{", "/A{look}", "/A{=red}", "/A{look=red", "/A{look=r.d}",
                             "/A{look=red}/B", "/{look=red}", "/A{1look=red}", "/A{look=red}1B"}) {
        EXPECT_TRUE(SdfPath(std::string(text)).IsEmpty()) << text;
    }
}

TEST(SdfPathVariants, AppendAndPrefix) {
    const SdfPath prim("/A");
    const SdfPath variant = prim.AppendVariantSelection("look", "red");
    EXPECT_EQ(variant.GetString(), "/A{look=red}");
    EXPECT_EQ(variant.AppendChild(TfToken("B")).GetString(), "/A{look=red}B");
    EXPECT_EQ(variant.AppendProperty(TfToken("x")).GetString(), "/A{look=red}.x");
    EXPECT_TRUE(prim.AppendVariantSelection("bad name", "red").IsEmpty());
    EXPECT_TRUE(prim.AppendVariantSelection("look", "r}d").IsEmpty());
    EXPECT_TRUE(variant.AppendChild(TfToken("B")).HasPrefix(prim));
    EXPECT_TRUE(variant.AppendChild(TfToken("B")).HasPrefix(variant));
    EXPECT_TRUE(variant.HasPrefix(prim));
    // Prefixes go by whole elements: the text /AB starts with /A, yet the path is a sibling.
    EXPECT_FALSE(SdfPath("/AB").HasPrefix(prim));
}

TEST(SdfLayerVariants, VariantSpecsAreListedInTheirOwners) {
    SdfLayerRefPtr layer = SdfLayer::CreateAnonymous();
    const SdfPath prim("/A");
    ASSERT_NE(layer->CreatePrimSpec(prim, SdfSpecifier::Def, TfToken()), nullptr);
    // This pointer is used again after more specs are made below, so adding specs must not move
    // existing ones.
    const SdfSpec* red = layer->CreateVariantSpec(prim, TfToken("look"), TfToken("red"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetType(), SdfSpecType::Variant);
    EXPECT_EQ(layer->CreateVariantSpec(prim, TfToken("look"), TfToken("red")), red);
    ASSERT_NE(layer->CreateVariantSpec(prim, TfToken("look"), TfToken("blue")), nullptr);
    EXPECT_EQ(layer->CreateVariantSpec(SdfPath("/Missing"), TfToken("look"), TfToken("x")),
              nullptr);

    const VtValue* sets = layer->GetField(prim, SdfFieldKeys().variantSetChildren);
    ASSERT_NE(sets, nullptr);
    EXPECT_EQ(sets->Get<TfTokenVector>(), TfTokenVector{TfToken("look")});
    // The set has a spec of its own, found under the selection with an empty variant.
    const SdfPath setPath("/A{look=}");
    ASSERT_NE(layer->GetSpec(setPath), nullptr);
    EXPECT_EQ(layer->GetSpec(setPath)->GetType(), SdfSpecType::VariantSet);
    const VtValue* variants = layer->GetField(setPath, SdfFieldKeys().variantChildren);
    ASSERT_NE(variants, nullptr);
    // Names stand in the order of creation, red before blue. The outer parentheses keep the macro
    // from splitting its argument at the comma inside the braces.
    EXPECT_EQ(variants->Get<TfTokenVector>(), (TfTokenVector{TfToken("red"), TfToken("blue")}));

    // Prims and properties go inside a variant as they go inside a prim.
    EXPECT_NE(layer->CreatePrimSpec(SdfPath("/A{look=red}B"), SdfSpecifier::Def, TfToken()),
              nullptr);
    EXPECT_NE(layer->CreatePropertySpec(SdfPath("/A{look=red}.x"), SdfSpecType::Attribute),
              nullptr);
    EXPECT_EQ(red->GetPrimChildren(), TfTokenVector{TfToken("B")});
    EXPECT_EQ(red->GetProperties(), TfTokenVector{TfToken("x")});
    // What is put in the variant is listed there alone; the owning prim gets no child B.
    EXPECT_TRUE(layer->GetSpec(prim)->GetPrimChildren().empty());
}

}  // namespace
}  // namespace usdcore
