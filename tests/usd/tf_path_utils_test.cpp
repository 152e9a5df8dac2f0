/*
 * Checks the lexical path helpers against tables of input and expected text. Rows are compared
 * with EXPECT_EQ, so one failing row does not hide the others, and the input is printed in quotes
 * so that an empty string stays visible. The absolute-path test alone depends on the process,
 * because its expectations are built from the current working directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "usd/tf/path_utils.h"

namespace usdcore {
namespace {

struct PathCase {
    std::string in;
    std::string out;
};

// Exactly two leading slashes survive, while three or more collapse to one. A ".." removes the
// element before it, vanishes at the root, and stays when nothing is left to remove: "a/../.."
// first shrinks to nothing, then keeps "..".
TEST(TfNormPath, NormalisesLexically) {
    const PathCase cases[] = {
        {"", "."},
        {".", "."},
        {"/", "/"},
        {"//", "//"},
        {"///", "/"},
        {"////a", "/a"},
        {"//a//b", "//a/b"},
        {"a//b/./c", "a/b/c"},
        {"a/b/", "a/b"},
        {"a/b/..", "a"},
        {"a/..", "."},
        {"a/../..", ".."},
        {"../a", "../a"},
        {"../../a/../b", "../../b"},
        {"/..", "/"},
        {"/../a/..", "/"},
        {"/a/b/../../..", "/"},
        {"./a/./", "a"},
        {"/x/UsdDlls/../UsdDlls/UsdPlugin/", "/x/UsdDlls/UsdPlugin"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(TfNormPath(c.in), c.out) << '"' << c.in << '"';
}

TEST(TfStringCatPaths, JoinsAndNormalises) {
    EXPECT_EQ(TfStringCatPaths("/opt/host/", "UsdDlls/UsdPlugin"), "/opt/host/UsdDlls/UsdPlugin");
    EXPECT_EQ(TfStringCatPaths("/opt/host", "../lib"), "/opt/lib");
    // An empty first part still contributes the joining slash, so the result turns absolute; an
    // empty second part leaves no trailing slash.
    EXPECT_EQ(TfStringCatPaths("", "a"), "/a");
    EXPECT_EQ(TfStringCatPaths("a", ""), "a");
    // An absolute second part is appended, not substituted.
    EXPECT_EQ(TfStringCatPaths("/a", "/b"), "/a/b");
}

TEST(TfGetPathName, KeepsEverythingUpToTheLastSlash) {
    const PathCase cases[] = {
        {"/opt/host/app", "/opt/host/"}, {"/app", "/"}, {"app", ""}, {"", ""}, {"a/b/", "a/b/"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(TfGetPathName(c.in), c.out) << '"' << c.in << '"';
}

TEST(TfGetBaseName, IsTheLastElement) {
    // Trailing slashes are ignored here but kept by TfGetPathName: for "a/b/" the two give "b" and
    // "a/b/", so joining them does not restore the input.
    const PathCase cases[] = {
        {"/opt/host/app", "app"}, {"app", "app"}, {"a/b/", "b"},
        {"a/b//", "b"},           {"/", ""},      {"", ""},
    };
    for (const PathCase& c : cases) EXPECT_EQ(TfGetBaseName(c.in), c.out) << '"' << c.in << '"';
}

TEST(TfAbsPath, AnchorsRelativePathsAtTheWorkingDirectory) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    EXPECT_EQ(TfAbsPath(""), "");
    EXPECT_EQ(TfAbsPath("/a/./b/../c/"), "/a/c");
    // The "x/.." pair cancels, so the file lands directly in the working directory.
    EXPECT_EQ(TfAbsPath("x/../y.usda"), TfNormPath(std::string(cwd) + "/y.usda"));
    EXPECT_EQ(TfAbsPath("."), TfNormPath(cwd));
}

}  // namespace
}  // namespace usdcore
