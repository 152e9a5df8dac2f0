/*
 * Pins the exact text written for attribute defaults, strings, asset paths and dictionaries, and
 * the failures for values and names that have no text form. A test fills `layer` through the
 * fixture's Prim, Attr and Set, takes its text and compares it with a literal. Some tests then
 * hand that text to a USD checker and expect the same bytes back. The string, asset and dictionary
 * tests skip only after their own comparison, so that part runs on machines without the checker.
 * Tests that need a clean start put a new anonymous layer in `layer`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/usd_check.h"
#include "text_writer_fixture.h"

namespace usdcore::test {
namespace {

// `typeName` is both the type given to Attr and the first word of the expected line, and `text` is
// only what follows the equals sign.
struct ValueCase {
    const char* typeName;
    VtValue value;
    const char* text;
};

// The offsets land in the fourth row, so Translation(5, 6, 7) is expected to end in (5, 6, 7, 1).
GfMatrix4d Translation(double x, double y, double z) {
    GfMatrix4d m;
    m.SetTranslate(GfVec3d(x, y, z));
    return m;
}

// One case per value type (and the number forms that differ), as attribute defaults.
std::vector<ValueCase> ValueCases() {
    // Each value must have the C++ type that its `typeName` stores, since a double given to a
    // "float" attribute fails the write. The half 0.1 is really 0.0999755859375 and is written
    // with six significant digits, while float and double get the shortest digits that read back
    // the same. Plain decimals run from 0.000001 up to 123456789012345; 1e-7 and 1e15 fall just
    // outside and take an exponent. A value block is written as None whatever the attribute's
    // type, here float.
    return {
        {"bool", true, "1"},
        {"bool", false, "0"},
        {"uchar", static_cast<unsigned char>(200), "200"},
        {"int", -7, "-7"},
        {"uint", 4000000000u, "4000000000"},
        {"int64", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"uint64", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {"half", GfHalf(0.1f), "0.0999756"},
        {"half", GfHalf(65504.0f), "65504"},
        {"half", GfHalf(0.0001f), "0.000100017"},
        {"float", 0.1f, "0.1"},
        {"float", 3.14159265f, "3.1415927"},
        {"float", 1e20f, "1e20"},
        {"float", -0.0f, "-0"},
        {"float", std::numeric_limits<float>::infinity(), "inf"},
        {"float", -std::numeric_limits<float>::infinity(), "-inf"},
        {"float", std::numeric_limits<float>::quiet_NaN(), "nan"},
        {"double", 0.01, "0.01"},
        {"double", 123456789012345678.0, "1.2345678901234568e17"},
        {"double", 1e15, "1e15"},
        {"double", 123456789012345.0, "123456789012345"},
        {"double", 1e-7, "1e-7"},
        {"double", 0.000001, "0.000001"},
        {"string", std::string("x"), "\"x\""},
        {"token", TfToken("tok"), "\"tok\""},
        {"token", TfToken(), "\"\""},
        {"asset", SdfAssetPath("./tex.png"), "@./tex.png@"},
        {"int2", GfVec2i(1, -1), "(1, -1)"},
        {"int3", GfVec3i(1, 2, 3), "(1, 2, 3)"},
        {"int4", GfVec4i(1, 2, 3, 4), "(1, 2, 3, 4)"},
        {"half2", GfVec2h(0.5f, 1.0f), "(0.5, 1)"},
        {"half3", GfVec3h(0.5f, 1.0f, 2.0f), "(0.5, 1, 2)"},
        {"half4", GfVec4h(0.1f, 0, 0, 1), "(0.0999756, 0, 0, 1)"},
        {"float2", GfVec2f(0.5f, 0.25f), "(0.5, 0.25)"},
        {"float3", GfVec3f(1, 2.5f, 0.01f), "(1, 2.5, 0.01)"},
        {"float4", GfVec4f(0, 0, 0, 1), "(0, 0, 0, 1)"},
        {"double2", GfVec2d(0.1, 1e-7), "(0.1, 1e-7)"},
        {"double3", GfVec3d(0, 1.5, -2), "(0, 1.5, -2)"},
        {"double4", GfVec4d(1, 2, 3, 4), "(1, 2, 3, 4)"},
        {"point3f", GfVec3f(1, 0, 0), "(1, 0, 0)"},
        {"normal3f", GfVec3f(0, 0, 1), "(0, 0, 1)"},
        {"color4f", GfVec4f(1, 0.5f, 0, 1), "(1, 0.5, 0, 1)"},
        {"texCoord2d", GfVec2d(0.5, 0.5), "(0.5, 0.5)"},
        {"quatf", GfQuatf(0.70710677f, 0.70710677f, 0, 0), "(0.70710677, 0.70710677, 0, 0)"},
        {"quatd", GfQuatd(1, 0, 0, 0), "(1, 0, 0, 0)"},
        {"quath", GfQuath(0.5f, 0.25f, 0, -1), "(0.5, 0.25, 0, -1)"},
        {"matrix4d", Translation(5, 6, 7),
         "( (1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (5, 6, 7, 1) )"},
        {"frame4d", GfMatrix4d(2), "( (2, 0, 0, 0), (0, 2, 0, 0), (0, 0, 2, 0), (0, 0, 0, 2) )"},
        {"bool[]", VtBoolArray{true, false}, "[1, 0]"},
        {"uchar[]", VtArray<unsigned char>{0, 255}, "[0, 255]"},
        {"int[]", VtIntArray{}, "[]"},
        {"int[]", VtIntArray{4}, "[4]"},
        {"uint[]", VtUIntArray{1, 2}, "[1, 2]"},
        {"int64[]", VtInt64Array{-1}, "[-1]"},
        {"uint64[]", VtArray<uint64_t>{7}, "[7]"},
        {"half[]", VtHalfArray{GfHalf(1.0f), GfHalf(0.1f)}, "[1, 0.0999756]"},
        {"float[]", VtFloatArray{0.1f, -1}, "[0.1, -1]"},
        {"double[]", VtDoubleArray{0.1, 24}, "[0.1, 24]"},
        {"string[]", VtStringArray{"x", "y"}, "[\"x\", \"y\"]"},
        {"token[]", VtTokenArray{TfToken("a"), TfToken("b")}, "[\"a\", \"b\"]"},
        {"asset[]", VtAssetPathArray{SdfAssetPath("a.png"), SdfAssetPath("b.png")},
         "[@a.png@, @b.png@]"},
        {"int2[]", VtArray<GfVec2i>{{1, 2}}, "[(1, 2)]"},
        {"int3[]", VtArray<GfVec3i>{{1, 2, 3}}, "[(1, 2, 3)]"},
        {"int4[]", VtArray<GfVec4i>{{1, 2, 3, 4}}, "[(1, 2, 3, 4)]"},
        {"half2[]", VtArray<GfVec2h>{{0.5f, 1.0f}}, "[(0.5, 1)]"},
        {"half3[]", VtVec3hArray{{1.0f, 2.0f, 3.0f}}, "[(1, 2, 3)]"},
        {"half4[]", VtArray<GfVec4h>{{1.0f, 0, 0, 0}}, "[(1, 0, 0, 0)]"},
        {"texCoord2f[]", VtVec2fArray{{0, 0}, {1, 0}}, "[(0, 0), (1, 0)]"},
        {"point3f[]", VtVec3fArray{{0, 0, 0}, {1, 0, 0}}, "[(0, 0, 0), (1, 0, 0)]"},
        {"float4[]", VtVec4fArray{{1, 2, 3, 4}}, "[(1, 2, 3, 4)]"},
        {"double2[]", VtArray<GfVec2d>{{0.5, 2}}, "[(0.5, 2)]"},
        {"double3[]", VtVec3dArray{{0.5, 2, 1e-7}}, "[(0.5, 2, 1e-7)]"},
        {"double4[]", VtArray<GfVec4d>{{1, 2, 3, 4}}, "[(1, 2, 3, 4)]"},
        {"quatf[]", VtQuatfArray{GfQuatf(1, 0, 0, 0), GfQuatf(0, 0, 1, 0)},
         "[(1, 0, 0, 0), (0, 0, 1, 0)]"},
        {"quatd[]", VtQuatdArray{GfQuatd(0.5, 0.5, 0.5, 0.5)}, "[(0.5, 0.5, 0.5, 0.5)]"},
        {"quath[]", VtQuathArray{GfQuath(1.0f, 0, 0, 0)}, "[(1, 0, 0, 0)]"},
        {"matrix4d[]", VtMatrix4dArray{GfMatrix4d(1)},
         "[( (1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1) )]"},
        {"float", SdfValueBlock(), "None"},
    };
}

// Puts a whole case table into one layer, so that a single run of the checker covers every value.
class TextValueTest : public TextLayerTest {
  protected:
    // One attribute per case in the root prim "P", named so that they sort in case order.
    std::string BuildValueLayer(const std::vector<ValueCase>& cases) {
        Prim("/P");
        std::string body;
        for (size_t i = 0; i < cases.size(); ++i) {
            // Properties are written with digit runs compared by value, so v2 comes before v10. In
            // plain byte order v10 would come first and the expected body would no longer match.
            const std::string name = "v" + std::to_string(i);
            Attr("/P." + name, cases[i].typeName, cases[i].value);
            // Case 2 gives the line "uchar v2 = 200", indented by the four spaces of a prim's
            // body.
            body +=
                std::string("    ") + cases[i].typeName + " " + name + " = " + cases[i].text + "\n";
        }
        // The result is the text expected of the layer; the layer itself stays in `layer`, and the
        // caller still has to write it and compare.
        return InPrim(body);
    }
};

// Each case gets its own layer, so a wrong value fails alone under its trace. In a shared layer
// one unwritable value would fail the whole text and hide the others.
TEST_F(TextValueTest, EveryValueTypeAsAnAttributeDefault) {
    const std::vector<ValueCase> cases = ValueCases();
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.typeName) + " " + c.text);
        layer = SdfLayer::CreateAnonymous();
        Prim("/P");
        Attr("/P.v", c.typeName, c.value);
        EXPECT_EQ(Text(), InPrim(std::string("    ") + c.typeName + " v = " + c.text + "\n"));
    }
}

// The skip can come first here because the test above checks the same table without the checker.
TEST_F(TextValueTest, RealUsdWritesEveryValueTheSame) {
    SKIP_WITHOUT_USD_CHECK();
    const std::string expected = BuildValueLayer(ValueCases());
    const std::string text = Text();
    // Asserted, so the checker never runs on text that already differs from the table.
    ASSERT_EQ(text, expected);
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text, {"--strict"});
    ASSERT_EQ(usd.status, 0) << usd.errors;
    // Equal output means that USD parsed every value and chose the same spelling for it, which is
    // stricter than merely accepting the file.
    EXPECT_EQ(usd.output, text);
}

// Stored text and how string values, tokens and docs write it.
struct QuotedCase {
    // The bytes as held in the layer, without quotes or escapes.
    std::string stored;
    // The full written form, delimiters included.
    std::string written;
};

// Double quotes are the default; single quotes are used when the text holds double quotes but no
// single ones, and with both kinds the inner double quotes are escaped. A newline stays as it is
// and triples the delimiter. Control bytes and bytes that are not valid UTF-8, such as the cut-off
// sequence e6 97, become escapes, while complete UTF-8 characters pass through unchanged. Entries
// 0 and 1 are also used by index in the test below, so new cases belong after them.
const QuotedCase kQuotedCases[] = {
    {"it's \"both\"", R"("it's \"both\"")"},
    {"has \"double\" only", R"('has "double" only')"},
    {"a\nb", "\"\"\"a\nb\"\"\""},
    {"multi\nline with \"quote\" ", "'''multi\nline with \"quote\" '''"},
    {"tab\there\x01 \xc3\xa9", R"("tab\there\x01 )"
                               "\xc3\xa9\""},
    {"back\\slash\r", R"("back\\slash\r")"},
    {"bad \xff\xfe utf8 \xe6\x97", R"("bad \xff\xfe utf8 \xe6\x97")"},
    {"del\x7f", R"("del\x7f")"},
    {"\xe6\x97\xa5\xe6\x9c\xac", "\"\xe6\x97\xa5\xe6\x9c\xac\""},
    {"", "\"\""},
};

// Runs the table through string attributes, then checks that a token and a documentation field
// follow the same quoting.
TEST_F(TextValueTest, StringsAreQuotedAndEscaped) {
    Prim("/P");
    std::string body;
    int i = 0;
    for (const QuotedCase& c : kQuotedCases) {
        const std::string name = "s" + std::to_string(i++);
        Attr("/P." + name, "string", c.stored);
        body += "    string " + name + " = " + c.written + "\n";
    }
    // The name t sorts after s0 to s9, which lets its line be added at the end of the body.
    const SdfPath token = Attr("/P.t", "token", TfToken(kQuotedCases[0].stored));
    // The field is stored as "documentation" but written as doc, in parentheses after the
    // attribute's value.
    Set(token, "documentation", VtValue(kQuotedCases[1].stored));
    body += "    token t = " + kQuotedCases[0].written +
            " (\n        doc = " + kQuotedCases[1].written + "\n    )\n";
    const std::string text = Text();
    EXPECT_EQ(text, InPrim(body));

    SKIP_WITHOUT_USD_CHECK();
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    EXPECT_EQ(usd.output, text);
}

TEST_F(TextValueTest, AssetPathsWithAtSignsChangeDelimiters) {
    // One at sign on each side is enough until the path holds one itself; then three are used, and
    // a run of three inside the path gets a backslash. Other backslashes are left alone, so
    // C:\tex\a.png is written as stored.
    const QuotedCase cases[] = {
        {"./tex.png", "@./tex.png@"},
        {"path/with@at.png", "@@@path/with@at.png@@@"},
        {"a@@@b.png", R"(@@@a\@@@b.png@@@)"},
        {"C:\\tex\\a.png", R"(@C:\tex\a.png@)"},
        {"", "@@"},
    };
    Prim("/P");
    std::string body;
    int i = 0;
    for (const QuotedCase& c : cases) {
        const std::string name = "a" + std::to_string(i++);
        Attr("/P." + name, "asset", SdfAssetPath(c.stored));
        body += "    asset " + name + " = " + c.written + "\n";
    }
    const std::string text = Text();
    EXPECT_EQ(text, InPrim(body));

    SKIP_WITHOUT_USD_CHECK();
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    EXPECT_EQ(usd.output, text);
}

TEST_F(TextValueTest, DictionariesAreTypedSortedByBytesAndQuoteOtherKeys) {
    const SdfPath p = Prim("/P");
    // Keys are authored out of order and must come out by byte value: 9, then B, then a and b.
    // Property names sort differently, with a before B. Keys that are not plain identifiers are
    // quoted, those with colons included.
    Set(p, "customData",
        VtValue(VtDictionary{
            {"b", VtValue(GfVec3f(1, 2, 3))},
            {"B", VtValue(true)},
            {"a", VtValue(VtTokenArray{TfToken("x")})},
            {"key:with:colons", VtValue(std::string("v"))},
            {"9lives", VtValue(GfHalf(0.5f))},
            {"with space", VtValue(SdfAssetPath("x.png"))},
            {"empty", VtValue(VtDictionary())},
            {"render:settings",
             VtValue(VtDictionary{{"m", VtValue(GfMatrix4d(1))}, {"q", VtValue(GfQuatd(1))}})},
        }));
    const std::string text = Text();
    // The type word comes from the stored value, since a dictionary entry declares none. An empty
    // dictionary still takes an opening and a closing line, and a nested one indents its entries
    // one level further.
    EXPECT_EQ(text, R"(#usda 1.0

def "P" (
    customData = {
        half "9lives" = 0.5
        bool B = 1
        token[] a = ["x"]
        float3 b = (1, 2, 3)
        dictionary empty = {
        }
        string "key:with:colons" = "v"
        dictionary "render:settings" = {
            matrix4d m = ( (1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1) )
            quatd q = (1, 0, 0, 0)
        }
        asset "with space" = @x.png@
    }
)
{
}

)");

    SKIP_WITHOUT_USD_CHECK();
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    EXPECT_EQ(usd.output, text);
}

TEST_F(TextValueTest, DictionaryKeysThatWouldBreakTheFileAreEscaped) {
    const SdfPath p = Prim("/P");
    Set(p, "customData",
        VtValue(VtDictionary{{"say \"hi\"", VtValue(1)}, {"back\\slash\n", VtValue(2)}}));
    // The newline in the first key is written as it is, so the key closes at the start of the next
    // line with no indent added. The other key holds double quotes and no single ones, so it takes
    // single quotes, as a string value would.
    EXPECT_EQ(Text(), R"(#usda 1.0

def "P" (
    customData = {
        int """back\\slash
""" = 2
        int 'say "hi"' = 1
    }
)
{
}

)");
}

// Values with no text form, wherever they sit, fail the whole layer and say where they are.
TEST_F(TextValueTest, UnwritableValuesFailWithoutPartialText) {
    struct FailCase {
        const char* what;
        const char* typeName;  // null: set as the customData of </P/Child>
        VtValue value;
    };
    // A double is not converted to fit a float attribute, and a std::vector is not accepted in
    // place of a VtArray. A value block is fine as a default, where it is written as None, but has
    // no form inside a dictionary.
    const FailCase cases[] = {
        {"list op as a default", "float", VtValue(SdfTokenListOp())},
        {"default of another type", "float", VtValue(1.0)},
        {"vector as a default", "token[]", VtValue(TfTokenVector{TfToken("a")})},
        {"empty value in a dictionary", nullptr, VtValue(VtDictionary{{"k", VtValue()}})},
        {"vector in a dictionary", nullptr,
         VtValue(VtDictionary{{"k", VtValue(std::vector<std::string>{"a"})}})},
        {"block in a dictionary", nullptr, VtValue(VtDictionary{{"k", VtValue(SdfValueBlock())}})},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        layer = SdfLayer::CreateAnonymous();
        Prim("/P");
        // The dictionary cases sit on a nested prim, so the error must give the full path and not
        // just the root prim.
        const SdfPath child = Prim("/P/Child");
        if (c.typeName)
            Attr("/P.a", c.typeName, c.value);
        else
            Set(child, "customData", c.value);
        // Starting from "stale" shows that a failed write clears the caller's string; with an
        // empty start, a writer that never touched it would pass too.
        std::string text = "stale", error;
        EXPECT_FALSE(SdfWriteTextLayer(*layer, &text, &error));
        EXPECT_NE(error.find(c.typeName ? "</P.a>" : "customData' (at </P/Child>)"),
                  std::string::npos)
            << error;
        EXPECT_TRUE(text.empty());
    }
}

// Type names and field names are written without quotes, so a bad one cannot be escaped and must
// fail the write. Each name gets its own layer, because one failure is enough to refuse the whole
// text.
TEST_F(TextValueTest, BadNamesFail) {
    Prim("/P", "Bad Type");
    std::string text, error;
    EXPECT_FALSE(SdfWriteTextLayer(*layer, &text, &error));
    EXPECT_NE(error.find("Bad Type"), std::string::npos);

    layer = SdfLayer::CreateAnonymous();
    Prim("/P");
    // The space would put an extra word between the type and the attribute's name.
    Attr("/P.a", "float[] x");
    EXPECT_FALSE(SdfWriteTextLayer(*layer, &text, &error));
    EXPECT_NE(error.find("/P.a"), std::string::npos);

    layer = SdfLayer::CreateAnonymous();
    // A dictionary key like this would be quoted, but a field name has to be an identifier.
    Set(Prim("/P"), "not an identifier", VtValue(1));
    EXPECT_FALSE(SdfWriteTextLayer(*layer, &text, &error));
}

}  // namespace
}  // namespace usdcore::test
