/*
 * Checks how the path helpers turn a host's file path into normalised forward-slash paths, and how
 * they resolve or relativise other paths against it. A table drives a root helper, or a sub-helper
 * built on it, through one query per row; a second table covers the lexical normalisation by
 * itself. The remaining tests cover what SetFilePath accepts, the state a refusal leaves behind
 * and text that is not valid UTF-8. SetFilePath has to come before the queries, since they answer
 * from the file it stored.
 */
#include "writer/asset_path_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "writer/text_encoding.h"

namespace exporter {
namespace {

enum class Op {
    FilePath,
    OutputFolder,
    ResolveInOutputFolder,
    ResolveNextToFile,
    ResolvePath,
    MakeRelativePath,
};

// One question to a helper: the root helper takes `rootFile`; with `subFile` set, a
// sub-helper hanging off it takes that file and answers instead.
struct PathCase {
    const char* rootFile;
    // Null means that the root helper answers the question itself.
    const char* subFile;
    Op op;
    // Null for the two getters, which take no argument.
    const char* argument;
    const char* expected;
};

// Maps an Op to the matching helper call, so that one table can cover six methods. The argument is
// ignored for FilePath and OutputFolder.
std::string Ask(const AssetPathHelperBase& helper, Op op, const std::string& argument) {
    switch (op) {
        case Op::FilePath:
            return helper.GetFilePath();
        case Op::OutputFolder:
            return helper.GetOutputFolder();
        case Op::ResolveInOutputFolder:
            return helper.ResolveInOutputFolder(argument);
        case Op::ResolveNextToFile:
            return helper.ResolveNextToFile(argument);
        case Op::ResolvePath:
            return helper.ResolvePath(argument);
        case Op::MakeRelativePath:
            return helper.MakeRelativePath(argument);
    }
    // Reached only by a value outside the six enumerators, since each case above returns.
    return {};
}

class PathGrammarTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathGrammarTest, Answers) {
    const PathCase& c = GetParam();
    auto root = std::make_shared<LocalAssetPathHelper>();
    ASSERT_TRUE(root->SetFilePath(c.rootFile));
    // Held through the base type, so the same query runs on whichever helper ends up answering.
    std::shared_ptr<AssetPathHelperBase> helper = root;
    if (c.subFile != nullptr) {
        helper = std::make_shared<SubLocalAssetPathHelper>(root);
        ASSERT_TRUE(helper->SetFilePath(c.subFile));
    }
    // A null argument becomes empty text first, because a std::string must not be built from a
    // null pointer.
    EXPECT_EQ(Ask(*helper, c.op, c.argument ? c.argument : ""), c.expected);
}

const char* const kScenes = "C:\\Scenes\\hero.usda";
const char* const kProps = "C:/Scenes/Props/Hero.usda";

// A sub-helper keeps the root's output folder (C:/Scenes) but resolves "next to file" and relative
// paths from its own folder (C:/Scenes/Props), so Motions/Walk.usda becomes ../Motions/Walk.usda.
// MakeRelativePath gives empty text for another drive, a drive letter in another case or a
// relative argument. The folder test is a text prefix: C:/ScenesOld passes for C:/Scenes, and a
// root file without a folder admits any/where/x.usd. A rooted path without a drive takes the
// file's drive, and C:hero.usda, being relative to its drive, gives C:a.png with no slash.
INSTANTIATE_TEST_SUITE_P(
    Helpers, PathGrammarTest,
    testing::Values(
        PathCase{kScenes, nullptr, Op::FilePath, nullptr, "C:/Scenes/hero.usda"},
        PathCase{kScenes, nullptr, Op::OutputFolder, nullptr, "C:/Scenes"},
        PathCase{kScenes, nullptr, Op::ResolveInOutputFolder, "Props/Hero.usda",
                 "C:/Scenes/Props/Hero.usda"},
        PathCase{kScenes, nullptr, Op::ResolveNextToFile, "Props/Hero.usda",
                 "C:/Scenes/Props/Hero.usda"},
        PathCase{kScenes, nullptr, Op::MakeRelativePath, "C:/Scenes/Props/Hero.usda",
                 "Props/Hero.usda"},
        PathCase{kScenes, nullptr, Op::ResolvePath, "D:\\Textures\\a.png", "D:/Textures/a.png"},
        PathCase{kScenes, nullptr, Op::ResolvePath, "\\Textures\\a.png", "C:/Textures/a.png"},
        PathCase{kScenes, nullptr, Op::ResolvePath, "tex/a.png", "C:/Scenes/tex/a.png"},
        PathCase{"C:hero.usda", nullptr, Op::ResolvePath, "a.png", "C:a.png"},
        PathCase{"/home/u/out/hero.usda", nullptr, Op::OutputFolder, nullptr, "/home/u/out"},
        PathCase{"/home/u/out/hero.usda", nullptr, Op::FilePath, nullptr, "/home/u/out/hero.usda"},
        PathCase{"C:\\hero.usda", nullptr, Op::OutputFolder, nullptr, "C:/"},
        PathCase{"\\\\srv\\share\\x.usda", nullptr, Op::FilePath, nullptr, "//srv/share/x.usda"},
        PathCase{"\\\\srv\\share\\x.usda", nullptr, Op::OutputFolder, nullptr, "//srv/share"},
        PathCase{"\\\\srv\\x.usda", nullptr, Op::ResolveInOutputFolder, "y.usda", "//srv/y.usda"},
        PathCase{"out//x\\\\hero.usdc", nullptr, Op::FilePath, nullptr, "out/x/hero.usdc"},
        PathCase{"hero.usda", nullptr, Op::OutputFolder, nullptr, ""},
        PathCase{"hero.usda", nullptr, Op::ResolveInOutputFolder, "Props/Hero.usda",
                 "Props/Hero.usda"},
        PathCase{"hero.usda", "any/where/x.usd", Op::FilePath, nullptr, "any/where/x.usd"},
        PathCase{kScenes, kProps, Op::OutputFolder, nullptr, "C:/Scenes"},
        PathCase{kScenes, "C:/ScenesOld/x.usda", Op::FilePath, nullptr, "C:/ScenesOld/x.usda"},
        PathCase{kScenes, kProps, Op::MakeRelativePath, "C:/Scenes/Props/Bones/Hero.usda",
                 "Bones/Hero.usda"},
        PathCase{kScenes, kProps, Op::MakeRelativePath, "C:/Scenes/Motions/Walk.usda",
                 "../Motions/Walk.usda"},
        PathCase{kScenes, kProps, Op::MakeRelativePath, "D:/Scenes/Walk.usda", ""},
        PathCase{kScenes, kProps, Op::MakeRelativePath, "c:/Scenes/Props/Walk.usda", ""},
        PathCase{kScenes, kProps, Op::MakeRelativePath, "Props/Walk.usda", ""},
        PathCase{kScenes, kProps, Op::MakeRelativePath, "C:/Scenes/Props", "."},
        PathCase{kScenes, kProps, Op::ResolveNextToFile, "Hero.Walk.usda",
                 "C:/Scenes/Props/Hero.Walk.usda"},
        PathCase{kScenes, kProps, Op::ResolveInOutputFolder, "Hero.Walk.usda",
                 "C:/Scenes/Hero.Walk.usda"},
        PathCase{kScenes, kProps, Op::ResolvePath, "\\Textures\\a.png", "C:/Textures/a.png"}));

struct NormalCase {
    const char* path;
    const char* expected;
};

class NormalizePathTest : public testing::TestWithParam<NormalCase> {};

// The input is widened to UTF-16 for the call, while the result is compared as narrow text.
TEST_P(NormalizePathTest, GivesLexicalNormalForm) {
    EXPECT_EQ(NormalizePath(Utf8ToUtf16(GetParam().path)), GetParam().expected);
}

// A ".." cancels the name before it, is dropped at a root and is kept where nothing is left to
// cancel: in C:a\..\..\b the first removes a and the second stays, giving C:../b. A path that
// cancels out entirely becomes ".", but a/b/.. keeps a trailing slash as a/. Empty input stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Paths, NormalizePathTest,
    testing::Values(NormalCase{"C:/Scenes/./a/../hero.usda", "C:/Scenes/hero.usda"},
                    NormalCase{"..\\x.usda", "../x.usda"}, NormalCase{"C:/../x.usda", "C:/x.usda"},
                    NormalCase{"\\\\srv\\share\\x.usda", "//srv/share/x.usda"},
                    NormalCase{"C:\\Scenes\\", "C:/Scenes/"}, NormalCase{"a/..", "."},
                    NormalCase{"a/b/..", "a/"}, NormalCase{"a/./", "a/"}, NormalCase{"./", "."},
                    NormalCase{"a/../..", ".."}, NormalCase{"../a/../../b/", "../../b/"},
                    NormalCase{"C:a\\..\\..\\b", "C:../b"}, NormalCase{"/../a//b", "/a/b"},
                    NormalCase{"", ""}));

TEST(AssetPathHelperTest, AcceptsOnlyLayerExtensionsCaseSensitively) {
    struct Case {
        const char* path;
        bool accepted;
    };
    // The extension starts at the last dot of the file name, and a name whose sole dot comes first
    // has none: .usda is refused, while ..usda has the stem "." and passes. A trailing slash
    // leaves no file name, so dir.usda/ is refused too.
    const Case cases[] = {
        {"hero.usd", true},      {"hero.usda", true},      {"a.b.usdc", true},   {"..usda", true},
        {"hero.USDA", false},    {"hero.usdz", false},     {"hero", false},      {".usda", false},
        {"C:\\Scenes\\", false}, {"hero.usda.bak", false}, {"dir.usda/", false}, {"", false},
    };
    for (const Case& c : cases) {
        // A new helper for each row, so that the empty answers below cannot come from an earlier
        // row's state.
        LocalAssetPathHelper helper;
        EXPECT_EQ(helper.SetFilePath(c.path), c.accepted) << c.path;
        if (!c.accepted) {
            EXPECT_EQ(helper.GetFilePath(), "") << c.path;
            EXPECT_EQ(helper.GetOutputFolder(), "") << c.path;
        }
    }
}

// A failed SetFilePath clears the helper; it does not fall back to the file accepted before.
TEST(AssetPathHelperTest, RejectedPathDiscardsEarlierFile) {
    LocalAssetPathHelper helper;
    ASSERT_TRUE(helper.SetFilePath("C:/Scenes/hero.usda"));
    EXPECT_FALSE(helper.SetFilePath("C:/Scenes/hero.txt"));
    EXPECT_EQ(helper.GetFilePath(), "");
    // With no file stored the output folder is empty, so the argument comes back without a prefix.
    EXPECT_EQ(helper.ResolveInOutputFolder("a.usda"), "a.usda");
}

TEST(AssetPathHelperTest, SubHelperTestsOutputFolderAsPlainTextPrefix) {
    auto root = std::make_shared<LocalAssetPathHelper>();
    ASSERT_TRUE(root->SetFilePath("C:\\Scenes\\hero.usda"));
    SubLocalAssetPathHelper sub(root);
    // The normalised folder uses forward slashes, so the backslash form is not inside it.
    EXPECT_FALSE(sub.SetFilePath("C:\\Scenes\\Props\\Hero.usda"));
    EXPECT_EQ(sub.GetFilePath(), "");
    // This one fails on the folder and the next on the extension; the last path meets both
    // conditions, and the refusals before it do not stand in its way.
    EXPECT_FALSE(sub.SetFilePath("D:/Scenes/Props/Hero.usda"));
    EXPECT_FALSE(sub.SetFilePath("C:/Scenes/Props/Hero.txt"));
    EXPECT_TRUE(sub.SetFilePath("C:/Scenes/Props/Hero.usda"));
}

TEST(AssetPathHelperTest, TextThatDoesNotConvertIsAnError) {
    LocalAssetPathHelper helper;
    // The byte 0xFF cannot occur in UTF-8. The next line's three bytes are well formed in shape
    // but encode the surrogate U+D800, which UTF-8 forbids.
    EXPECT_THROW(helper.SetFilePath("bad\xff.usda"), std::range_error);
    EXPECT_THROW(helper.SetFilePath("bad\xed\xa0\x80.usda"), std::range_error);
    // A two-byte character and a four-byte one, the latter needing a surrogate pair in UTF-16,
    // must both survive the way there and back.
    EXPECT_TRUE(helper.SetFilePath("caf\xc3\xa9/h\xf0\x9f\x98\x80.usda"));
    EXPECT_EQ(helper.GetFilePath(), "caf\xc3\xa9/h\xf0\x9f\x98\x80.usda");
}

}  // namespace
}  // namespace exporter
