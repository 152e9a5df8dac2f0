/*
 * Checks how strings, asset paths and dictionary keys are quoted for the text layer format. The
 * table tests compare the quoting functions with spelled-out results. The RealUsdQuoting tests put
 * quoted texts into a layer, run it through real USD and look for the expected lines in its
 * output, so they test the rules against a second reader; they are skipped where no checker is
 * available.
 */
#include "usd/sdf/text_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_files.h"

namespace usdcore {
namespace {

struct QuoteCase {
    std::string text;
    std::string quoted;
};

TEST(SdfQuoteString, ChoosesQuotesAndEscapes) {
    // A line break calls for triple quotes, and a double quote with no single quote turns the
    // delimiter to single ones. With both kinds, double quotes delimit and inner ones are escaped.
    // Other controls and bytes that are not valid UTF-8 become escapes, while whole UTF-8
    // sequences pass as they are. The NUL case gives its length, as a plain literal would end at
    // the NUL.
    const QuoteCase cases[] = {
        {"", "\"\""},
        {"x", "\"x\""},
        {"it's \"both\"", "\"it's \\\"both\\\"\""},
        {"has \"double\" only", "'has \"double\" only'"},
        {"it's", "\"it's\""},
        {"a\nb", "\"\"\"a\nb\"\"\""},
        {"multi\nline with \"quote\" ", "'''multi\nline with \"quote\" '''"},
        {"ends in quote\n\"", "'''ends in quote\n\"'''"},
        {"both\n'\"", "\"\"\"both\n'\\\"\"\"\""},
        {"tab\there\x01 \xC3\xA9", "\"tab\\there\\x01 \xC3\xA9\""},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\"\xE6\x97\xA5\xE6\x9C\xAC\""},
        {"cr\r back\\slash", "\"cr\\r back\\\\slash\""},
        {"del\x7F", "\"del\\x7f\""},
        {std::string("nul\0", 4), "\"nul\\x00\""},
        {"stray \x80 \xFF", "\"stray \\x80 \\xff\""},
        {"cut \xE2\x82", "\"cut \\xe2\\x82\""},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(SdfQuoteString(c.text), c.quoted) << c.text;
}

TEST(SdfQuoteAssetPath, UsesTripleAtsOnlyWhenThePathHoldsAnAt) {
    // Backslashes are not escaped in asset paths; only a run of three ats is, so a@@@@b gets one
    // backslash before the run and the fourth at stays plain. Text with a control or a broken byte
    // gives the empty path @@.
    const QuoteCase cases[] = {
        {"", "@@"},
        {"./tex.png", "@./tex.png@"},
        {"C:\\tex\\a b.png", "@C:\\tex\\a b.png@"},
        {"path/with@at.png", "@@@path/with@at.png@@@"},
        {"a@@@b", "@@@a\\@@@b@@@"},
        {"a@@@@b", "@@@a\\@@@@b@@@"},
        {"bad\x01", "@@"},
        {"bad\xFF", "@@"},
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(SdfQuoteAssetPath(c.text), c.quoted) << c.text;
}

TEST(SdfQuoteDictionaryKey, LeavesIdentifiersBareAndQuotesTheRest) {
    // Only letters, digits and underscores with no leading digit stay bare; a colon, an empty key
    // or a leading digit calls for quotes, chosen and escaped as for strings.
    const QuoteCase cases[] = {
        {"ok_1", "ok_1"},
        {"_x", "_x"},
        {"key:with:colons", "\"key:with:colons\""},
        {"1a", "\"1a\""},
        {"", "\"\""},
        {"a\"b", "'a\"b'"},
        {"a\\b", "\"a\\\\b\""},
        {"a\x01", "\"a\\x01\""},
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(SdfQuoteDictionaryKey(c.text), c.quoted) << c.text;
}

struct ValidityCase {
    std::string text;
    bool valid;
};

TEST(SdfIsValidAssetPathText, RefusesControlsAndBrokenUtf8) {
    // Several cases sit at the edges: U+10FFFF passes and the next code above it does not, and a
    // no-break space passes while the control just below it is refused. Overlong forms, surrogates
    // and cut sequences count as broken.
    const ValidityCase cases[] = {
        {"", true},
        {"textures/skin.png", true},
        {"\xE6\x97\xA5\xE6\x9C\xAC.png", true},
        {"nbsp\xC2\xA0", true},
        {"\xEF\xBF\xBF", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"a\tb", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"\x1F", false},
        {"\x7F", false},
        {"\xC2\x80", false},
        {"\xC2\x9F", false},
        {"\x80", false},
        {"\xFF", false},
        {"\xE2\x82", false},
        {"\xC0\xAF", false},
        {"\xE0\x80\x80", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xF8\x88\x80\x80\x80", false},
    };
    for (const ValidityCase& c : cases) {
        // The failing text is printed quoted so that control bytes show as escapes.
        EXPECT_EQ(SdfIsValidAssetPathText(c.text), c.valid) << SdfQuoteString(c.text);
    }
}

// One attribute per text; real USD reads the file and writes it back, and only reading
// back the very same bytes makes it write the very same text.
class RealUsdQuoting : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!usdcore_test::RealUsdAvailable()) GTEST_SKIP() << "no real USD checker";
    }

    static std::vector<std::string> Texts() {
        // The brackets keep each single byte away from the ends of its text; bytes from 128 up
        // stand alone there and so are broken UTF-8.
        std::vector<std::string> texts;
        // Byte 0 is left out: USD's strings end at a NUL, whatever the file says.
        for (int b = 1; b < 256; ++b) texts.push_back("<" + std::string(1, char(b)) + ">");
        const char* more[] = {
            "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
            "\xC3",
            "\xE2\x82",
            "\xF0\x9F\x98",
            "\xC3\xC3\xA9",
            "\xA9\xC3",
            "\xF8\x88\x80\x80\x80",
            "\xC0\xAF",
            "a\nb",
            "'",
            "\"",
            "'\"",
            "\n'",
            "\n\"",
            "\n'\"",
            "x\n\"",
            "'''",
            "\"\"\"",
            "\n\"\"\"",
            "\\",
            "\\\"",
            "\\\n",
            "\r\n",
            "\t\n\\n",
        };
        for (const char* text : more) texts.push_back(text);
        return texts;
    }
};

TEST_F(RealUsdQuoting, StringsOfEveryByteAndBrokenUtf8ReadBackUnchanged) {
    // The index in this list names the attribute, so both loops must walk the same list.
    const std::vector<std::string> texts = Texts();
    std::string layer = "#usda 1.0\n\ndef \"Q\"\n{\n";
    for (size_t i = 0; i < texts.size(); ++i) {
        layer += "    string s" + std::to_string(i) + " = " + SdfQuoteString(texts[i]) + "\n";
    }
    layer += "}\n";

    const usdcore_test::RealUsdResult usd = usdcore_test::RunRealUsd(layer, true);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Not const, as the next step may change it: a lone backslash is quoted as "\x5c" and must
        // be looked for as "\\". The replace relies on finding that escape, since a position of
        // npos would make it throw.
        std::string quoted = SdfQuoteString(texts[i]);
        // USD prints a final backslash as "\\", which its reader misreads in lists; ours is hex.
        if (texts[i].ends_with('\\')) quoted.replace(quoted.rfind("\\x5c"), 4, "\\\\");
        // The line break at the end keeps a longer value from matching by its beginning.
        const std::string line = "    string s" + std::to_string(i) + " = " + quoted + "\n";
        EXPECT_NE(usd.output.find(line), std::string::npos) << "text " << i << ": " << line;
    }
}

TEST_F(RealUsdQuoting, AssetPathsReadBackUnchanged) {
    // Paths that end in ats put them right against the closing delimiter, where the reader must
    // still tell the two apart.
    const std::vector<std::string> paths = {
        "./tex.png",   "a b/c.png", "path/with@at.png", "@lead",
        "a@@b",        "a@@@b",     "a@@@@b",           "\xE6\x97\xA5\xE6\x9C\xAC.png",
        "back\\slash", "x@y@z",     "trail@",           "trail@@",
        "trail@@@",    "x\\@@@y",
    };
    std::string layer = "#usda 1.0\n\ndef \"A\"\n{\n";
    for (size_t i = 0; i < paths.size(); ++i) {
        layer += "    asset a" + std::to_string(i) + " = " + SdfQuoteAssetPath(paths[i]) + "\n";
    }
    layer += "}\n";

    // The layer as it is: flattening would anchor the paths. All of them are valid UTF-8,
    // which the tool's console passes unchanged.
    const usdcore_test::RealUsdResult usd = usdcore_test::RunRealUsd(layer);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string line =
            "    asset a" + std::to_string(i) + " = " + SdfQuoteAssetPath(paths[i]) + "\n";
        EXPECT_NE(usd.output.find(line), std::string::npos) << line;
    }
}

TEST_F(RealUsdQuoting, DictionaryKeysReadBackUnchanged) {
    // The last key is joined from two pieces because \x01b in one literal would be read as the
    // single byte 0x1B.
    const std::vector<std::string> keys = {
        "plain", "key:with:colons",
        "1a",    "with space",
        "",      "a\"b",
        "a'b",   "a'\"b",
        "a\\b",  "a\tb",
        "a\nb",  "\xC3\xA9",
        "a\x7F", std::string("a\x01") + "b",
    };
    std::string layer = "#usda 1.0\n\ndef \"D\" (\n    customData = {\n";
    for (size_t i = 0; i < keys.size(); ++i) {
        // The number in the value ties each line to its key, so a key read back as another shows.
        layer += "        string " + SdfQuoteDictionaryKey(keys[i]) + " = \"v" + std::to_string(i) +
                 "\"\n";
    }
    layer += "    }\n)\n{\n}\n";

    const usdcore_test::RealUsdResult usd = usdcore_test::RunRealUsd(layer, true);
    ASSERT_EQ(usd.status, 0) << usd.errors;
    for (size_t i = 0; i < keys.size(); ++i) {
        // USD itself writes a non-identifier key between plain double quotes, unescaped.
        const bool bare = SdfQuoteDictionaryKey(keys[i]) == keys[i];
        // A key with a line break makes the expected text span two lines, which find handles as
        // one string.
        const std::string line = "        string " + (bare ? keys[i] : "\"" + keys[i] + "\"") +
                                 " = \"v" + std::to_string(i) + "\"\n";
        EXPECT_NE(usd.output.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace usdcore
