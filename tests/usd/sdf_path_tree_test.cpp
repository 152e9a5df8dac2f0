/*
 * Checks that a path made by appending an element equals, hashes and prints like the one parsed
 * from text, that a child and a property of one name stay apart, and that paths sort as their text
 * does. Rebuild serves the first test: it takes the last element off and puts it back through the
 * append method for that kind of path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "usd/sdf/path.h"

namespace usdcore {
namespace {

// The path one step shorter, appended to again the way its last element was made.
SdfPath Rebuild(const SdfPath& path) {
    const SdfPath parent = path.GetParentPath();
    const std::string name = path.GetName();
    if (path.IsPropertyPath()) return parent.AppendProperty(TfToken(name));
    if (path.IsPrimVariantSelectionPath()) {
        // In {look=red} eq is 5, so substr(1, 4) gives look and substr(6, 3) gives red. In {look=}
        // the second count is 7 - 5 - 2 = 0, which leaves the variant empty.
        const size_t eq = name.find('=');
        return parent.AppendVariantSelection(name.substr(1, eq - 1),
                                             name.substr(eq + 1, name.size() - eq - 2));
    }
    return parent.AppendChild(TfToken(name));
}

TEST(SdfPathTree, ParsedAndAppendedPathsAreTheSamePath) {
    for (const char* text :
         {"/A", "/A/B/C", "/A.x", "/A/B.primvars:st:indices", "/A{look=red}", "/A{look=}",
          "/A{look=red}B/C.size", "/A{a=x}{b=y}", "/A{look=red}B{lod=hi-1}"}) {
        SCOPED_TRACE(text);
        // Braces are needed: with round brackets this would declare a function that takes a
        // std::string named text.
        const SdfPath parsed{std::string(text)};
        ASSERT_FALSE(parsed.IsEmpty());
        const SdfPath rebuilt = Rebuild(parsed);
        EXPECT_EQ(rebuilt, parsed);
        EXPECT_EQ(rebuilt.Hash(), parsed.Hash());
        EXPECT_EQ(rebuilt.GetString(), text);
        EXPECT_EQ(SdfPath(rebuilt.GetString()), parsed);
    }
}

TEST(SdfPathTree, ChildAndPropertyOfOneNameDiffer) {
    const SdfPath prim("/A");
    const SdfPath child = prim.AppendChild(TfToken("x"));
    const SdfPath property = prim.AppendProperty(TfToken("x"));
    EXPECT_NE(child, property);
    EXPECT_EQ(child.GetString(), "/A/x");
    EXPECT_EQ(property.GetString(), "/A.x");
    EXPECT_EQ(child.GetParentPath(), prim);
    EXPECT_EQ(property.GetParentPath(), prim);
    EXPECT_TRUE(SdfPath::AbsoluteRootPath().AppendChild(TfToken("A")) == prim);
    EXPECT_TRUE(SdfPath::AbsoluteRootPath().GetParentPath().IsEmpty());
    EXPECT_TRUE(SdfPath().GetParentPath().IsEmpty());
    EXPECT_TRUE(SdfPath().GetNameToken().IsEmpty());
}

TEST(SdfPathTree, PathsSortByTheirText) {
    std::vector<SdfPath> paths;
    // Made in an order unlike their text's, so an order by anything else shows.
    for (const char* text : {"/B", "/A/B", "/A.b", "/A", "/A{v=x}", "/A/B/C", "/AB"})
        paths.emplace_back(std::string(text));
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> texts;
    for (const SdfPath& path : paths) texts.push_back(path.GetString());
    // Sorting the strings gives the reference: '.' is below '/', and '/' below letters, so /A.b
    // comes before /A/B and that before /AB.
    std::vector<std::string> expected = texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
    EXPECT_FALSE(SdfPath("/A") < SdfPath("/A"));
    EXPECT_TRUE(SdfPath() < SdfPath("/A"));
}

}  // namespace
}  // namespace usdcore
