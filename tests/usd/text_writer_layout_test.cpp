/*
 * Pins down how the text of a layer is laid out: headers, blank lines, the order of metadata,
 * properties, prims and variants, and which fields are left out. Each test fills the fixture's
 * empty `layer` through its helpers and compares the whole text, so a stray space or line break
 * fails it. Several tests then hand the same text to ExpectRealUsdAgrees, which has it read and
 * written again and expects no change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/usd_check.h"
#include "text_writer_fixture.h"

namespace usdcore::test {
namespace {

class TextLayoutTest : public TextLayerTest {
  protected:
    // Tests call this last, after comparing the text with their own expectation. An ASSERT leaves
    // just this helper, not the calling test, so code placed after a call would still run.
    void ExpectRealUsdAgrees(const std::string& text) {
        SKIP_WITHOUT_USD_CHECK();
        const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
        ASSERT_EQ(usd.status, 0) << usd.errors;
        EXPECT_EQ(usd.output, text);
    }
};

TEST_F(TextLayoutTest, EmptyLayerIsTheHeaderAndOneEmptyLine) { EXPECT_EQ(Text(), "#usda 1.0\n\n"); }

TEST_F(TextLayoutTest, MetadataOnlyLayerIsSortedByKeyWithTheCommentFirst) {
    SetLayer("upAxis", VtValue(TfToken("Z")));
    SetLayer("metersPerUnit", VtValue(0.01));
    // The line break inside the value switches the writer to triple quotes, and the second line
    // then starts at column zero, because indentation would become part of the string.
    SetLayer("documentation", VtValue(std::string("line1\nline2")));
    SetLayer("comment", VtValue(std::string("made by a test")));
    SetLayer("hasOwnedSubLayers", VtValue(true));
    SetLayer("framePrecision", VtValue(3));
    // An empty dictionary that is set still writes its key and braces, unlike the empty strings in
    // LayerFieldsThatSayNothingAreLeftOut.
    SetLayer("customLayerData", VtValue(VtDictionary()));
    const std::string text = Text();
    EXPECT_EQ(text, R"(#usda 1.0
(
    "made by a test"
    customLayerData = {
    }
    doc = """line1
line2"""
    framePrecision = 3
    hasOwnedSubLayers = true
    metersPerUnit = 0.01
    upAxis = "Z"
)

)");
    ExpectRealUsdAgrees(text);
}

// Readers drop an empty list, so only a layer made in memory writes one.
TEST_F(TextLayoutTest, EmptySubLayerListKeepsItsBrackets) {
    layer->SetSubLayerPaths({});
    EXPECT_EQ(Text(), "#usda 1.0\n(\n    subLayers = [\n    ]\n)\n\n");
}

// With these three fields skipped nothing remains to write, so the parentheses must vanish too and
// the text equals that of an empty layer.
TEST_F(TextLayoutTest, LayerFieldsThatSayNothingAreLeftOut) {
    SetLayer("documentation", VtValue(std::string()));
    SetLayer("hasOwnedSubLayers", VtValue(false));
    SetLayer("comment", VtValue(std::string()));
    EXPECT_EQ(Text(), "#usda 1.0\n\n");
}

// Prims keep their creation order at each level: B before A, and Second before First. A blank line
// parts neighbouring prims, and also a prim's properties from its first child.
TEST_F(TextLayoutTest, PrimHeadersAndTheirBlankLines) {
    Prim("/B", "Xform");
    Prim("/A", "", SdfSpecifier::Over);
    Prim("/_class_Foo", "Xform", SdfSpecifier::Class);
    Prim("/Typed", "Mesh", SdfSpecifier::Over);
    // This type name stands for no type, so the header reads `def "Any"`, just as with an empty
    // name.
    Prim("/Any", "__AnyType__");
    Prim("/B/Second");
    Prim("/B/First");
    // Created after both children, yet written before them: a prim's properties precede its child
    // prims.
    Attr("/B.x", "float");
    const std::string text = Text();
    EXPECT_EQ(text, R"(#usda 1.0

def Xform "B"
{
    float x

    def "Second"
    {
    }

    def "First"
    {
    }
}

over "A"
{
}

class Xform "_class_Foo"
{
}

over Mesh "Typed"
{
}

def "Any"
{
}

)");
}

TEST_F(TextLayoutTest, ReorderStatementsNeedTwoNames) {
    const SdfPath a = Prim("/A");
    Prim("/B");
    Prim("/A/C");
    Attr("/A.x", "int");
    // The statement is written as data and does not rearrange the prims below it: A still comes
    // before B in the text.
    SetLayer("primOrder", VtValue(TfTokenVector{TfToken("B"), TfToken("A")}));
    // There is no property y on /A; the names are written as given, without a check that they
    // exist.
    Set(a, "propertyOrder", VtValue(TfTokenVector{TfToken("y"), TfToken("x")}));
    // A single name cannot reorder anything, so this field leaves no `reorder` line in the text.
    Set(a, "primOrder", VtValue(TfTokenVector{TfToken("C")}));
    const std::string text = Text();
    EXPECT_EQ(text, R"(#usda 1.0

reorder rootPrims = ["B", "A"]

def "A"
{
    reorder properties = ["y", "x"]
    int x

    def "C"
    {
    }
}

def "B"
{
}

)");
    ExpectRealUsdAgrees(text);
}

// Property names in creation order, and the order the text gives them.
TEST_F(TextLayoutTest, PropertiesAreSortedInDictionaryOrder) {
    // Letters compare without regard to case first and runs of digits compare as numbers, so a2
    // precedes a10. Ties are settled afterwards: a1 and a01 have equal numbers and the one with
    // fewer zeros wins, while Ab, aB, ab differ in case alone and capitals win. Digits come before
    // `:`, then `_`, then letters, as in x1, x:y, x_y, Xa.
    const std::vector<std::string> sorted = {"_x",
                                             "A1",
                                             "a1",
                                             "a01",
                                             "a2",
                                             "a10",
                                             "Ab",
                                             "aB",
                                             "ab",
                                             "B",
                                             "b",
                                             "file01",
                                             "file001",
                                             "file2",
                                             "primvars:normals",
                                             "primvars:st",
                                             "primvars:st2",
                                             "primvars:st10",
                                             "primvars:st:indices",
                                             "primvars_st",
                                             "x1",
                                             "x:y",
                                             "x_y",
                                             "Xa",
                                             "xformOp:translate",
                                             "xformOpOrder",
                                             "xY",
                                             "xy"};
    Prim("/P");
    std::string body;
    for (const std::string& name : sorted) body += "    float " + name + "\n";
    std::vector<std::string> created = sorted;
    std::reverse(created.begin(), created.end());
    // Reversing alone would let a writer pass that merely walks the properties backwards. With the
    // 28 names, rotating by 11 makes creation start at primvars:st2, run down to _x, then jump to
    // xy and end at primvars:st10.
    std::rotate(created.begin(), created.begin() + 11, created.end());
    for (const std::string& name : created) Attr("/P." + name, "float");
    const std::string text = Text();
    EXPECT_EQ(text, InPrim(body));
    ExpectRealUsdAgrees(text);
}

// The two orders differ for the last pair. By field key, variantSelection precedes variantSetNames
// (`l` before `t`), which puts `variants` first; by keyword, `variantSets` would lead, as a
// capital S sorts before a small one.
TEST_F(TextLayoutTest, PrimMetadataIsSortedByFieldKeyNotByKeyword) {
    const SdfPath p = Prim("/P", "Xform");
    // The items of a list keep their order; just the fields around them are sorted.
    Set(p, "variantSetNames", VtValue(SdfStringListOp::CreateExplicit({"b", "a"})));
    Set(p, "variantSelection", VtValue(VtDictionary{{"a", VtValue(std::string("x"))}}));
    Set(p, "kind", VtValue(TfToken("group")));
    // On a prim, false is written out, whereas the layer's false hasOwnedSubLayers is dropped.
    Set(p, "instanceable", VtValue(false));
    Set(p, "inheritPaths", VtValue(SdfPathListOp::CreateExplicit({SdfPath("/_class_Foo")})));
    Set(p, "hidden", VtValue(true));
    Set(p, "documentation", VtValue(std::string("d")));
    Set(p, "displayName", VtValue(std::string("Nice")));
    Set(p, "customData", VtValue(VtDictionary{{"n", VtValue(1)}}));
    Set(p, "comment", VtValue(std::string("prim comment")));
    Set(p, "active", VtValue(true));
    Prim("/_class_Foo", "", SdfSpecifier::Class);
    const std::string text = Text();
    EXPECT_EQ(text, R"(#usda 1.0

def Xform "P" (
    "prim comment"
    active = true
    customData = {
        int n = 1
    }
    displayName = "Nice"
    doc = "d"
    hidden = true
    inherits = </_class_Foo>
    instanceable = false
    kind = "group"
    variants = {
        string a = "x"
    }
    variantSets = ["b", "a"]
)
{
}

class "_class_Foo"
{
}

)");
    ExpectRealUsdAgrees(text);
}

TEST_F(TextLayoutTest, VariantsAreSortedAndEndWithAnEmptyLine) {
    const SdfPath p = Prim("/P");
    // The set named empty never gets a variant, so it appears in this list but opens no
    // `variantSet` block.
    Set(p, "variantSetNames", VtValue(SdfStringListOp::CreateExplicit({"shape", "empty"})));
    ASSERT_NE(layer->CreateVariantSpec(p, TfToken("shape"), TfToken("round")), nullptr);
    ASSERT_NE(layer->CreateVariantSpec(p, TfToken("shape"), TfToken("box")), nullptr);
    Attr("/P{shape=box}.size", "double", 2.0);
    // Lid is created before Base and stays first, although the variants around them, round and
    // box, are sorted. The path has no slash between the closing brace and the child's name.
    Prim("/P{shape=box}Lid", "Mesh");
    Prim("/P{shape=box}Lid/Knob");
    Prim("/P{shape=box}Base");
    Attr("/P{shape=box}Lid.height", "float", 0.5f);
    // This variant holds nothing but a comment, and its body is still one empty line.
    const SdfPath round("/P{shape=round}");
    Set(round, "comment", VtValue(std::string("smooth")));
    EXPECT_EQ(Text(), R"(#usda 1.0

def "P" (
    variantSets = ["shape", "empty"]
)
{
    variantSet "shape" = {
        "box" {
            double size = 2

            def Mesh "Lid"
            {
                float height = 0.5

                def "Knob"
                {
                }
            }

            def "Base"
            {
            }

        }
        "round" (
            "smooth"
        ) {

        }
    }
}

)");
    ExpectRealUsdAgrees(Text());
}

}  // namespace
}  // namespace usdcore::test
