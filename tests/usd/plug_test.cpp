/*
 * Exercises the plugin registry by writing plugInfo.json files into a scratch folder, registering
 * paths, and comparing the names of the plugins that were new. The helpers below build the JSON
 * text and reduce results to sorted names. Path forms, globs, includes, duplicates, broken input
 * and concurrent calls are each tried. RegisterPlugins returns just the new plugins, so tests that
 * try several inputs for the same plugin make a new registry for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core_test_files.h"
#include "usd/plug/info.h"
#include "usd/plug/registry.h"

namespace usdcore {
namespace {

// Name and root are pasted in without escaping, so they must not contain quotes or backslashes.
// The Info object is there because an entry without one is skipped.
std::string ResourceEntry(const std::string& name, const std::string& root) {
    return R"({ "Type": "resource", "Name": ")" + name + R"(", "Root": ")" + root +
           R"(", "Info": { "Types": {} } })";
}

// Entries are inserted as raw JSON text, which lets a test pass in a broken one, while includes
// are plain paths that get their quotes here. The Includes key is left out when there are none.
std::string PlugInfo(const std::vector<std::string>& entries,
                     const std::vector<std::string>& includes = {}) {
    std::string text = "{\n    \"Plugins\": [";
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? ",\n" : "\n") + entries[i];
    text += "\n    ]";
    if (!includes.empty()) {
        text += ",\n    \"Includes\": [";
        for (size_t i = 0; i < includes.size(); ++i)
            text += (i ? ", \"" : "\"") + includes[i] + "\"";
        text += "]";
    }
    return text + "\n}\n";
}

// Sorting keeps the comparisons independent of registration order. Duplicates stay in the list, so
// a plugin registered twice is noticed.
std::vector<std::string> Names(const PlugPluginPtrVector& plugins) {
    std::vector<std::string> names;
    for (const PlugPluginPtr& plugin : plugins) names.push_back(plugin->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test an empty registry of its own instead of the process-wide one, so plugins do not
// carry over between tests.
class PlugRegistryTest : public ::testing::Test {
  protected:
    // Declared before the registry, so the folder is destroyed after it.
    usdcore_test::ScratchFolder folder;
    PlugRegistry registry;
};

TEST_F(PlugRegistryTest, RegistersOnceAndReportsOnlyNewPlugins) {
    folder.Write("p/plugInfo.json", PlugInfo({ResourceEntry("first", "a")}));
    EXPECT_EQ(Names(registry.RegisterPlugins(folder.Path() + "/p")),
              std::vector<std::string>{"first"});
    EXPECT_TRUE(registry.RegisterPlugins(folder.Path() + "/p").empty());
    EXPECT_TRUE(registry.RegisterPlugins(folder.Path() + "/p/").empty());

    // The name first is already taken, so this entry is dropped despite its new root, and the root
    // checked below is still p/a. Its neighbour in the same file registers as usual.
    folder.Write("q/plugInfo.json",
                 PlugInfo({ResourceEntry("first", "elsewhere"), ResourceEntry("second", "b")}));
    EXPECT_EQ(Names(registry.RegisterPlugins(folder.Path() + "/q/plugInfo.json")),
              std::vector<std::string>{"second"});
    EXPECT_EQ(Names(registry.GetAllPlugins()), (std::vector<std::string>{"first", "second"}));
    // Stops the test here if the lookup fails, because the next line dereferences the result.
    ASSERT_TRUE(registry.GetPluginWithName("first"));
    EXPECT_EQ(registry.GetPluginWithName("first")->GetRootPath(), folder.Path() + "/p/a");
    EXPECT_FALSE(registry.GetPluginWithName("third"));
}

TEST_F(PlugRegistryTest, NamesAPathEveryWay) {
    const std::string file = folder.Write("d/plugInfo.json", PlugInfo({ResourceEntry("n", "r")}));
    // A folder stands for the plugInfo.json inside it, with or without a trailing slash. The
    // untidy path reduces to d/plugInfo.json, and the globs match the folder d or search below the
    // scratch folder.
    const std::string ways[] = {folder.Path() + "/d",
                                folder.Path() + "/d/",
                                file,
                                folder.Path() + "/./x/../d//plugInfo.json",
                                folder.Path() + "/*/",
                                folder.Path() + "/**/plugInfo.json"};
    for (const std::string& way : ways) {
        // A shared registry would return an empty list from the second way on, even for a path it
        // understood.
        PlugRegistry fresh;
        EXPECT_EQ(Names(fresh.RegisterPlugins(way)), std::vector<std::string>{"n"}) << way;
    }
}

TEST_F(PlugRegistryTest, RefusesRelativeAndMissingPaths) {
    folder.Write("plugInfo.json", PlugInfo({ResourceEntry("n", "r")}));
    // This leads from the working directory to a file that exists, so the refusal is due to the
    // path being relative, not to a missing file.
    const std::string relative = std::filesystem::relative(folder.Path()).string();
    EXPECT_TRUE(registry.RegisterPlugins(relative).empty());
    EXPECT_TRUE(registry.RegisterPlugins(relative + "/plugInfo.json").empty());
    EXPECT_TRUE(registry.RegisterPlugins("").empty());
    EXPECT_TRUE(registry.RegisterPlugins(folder.Path() + "/missing").empty());
    EXPECT_TRUE(registry.GetAllPlugins().empty());
}

// A relative Root starts from the folder of the plugInfo.json, and LibraryPath and ResourcePath
// start from the resulting root. So p plus ../libs/x gives libs/x, and the library is
// libs/x/bin/x.so. With no Root the folder itself is used, and an absolute Root is only tidied.
TEST_F(PlugRegistryTest, ResolvesPathsAgainstTheRoot) {
    folder.Write(
        "p/plugInfo.json",
        PlugInfo({
            R"({ "Type": "library", "Name": "lib", "Root": "../libs/x", "LibraryPath": "bin/x.so",
             "ResourcePath": "res", "Info": { "k": 1 } })",
            R"({ "Type": "resource", "Name": "res", "Info": {} })",
            R"({ "Type": "resource", "Name": "abs", "Root": "/opt/abs/./r/", "Info": {} })",
        }));
    registry.RegisterPlugins(folder.Path() + "/p");
    const PlugPluginPtr lib = registry.GetPluginWithName("lib");
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->GetType(), PlugPlugin::Type::Library);
    EXPECT_EQ(lib->GetRootPath(), folder.Path() + "/libs/x");
    EXPECT_EQ(lib->GetPath(), folder.Path() + "/libs/x/bin/x.so");
    EXPECT_EQ(lib->GetResourcePath(), folder.Path() + "/libs/x/res");
    // The metadata is the entry's Info object.
    EXPECT_EQ(lib->GetMetadata().at("k"), 1);

    const PlugPluginPtr res = registry.GetPluginWithName("res");
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->IsResource());
    EXPECT_EQ(res->GetRootPath(), folder.Path() + "/p");
    // A resource has no library file, so its path is its root.
    EXPECT_EQ(res->GetPath(), folder.Path() + "/p");

    ASSERT_TRUE(registry.GetPluginWithName("abs"));
    EXPECT_EQ(registry.GetPluginWithName("abs")->GetRootPath(), "/opt/abs/r");
}

// Taken in order: res at r1 registers; sameRoot is dropped because r1 is in use; res at r2 repeats
// a name within its type; the library res at r3 registers, since its type differs; the library at
// r4 repeats that name and type.
TEST_F(PlugRegistryTest, AlreadyRegisteredMeansSameRootOrSameNameOfTheSameType) {
    folder.Write(
        "p/plugInfo.json",
        PlugInfo({
            ResourceEntry("res", "r1"),
            ResourceEntry("sameRoot", "r1"),
            ResourceEntry("res", "r2"),
            R"({ "Type": "library", "Name": "res", "Root": "r3", "LibraryPath": "l.so", "Info": {} })",
            R"({ "Type": "library", "Name": "res", "Root": "r4", "LibraryPath": "l.so", "Info": {} })",
        }));
    const PlugPluginPtrVector registered = registry.RegisterPlugins(folder.Path() + "/p");
    // Both survivors have the same name, so the checks that follow tell them apart by type and
    // root. Indexing them relies on results coming back in file order.
    ASSERT_EQ(Names(registered), (std::vector<std::string>{"res", "res"}));
    EXPECT_NE(registered[0]->GetType(), registered[1]->GetType());
    EXPECT_EQ(registered[0]->GetRootPath(), folder.Path() + "/p/r1");
    EXPECT_EQ(registered[1]->GetRootPath(), folder.Path() + "/p/r3");
}

TEST_F(PlugRegistryTest, SkipsBadEntriesAndKeepsTheGoodOnes) {
    // Each string breaks one rule: an entry must be an object with a non-empty Name, an Info
    // object and a known Type; a library also needs a LibraryPath, and Root must be a string.
    const std::string bad[] = {
        R"("not an object")",
        R"({ "Type": "resource", "Root": "x", "Info": {} })",
        R"({ "Type": "resource", "Name": "", "Root": "x", "Info": {} })",
        R"({ "Type": "resource", "Name": "x", "Root": "x" })",
        R"({ "Type": "resource", "Name": "x", "Root": "x", "Info": [] })",
        R"({ "Name": "x", "Root": "x", "Info": {} })",
        R"({ "Type": "python", "Name": "x", "Root": "x", "Info": {} })",
        R"({ "Type": "library", "Name": "x", "Root": "x", "Info": {} })",
        R"({ "Type": "resource", "Name": "x", "Root": 5, "Info": {} })",
    };
    for (const std::string& entry : bad) {
        PlugRegistry fresh;
        // The good entry comes second, so it registers only if reading goes on past the bad one.
        // The file is overwritten in each round.
        folder.Write("p/plugInfo.json", PlugInfo({entry, ResourceEntry("good", "g")}));
        EXPECT_EQ(Names(fresh.RegisterPlugins(folder.Path() + "/p")),
                  std::vector<std::string>{"good"})
            << entry;
    }
}

TEST_F(PlugRegistryTest, MalformedFilesRegisterNothing) {
    // Among these, the top level must be an object and its braces must close. A # after the JSON
    // on the same line is not a comment, since comments take whole lines.
    const std::string files[] = {
        "",
        "{ \"Plugins\": [ " + ResourceEntry("x", "x") + " ] ",
        "[ " + ResourceEntry("x", "x") + " ]",
        "{ \"Plugins\": [ " + ResourceEntry("x", "x") + " ] }  # trailing comment",
        "\xEF\xBB\xBF\x80{}",
    };
    for (const std::string& text : files) {
        folder.Write("p/plugInfo.json", text);
        EXPECT_TRUE(registry.RegisterPlugins(folder.Path() + "/p/plugInfo.json").empty()) << text;
    }
}

TEST_F(PlugRegistryTest, CommentLinesAreBlankedKeepingLineNumbers) {
    // Spaces and tabs before the # still make it a comment line.
    folder.Write("p/plugInfo.json",
                 "# heading\n  \t# indented\n" + PlugInfo({ResourceEntry("commented", "c")}));
    EXPECT_EQ(Names(registry.RegisterPlugins(folder.Path() + "/p")),
              std::vector<std::string>{"commented"});

    const std::string broken = folder.Write("b/plugInfo.json", "# one\n# two\n{\n  oops\n}\n");
    // Calls the reader directly because it hands back the error texts, while RegisterPlugins
    // returns only plugins.
    const PlugInfoReadResult read = PlugReadPlugInfo({broken});
    EXPECT_TRUE(read.plugins.empty());
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors[0].find("line 4"), std::string::npos) << read.errors[0];
}

TEST_F(PlugRegistryTest, UnknownTopLevelKeysAreIgnored) {
    // The unknown key comes first, so the reader must get past it to reach Plugins.
    folder.Write("p/plugInfo.json",
                 "{ \"Other\": 1, \"Plugins\": [ " + ResourceEntry("kept", "k") + " ] }");
    EXPECT_EQ(Names(registry.RegisterPlugins(folder.Path() + "/p")),
              std::vector<std::string>{"kept"});
}

// Covers a folder, a named file, a one-level glob, a glob of any depth, the file including itself,
// and a folder that does not exist. The last two add nothing and stop nothing.
TEST_F(PlugRegistryTest, FollowsIncludesRelativeToTheIncludingFile) {
    folder.Write("top/plugInfo.json",
                 PlugInfo({ResourceEntry("top", "t")},
                          {"sub/", "other/named.json", "wild/*/plugInfo.json", "deep/**.json",
                           "../top/plugInfo.json", "missing/"}));
    folder.Write("top/sub/plugInfo.json", PlugInfo({ResourceEntry("sub", "s")}));
    // Starts from top/other, so ../sub/ leads to top/sub. That file is also included directly, yet
    // its plugin appears once.
    folder.Write("top/other/named.json", PlugInfo({ResourceEntry("named", "n")}, {"../sub/"}));
    // Both wild entries use the root w, but below different folders, so they do not count as the
    // same root.
    folder.Write("top/wild/one/plugInfo.json", PlugInfo({ResourceEntry("wild1", "w")}));
    folder.Write("top/wild/two/plugInfo.json", PlugInfo({ResourceEntry("wild2", "w")}));
    // The * does not match names that begin with a dot, so hidden is absent from the result.
    folder.Write("top/wild/.hidden/plugInfo.json", PlugInfo({ResourceEntry("hidden", "h")}));
    folder.Write("top/deep/a/b/c.json", PlugInfo({ResourceEntry("deep", "d")}));
    EXPECT_EQ(Names(registry.RegisterPlugins(folder.Path() + "/top")),
              (std::vector<std::string>{"deep", "named", "sub", "top", "wild1", "wild2"}));
}

// Each file includes the other, so reading ends only if a file already seen is not followed again.
// The shared root name r resolves to a/r and b/r, which keeps the plugins distinct.
TEST_F(PlugRegistryTest, IncludeCyclesEnd) {
    folder.Write("a/plugInfo.json", PlugInfo({ResourceEntry("a", "r")}, {"../b/"}));
    folder.Write("b/plugInfo.json", PlugInfo({ResourceEntry("b", "r")}, {"../a/plugInfo.json"}));
    EXPECT_EQ(Names(registry.RegisterPlugins(folder.Path() + "/a")),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(PlugRegistryTest, ReadsEveryPathOfAList) {
    folder.Write("a/plugInfo.json", PlugInfo({ResourceEntry("a", "r")}));
    folder.Write("b/plugInfo.json", PlugInfo({ResourceEntry("b", "r")}));
    // The relative path is refused without ending the list, and the repeat of a with a trailing
    // slash adds nothing.
    const std::vector<std::string> paths = {folder.Path() + "/a", "relative", folder.Path() + "/b",
                                            folder.Path() + "/a/"};
    EXPECT_EQ(Names(registry.RegisterPlugins(paths)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PlugRegistryTest, ConcurrentRegistrationsRegisterEachPluginOnce) {
    folder.Write("p/plugInfo.json", PlugInfo({ResourceEntry("x", "x"), ResourceEntry("y", "y")}));
    // Sized before the threads start: each thread writes to its own element by reference, and
    // growing the vector later would leave those references dangling.
    std::vector<PlugPluginPtrVector> results(8);
    std::vector<std::thread> threads;
    for (auto& result : results) {
        threads.emplace_back([&] { result = registry.RegisterPlugins(folder.Path() + "/p"); });
    }
    // The results may be read only after each thread has been joined.
    for (std::thread& thread : threads) thread.join();
    PlugPluginPtrVector all;
    for (const auto& result : results) all.insert(all.end(), result.begin(), result.end());
    // Which thread gets which plugin is open, so the lists are merged first. A plugin handed out
    // to two threads would appear twice here.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"x", "y"}));
}

// Runs the registry on the plugin description from the source tree, copied into a scratch folder
// laid out as UsdDlls/UsdPlugin.
TEST(PlugRegistry, TheProjectsPluginFolderDeclaresTheResolver) {
    usdcore_test::ScratchFolder folder;
    // EXPORTER_SOURCE_DIR has to be a string literal, because it is joined to the path at compile
    // time.
    std::ifstream in(EXPORTER_SOURCE_DIR "/resources/UsdPlugin/plugInfo.json");
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    folder.Write("UsdDlls/UsdPlugin/plugInfo.json", text);

    PlugRegistry registry;
    const PlugPluginPtrVector registered =
        registry.RegisterPlugins(folder.Path() + "/UsdDlls/UsdPlugin");
    // Checks for at least one plugin and then for the resolver by name, so the file may declare
    // others.
    EXPECT_FALSE(registered.empty());
    EXPECT_TRUE(registry.GetPluginWithName("omniUsdResolver"));
    EXPECT_TRUE(registry.RegisterPlugins(folder.Path() + "/UsdDlls/UsdPlugin").empty());
}

// Equal addresses mean both calls return the same object. The tests above use registries of their
// own and leave this one alone.
TEST(PlugRegistry, InstanceIsProcessWide) {
    EXPECT_EQ(&PlugRegistry::GetInstance(), &PlugRegistry::GetInstance());
}

}  // namespace
}  // namespace usdcore
