/*
 * Checks splitting, prefix and suffix tests and suffix extraction on strings, mostly through
 * tables of edge cases such as empty input, absent separators and separators at either end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usd/tf/string_utils.h"

namespace usdcore {
namespace {

struct SplitCase {
    std::string src;
    std::string sep;
    std::vector<std::string> fields;
};

// Separators are taken from left to right without overlap: "a:::b" on "::" uses the first two
// colons and leaves ":b". N separators give N+1 fields, but an empty source or an empty separator
// gives an empty list, not one empty field.
TEST(TfStringSplit, SplitsOnTheWholeSeparatorAndKeepsEmptyFields) {
    const SplitCase cases[] = {
        {"", ":", {}},
        {"a:b", "", {}},
        {"a", ":", {"a"}},
        {"a~~b", "~", {"a", "", "b"}},
        {"a:", ":", {"a", ""}},
        {":a", ":", {"", "a"}},
        {":", ":", {"", ""}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"a:::b", "::", {"a", ":b"}},
        {"one, two,three", ", ", {"one", "two,three"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(TfStringSplit(c.src, c.sep), c.fields) << '"' << c.src << "\" on \"" << c.sep;
    }
}

TEST(TfStringStartsEndsWith, CompareWholePrefixesAndSuffixes) {
    EXPECT_TRUE(TfStringStartsWith("omniverse://host", "omniverse:"));
    EXPECT_TRUE(TfStringStartsWith("abc", ""));
    EXPECT_FALSE(TfStringStartsWith("ab", "abc"));
    EXPECT_FALSE(TfStringStartsWith("xabc", "abc"));
    EXPECT_TRUE(TfStringEndsWith("scene.usda", ".usda"));
    EXPECT_TRUE(TfStringEndsWith("abc", ""));
    // A text shorter than the suffix must compare false, even though "da" is itself the tail of
    // "usda".
    EXPECT_FALSE(TfStringEndsWith("da", "usda"));
    EXPECT_FALSE(TfStringEndsWith("scene.usdac", ".usda"));
}

struct SuffixCase {
    std::string name;
    char delimiter;
    std::string suffix;
};

// A missing delimiter and a trailing one both give an empty suffix, so a caller cannot tell them
// apart by the result.
TEST(TfStringGetSuffix, IsWhatFollowsTheLastDelimiter) {
    const SuffixCase cases[] = {
        {"scene.usda", '.', "usda"}, {"a/b.c/scene.tar.gz", '.', "gz"}, {"noextension", '.', ""},
        {"trailing.", '.', ""},      {".hidden", '.', "hidden"},        {"", '.', ""},
        {"a:b:c", ':', "c"},
    };
    for (const SuffixCase& c : cases) {
        EXPECT_EQ(TfStringGetSuffix(c.name, c.delimiter), c.suffix) << c.name;
    }
}

}  // namespace
}  // namespace usdcore
