/*
 * Checks the lines written for single attributes and relationships: defaults, time samples,
 * connections, targets, `custom`, variability and metadata. Cases returns a table of builders with
 * their expected lines; one test runs each builder in a fresh layer, another runs them all on one
 * prim and compares the text with what RunUsdCheckOnText returns. The builders act on the
 * fixture's current `layer` and need the prim /P to be there first. The last test covers
 * properties for which writing must fail with an error that names them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/usd_check.h"
#include "text_writer_fixture.h"

namespace usdcore::test {
namespace {

// How one property is made, and the lines it writes inside its prim.
struct PropertyCase {
    // Runs later, against whatever layer the fixture holds at that moment, which lets a test
    // replace `layer` between cases.
    std::function<void()> build;
    // Complete lines at the depth of a root prim's body, so that InPrim can wrap one case or many
    // joined together.
    const char* lines;
};

class TextPropertyTest : public TextLayerTest {
  protected:
    SdfPathListOp Prepended(SdfPathVector paths) {
        SdfPathListOp op;
        op.SetPrependedItems(std::move(paths));
        return op;
    }

    // The cases' properties are named so that they sort in case order.
    std::vector<PropertyCase> Cases() {
        const auto doc = [this](const SdfPath& p, const char* text) {
            Set(p, "documentation", VtValue(std::string(text)));
        };
        const auto custom = [this](const SdfPath& p) { Set(p, "custom", VtValue(true)); };
        const auto connect = [this](const SdfPath& p, SdfPathListOp op) {
            Set(p, "connectionPaths", VtValue(std::move(op)));
        };
        // The builders outlive this call, so `[=, this]` copies the small helpers above into each
        // of them. What they copy of the fixture is just its pointer, so the table must not
        // outlive the test object.
        return {
            {[=, this] { Attr("/P.a1", "float"); }, "    float a1\n"},
            {[=, this] { Attr("/P.a2", "float", SdfValueBlock()); }, "    float a2 = None\n"},
            {[=, this] {
                 // With no value, the metadata block follows the bare declaration directly.
                 const SdfPath p = Attr("/P.a3", "float");
                 custom(p);
                 doc(p, "no default");
             },
             "    custom float a3 (\n        doc = \"no default\"\n    )\n"},
            {[=, this] {
                 Set(Attr("/P.a4", "float", 1.0f), "comment", VtValue(std::string("attr comment")));
             },
             "    float a4 = 1 (\n        \"attr comment\"\n    )\n"},
            {[=, this] {
                 const SdfPath p = Attr("/P.a5", "color3f[]", VtVec3fArray{{1, 0, 0}});
                 // The fields are set in an order unlike the text's, which sorts them from
                 // colorSpace to interpolation.
                 Set(p, "interpolation", VtValue(TfToken("constant")));
                 Set(p, "hidden", VtValue(true));
                 Set(p, "elementSize", VtValue(3));
                 doc(p, "attrdoc");
                 Set(p, "customData", VtValue(VtDictionary{{"note", VtValue(std::string("n"))}}));
                 Set(p, "colorSpace", VtValue(TfToken("raw")));
             },
             "    color3f[] a5 = [(1, 0, 0)] (\n"
             "        colorSpace = \"raw\"\n"
             "        customData = {\n"
             "            string note = \"n\"\n"
             "        }\n"
             "        doc = \"attrdoc\"\n"
             "        elementSize = 3\n"
             "        hidden = true\n"
             "        interpolation = \"constant\"\n"
             "    )\n"},
            {[=, this] {
                 // Samples alone need no separate declaration: the `.timeSamples` line already
                 // carries the type. The times go in as 10, 1, 2.5 and come out ascending, each
                 // line ending in a comma, the last included.
                 const SdfPath p = Attr("/P.a6", "float");
                 layer->SetTimeSample(p, 10, VtValue(3.0f));
                 layer->SetTimeSample(p, 1, VtValue(0.5f));
                 // A blocked sample is written as `None` at its time, as a blocked default is in
                 // a2.
                 layer->SetTimeSample(p, 2.5, VtValue(SdfValueBlock()));
             },
             "    float a6.timeSamples = {\n        1: 0.5,\n        2.5: None,\n        10: 3,\n  "
             "  }\n"},
            {[=, this] {
                 // Unlike a6, this attribute gets a bare line before its samples, because `custom`
                 // is written on the declaration and not on the `.timeSamples` line.
                 const SdfPath p = Attr("/P.a7", "double");
                 custom(p);
                 layer->SetTimeSample(p, 0, VtValue(1.0));
             },
             "    custom double a7\n    double a7.timeSamples = {\n        0: 1,\n    }\n"},
            {[=, this] {
                 // `uniform`, in contrast to `custom`, is repeated on both the default and the
                 // samples line.
                 const SdfPath p = Attr("/P.a8", "token", TfToken("x"));
                 Set(p, "variability", VtValue(SdfVariability::Uniform));
                 layer->SetTimeSample(p, -1.5, VtValue(TfToken("y")));
             },
             "    uniform token a8 = \"x\"\n"
             "    uniform token a8.timeSamples = {\n        -1.5: \"y\",\n    }\n"},
            {[=, this] {
                 connect(Attr("/P.a9", "float"), SdfPathListOp::CreateExplicit({SdfPath("/P.a1")}));
             },
             "    float a9.connect = </P.a1>\n"},
            {[=, this] {
                 // Two or more targets go on lines of their own with a comma after the last one
                 // too; the path lists of prim metadata, such as `specializes`, have no such
                 // comma.
                 connect(Attr("/P.a10", "float"), Prepended({SdfPath("/A.x"), SdfPath("/B.y")}));
             },
             "    prepend float a10.connect = [\n        </A.x>,\n        </B.y>,\n    ]\n"},
            {[=, this] { connect(Attr("/P.a11", "float"), SdfPathListOp::CreateExplicit()); },
             "    float a11.connect = None\n"},
            {[=, this] {
                 // The default and the connection are independent, so both lines appear, the value
                 // first.
                 connect(Attr("/P.a12", "float", 2.0f),
                         SdfPathListOp::CreateExplicit({SdfPath("/P.a1")}));
             },
             "    float a12 = 2\n    float a12.connect = </P.a1>\n"},
            {[=, this] {
                 // Each operation writes a statement of its own that repeats the type and name.
                 // Delete comes before append, whatever order they were set in.
                 SdfPathListOp op;
                 op.SetAppendedItems({SdfPath("/B.y")});
                 op.SetDeletedItems({SdfPath("/A.x")});
                 connect(Attr("/P.a13", "float"), op);
             },
             "    delete float a13.connect = </A.x>\n    append float a13.connect = </B.y>\n"},
            {[=, this] {
                 // Made without Rel, which always stores targetPaths. A relationship that lacks
                 // the field writes a bare `rel r1`, while the explicit empty list of r2 writes
                 // `None`.
                 EXPECT_NE(layer->CreatePropertySpec(SdfPath("/P.r1"), SdfSpecType::Relationship),
                           nullptr);
                 Set(SdfPath("/P.r1"), "variability", VtValue(SdfVariability::Uniform));
             },
             "    rel r1\n"},
            {[=, this] { Rel("/P.r2", SdfPathListOp::CreateExplicit()); }, "    rel r2 = None\n"},
            {[=, this] { Rel("/P.r3", SdfPathListOp::CreateExplicit({SdfPath("/Target")})); },
             "    rel r3 = </Target>\n"},
            {[=, this] {
                 Rel("/P.r4", SdfPathListOp::CreateExplicit({SdfPath("/T1"), SdfPath("/T2")}));
             },
             "    rel r4 = [\n        </T1>,\n        </T2>,\n    ]\n"},
            {[=, this] { Rel("/P.r5", Prepended({SdfPath("/T3")})); },
             "    prepend rel r5 = </T3>\n"},
            {[=, this] { custom(Rel("/P.r6", SdfPathListOp())); }, "    custom rel r6\n"},
            {[=, this] {
                 const SdfPath p = Rel("/P.r7", SdfPathListOp::CreateExplicit({SdfPath("/T4")}));
                 // Rel stores Uniform, which is what a plain `rel` means. Once the field is gone
                 // the relationship counts as varying and has to say so.
                 layer->EraseField(p, SdfFieldKeys().variability);
             },
             "    varying rel r7 = </T4>\n"},
            {[=, this] {
                 doc(Rel("/P.r8", SdfPathListOp::CreateExplicit({SdfPath("/X")})), "reldoc");
             },
             "    rel r8 = </X> (\n        doc = \"reldoc\"\n    )\n"},
            {[=, this] {
                 // With several targets the metadata block opens after the closing bracket, on the
                 // same line.
                 doc(Rel("/P.r9", SdfPathListOp::CreateExplicit({SdfPath("/X"), SdfPath("/Y")})),
                     "d");
             },
             "    rel r9 = [\n        </X>,\n        </Y>,\n    ] (\n        doc = \"d\"\n    )\n"},
            {[=, this] { custom(Rel("/P.r10", Prepended({SdfPath("/A")}))); },
             "    custom rel r10\n    prepend rel r10 = </A>\n"},
            {[=, this] {
                 SdfPathListOp op;
                 // The ordered items are set first but written last, after the added ones.
                 op.SetOrderedItems({SdfPath("/B"), SdfPath("/A")});
                 op.SetAddedItems({SdfPath("/C")});
                 Rel("/P.r11", op);
             },
             "    add rel r11 = </C>\n"
             "    reorder rel r11 = [\n        </B>,\n        </A>,\n    ]\n"},
            {[=, this] { Set(Rel("/P.r12", SdfPathListOp()), "noLoadHint", VtValue(true)); },
             "    rel r12 (\n        noLoadHint = true\n    )\n"},
        };
    }
};

TEST_F(TextPropertyTest, EachPropertyShape) {
    for (const PropertyCase& c : Cases()) {
        SCOPED_TRACE(c.lines);
        layer = SdfLayer::CreateAnonymous();
        Prim("/P");
        c.build();
        EXPECT_EQ(Text(), InPrim(c.lines));
    }
}

// The joined lines match because the names sort in table order by number, with a9 before a10 and
// r9 before r10; a new case needs a name that fits its place in the table.
TEST_F(TextPropertyTest, RealUsdWritesEveryShapeTheSame) {
    SKIP_WITHOUT_USD_CHECK();
    // Created once for all cases, as every builder adds its property to this prim.
    Prim("/P");
    std::string body;
    for (const PropertyCase& c : Cases()) {
        c.build();
        body += c.lines;
    }
    const std::string text = Text();
    ASSERT_EQ(text, InPrim(body));
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    EXPECT_EQ(usd.output, text);
}

// The builders themselves succeed, since the layer accepts a field of the wrong type and Set
// expects that it does. The refusal has to come from SdfWriteTextLayer.
TEST_F(TextPropertyTest, ValuesThatTheTextCannotHoldFail) {
    struct FailCase {
        const char* what;
        std::function<void()> build;
    };
    // Each case spoils one thing: a default on a relationship, an int sample on a float attribute,
    // a float where the samples map belongs, a string where the connection list belongs, and an
    // attribute created without Attr and so without a type name.
    const FailCase cases[] = {
        {"relationship default",
         [this] { Set(Rel("/P.r", SdfPathListOp()), "default", VtValue(1)); }},
        {"samples of another type",
         [this] { layer->SetTimeSample(Attr("/P.a", "float"), 1, VtValue(1)); }},
        {"samples map of a wrong type",
         [this] { Set(Attr("/P.a", "float"), "timeSamples", VtValue(1.0f)); }},
        {"connections of a wrong type",
         [this] { Set(Attr("/P.a", "float"), "connectionPaths", VtValue(std::string("/A"))); }},
        {"no type name",
         [this] { layer->CreatePropertySpec(SdfPath("/P.a"), SdfSpecType::Attribute); }},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        layer = SdfLayer::CreateAnonymous();
        Prim("/P");
        c.build();
        // Starting from a non-empty string shows that a failed write clears the output instead of
        // leaving old or partial text in it.
        std::string text = "stale", error;
        EXPECT_FALSE(SdfWriteTextLayer(*layer, &text, &error));
        // The message must contain the path of the property at fault, /P.a or /P.r, and not just
        // that of its prim.
        EXPECT_NE(error.find("/P."), std::string::npos) << error;
        EXPECT_TRUE(text.empty());
    }
}

}  // namespace
}  // namespace usdcore::test
