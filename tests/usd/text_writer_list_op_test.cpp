/*
 * Checks how list-edited prim metadata is written: the keyword per operation, when brackets and
 * line breaks appear, and when nothing is written. ListOpCases is a shared table of field, value
 * and expected lines. One test writes each case in a layer of its own, and another puts all cases
 * in one layer and compares the result with what RunUsdCheckOnText returns. A last test covers
 * lists that leave no trace in the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/usd_check.h"
#include "text_writer_fixture.h"

namespace usdcore::test {
namespace {

// A list-edited prim field and the lines of the prim's metadata block it writes.
struct ListOpCase {
    // The field's key, which can differ from the keyword in the text: inheritPaths is written as
    // `inherits`.
    const char* key;
    VtValue value;
    // Whole lines, with the four spaces of a metadata block and the final line break, since
    // PrimText pastes them in unchanged.
    const char* lines;
};

template <class T>
SdfListOp<T> Prepended(std::vector<T> items) {
    SdfListOp<T> op;
    op.SetPrependedItems(std::move(items));
    return op;
}

// The operations are set in exactly the reverse of the order they are written in: delete, add,
// prepend, append, reorder.
SdfTokenListOp EveryOperation() {
    SdfTokenListOp op;
    op.SetOrderedItems({TfToken("R")});
    op.SetAppendedItems({TfToken("Ap")});
    op.SetPrependedItems({TfToken("P")});
    op.SetAddedItems({TfToken("Ad")});
    op.SetDeletedItems({TfToken("D")});
    return op;
}

// An empty asset path writes just the prim path, and an empty prim path just the asset. Parts of
// an offset that change nothing are left out, so {5.0, 1.0} gives `(offset = 5)`. Custom data
// spreads the parentheses over several lines, with offset and scale on lines of their own.
SdfReferenceListOp ReferenceShapes() {
    return Prepended<SdfReference>({
        SdfReference("./model.usda", SdfPath("/Model")),
        SdfReference("", SdfPath("/Internal")),
        SdfReference("other.usda", SdfPath(), {5.0, 1.0}),
        SdfReference("c.usda", SdfPath(), {}, VtDictionary{{"z", VtValue(1)}}),
        SdfReference("", SdfPath("/Internal"), {10.0, 2.0}, VtDictionary{{"k", VtValue(1)}}),
    });
}

std::vector<ListOpCase> ListOpCases() {
    SdfReferenceListOp appended;
    appended.SetAppendedItems({SdfReference("b.usda", SdfPath("/P"), {-1.5, 0.5})});
    // An explicit empty list writes `None`. Token lists keep brackets even around one item; one
    // path or reference goes without, unless it carries custom data. One variant set name is a
    // bare string, but an unknown string list such as myStrings keeps its brackets.
    return {
        {"apiSchemas", SdfTokenListOp::CreateExplicit({TfToken("A")}),
         "    apiSchemas = [\"A\"]\n"},
        {"apiSchemas", Prepended<TfToken>({TfToken("A"), TfToken("B")}),
         "    prepend apiSchemas = [\"A\", \"B\"]\n"},
        {"apiSchemas", EveryOperation(),
         "    delete apiSchemas = [\"D\"]\n"
         "    add apiSchemas = [\"Ad\"]\n"
         "    prepend apiSchemas = [\"P\"]\n"
         "    append apiSchemas = [\"Ap\"]\n"
         "    reorder apiSchemas = [\"R\"]\n"},
        {"apiSchemas", SdfTokenListOp::CreateExplicit(), "    apiSchemas = None\n"},
        {"references", Prepended<SdfReference>({SdfReference("./m.usda", SdfPath("/M"))}),
         "    prepend references = @./m.usda@</M>\n"},
        {"references", SdfReferenceListOp::CreateExplicit({SdfReference("")}),
         "    references = <>\n"},
        {"references", SdfReferenceListOp::CreateExplicit(), "    references = None\n"},
        {"references", appended,
         "    append references = @b.usda@</P> (offset = -1.5; scale = 0.5)\n"},
        {"references",
         Prepended<SdfReference>(
             {SdfReference("a.usda", SdfPath(), {}, VtDictionary{{"k", VtValue(2)}})}),
         "    prepend references = [\n"
         "        @a.usda@ (\n"
         "            customData = {\n"
         "                int k = 2\n"
         "            }\n"
         "        )\n"
         "    ]\n"},
        {"references", ReferenceShapes(),
         "    prepend references = [\n"
         "        @./model.usda@</Model>,\n"
         "        </Internal>,\n"
         "        @other.usda@ (offset = 5),\n"
         "        @c.usda@ (\n"
         "            customData = {\n"
         "                int z = 1\n"
         "            }\n"
         "        ),\n"
         "        </Internal> (\n"
         "            offset = 10\n"
         "            scale = 2\n"
         "            customData = {\n"
         "                int k = 1\n"
         "            }\n"
         "        )\n"
         "    ]\n"},
        {"inheritPaths", SdfPathListOp::CreateExplicit({SdfPath("/_class_Foo")}),
         "    inherits = </_class_Foo>\n"},
        {"inheritPaths", Prepended<SdfPath>({SdfPath("/A")}), "    prepend inherits = </A>\n"},
        {"specializes", SdfPathListOp::CreateExplicit({SdfPath("/A"), SdfPath("/B")}),
         "    specializes = [\n        </A>,\n        </B>\n    ]\n"},
        {"variantSetNames", Prepended<std::string>({"look"}),
         "    prepend variantSets = \"look\"\n"},
        {"variantSetNames", Prepended<std::string>({"shadingVariant", "lod"}),
         "    prepend variantSets = [\"shadingVariant\", \"lod\"]\n"},
        {"myStrings", Prepended<std::string>({"x"}), "    prepend myStrings = [\"x\"]\n"},
    };
}

// Ends after the closing brace without the blank line that follows a prim, so callers must add
// that line break themselves.
std::string PrimText(const std::string& name, const std::string& lines) {
    return "def \"" + name + "\" (\n" + lines + ")\n{\n}\n";
}

class TextListOpTest : public TextLayerTest {};

TEST_F(TextListOpTest, EachListOpShape) {
    for (const ListOpCase& c : ListOpCases()) {
        SCOPED_TRACE(c.lines);
        // Cases share the prim path /P and often the field, so each needs an empty layer.
        layer = SdfLayer::CreateAnonymous();
        Set(Prim("/P"), c.key, c.value);
        EXPECT_EQ(Text(), "#usda 1.0\n\n" + PrimText("P", c.lines) + "\n");
    }
}

TEST_F(TextListOpTest, RealUsdWritesEveryShapeTheSame) {
    SKIP_WITHOUT_USD_CHECK();
    std::string expected = "#usda 1.0\n";
    int i = 0;
    for (const ListOpCase& c : ListOpCases()) {
        // Numbered names keep the cases apart in one layer. Prims come out in creation order, so
        // the expected text can simply grow in table order.
        const std::string name = "P" + std::to_string(i++);
        Set(Prim("/" + name), c.key, c.value);
        // The leading line break serves as the blank line after the header for P0 and as the one
        // between prims for the rest.
        expected += "\n" + PrimText(name, c.lines);
    }
    expected += "\n";
    const std::string text = Text();
    // Fatal, so the tool is run just on text that already matches the table.
    ASSERT_EQ(text, expected);
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    EXPECT_EQ(usd.output, text);
}

// Lists that write no statement open no metadata block.
TEST_F(TextListOpTest, ListsWithoutStatementsLeaveNoBlock) {
    const SdfPath p = Prim("/P");
    Set(p, "apiSchemas", VtValue(SdfTokenListOp()));
    Set(p, "references", VtValue(SdfReferenceListOp()));
    // Variant set names differ from apiSchemas here: an explicit empty list writes nothing instead
    // of `None`. The two lists above are empty without being explicit, which also writes nothing.
    Set(p, "variantSetNames", VtValue(SdfStringListOp::CreateExplicit()));
    EXPECT_EQ(Text(), "#usda 1.0\n\ndef \"P\"\n{\n}\n\n");
}

}  // namespace
}  // namespace usdcore::test
