/*
 * Pins how prim paths are hashed, how host names become identifiers, and how the registry turns a
 * record and a parent path into a unique path. The registry tests share two helpers: NamedRecords
 * owns bare host nodes that carry nothing but a name, and Register expects success and returns the
 * path handed out. Fixed tables show the numbering rule on short sequences, and a seeded random
 * run then compares the registry step by step with a slow, plain search. The remaining tests cover
 * refused input, lookup by record and paths marked as used without a record.
 */
#include "writer/prim_path_registry.h"

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/scene.h"
#include "writer/naming.h"

namespace exporter {
namespace {

// Records that only need a name for the registry.
class NamedRecords {
  public:
    // A null name leaves node.name null, while "" gives a pointer to an empty string, so tests can
    // tell the two apart. The returned pointer is valid as long as this object lives.
    const HostNode* Add(const char* name) {
        names_.emplace_back(name ? name : "");
        HostNode& node = nodes_.emplace_back();
        node.name = name ? names_.back().c_str() : nullptr;
        return &node;
    }

  private:
    // Appending to a deque leaves references to its elements valid. In a vector, growth would move
    // the strings, and short ones hold their text inside the object, so node.name would dangle.
    std::deque<std::string> names_;
    std::deque<HostNode> nodes_;
};

// If registration fails, the result is the empty path, so a caller's comparison with a real path
// fails as well.
SdfPath Register(PrimPathRegistry& registry, const HostNode* record, const char* parent) {
    SdfPath out;
    EXPECT_TRUE(registry.RegisterUniquePath(record, SdfPath(parent), out));
    return out;
}

TEST(SdfPathStringHashTest, IsFnv1aOfThePathText) {
    struct Case {
        const char* text;
        uint64_t hash;
    };
    // FNV-1a mixes in one byte at a time, so the empty text gives its starting value unchanged.
    const Case cases[] = {
        {"", 0xcbf29ce484222325ull},
        {"/", 0xaf63a24c860189feull},
        {"a", 0xaf63dc4c8601ec8cull},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdfPathStringHash::HashText(c.text), c.hash) << c.text;
    }
    // The functor returns size_t, so the expected 64-bit value is cut to the same width before
    // comparing.
    EXPECT_EQ(SdfPathStringHash()(SdfPath::AbsoluteRootPath()),
              static_cast<size_t>(0xaf63a24c860189feull));
}

// Paths keep the hash of their text as they are made; every kind of element, parsed or
// appended, must hash as its whole text does.
TEST(SdfPathStringHashTest, PathHashIsTheHashOfItsWholeText) {
    // The list covers prims, plain and namespaced properties, and variant selections, including an
    // empty one and two in a row. A child follows a selection without a slash, as in
    // "/A{look=red}B", so a hash that adds a slash before every child would differ.
    const char* const texts[] = {
        "/",         "/A",           "/A/B",          "/A.size",         "/A/B.primvars:st",
        "/A{look=}", "/A{look=red}", "/A{look=red}B", "/A{look=red}B.x", "/A{v=x}{w=y}C/D",
    };
    for (const char* text : texts) {
        const SdfPath path(text);
        // A text that did not parse would leave an empty path, and the hash comparison would then
        // say nothing about that kind of element.
        ASSERT_FALSE(path.IsEmpty()) << text;
        EXPECT_EQ(SdfPathStringHash()(path), SdfPathStringHash::HashText(text)) << text;
    }
    // Builds the path one element at a time, so the hash has to be carried on correctly across
    // each kind of append.
    const SdfPath appended = SdfPath::AbsoluteRootPath()
                                 .AppendChild(TfToken("Root"))
                                 .AppendVariantSelection("set", "one")
                                 .AppendChild(TfToken("Leaf"))
                                 .AppendProperty(TfToken("xformOp:translate"));
    EXPECT_EQ(SdfPathStringHash()(appended),
              SdfPathStringHash::HashText("/Root{set=one}Leaf.xformOp:translate"));
    EXPECT_EQ(SdfPathStringHash()(SdfPath()), SdfPathStringHash::HashText(""));
}

TEST(MakeValidNameTest, MakesHostNamesIdentifiers) {
    struct Case {
        const char* name;
        const char* valid;
    };
    // A character that is not allowed becomes one underscore, and a leading digit is replaced
    // rather than prefixed, so "1st" turns into "_st". The accented letter takes two bytes in
    // UTF-8 and therefore gives two underscores.
    const Case cases[] = {
        {"Body", "Body"}, {"Arm.L", "Arm_L"}, {"Arm L", "Arm_L"},       {"1st", "_st"},
        {"", "_"},        {nullptr, "_"},     {"caf\xc3\xa9", "caf__"},
    };
    NamedRecords records;
    for (const Case& c : cases) {
        const HostNode* record = records.Add(c.name);
        EXPECT_EQ(MakeValidName(record), c.valid);
        EXPECT_EQ(MakeValidToken(record), TfToken(c.valid));
    }
}

TEST(PrimPathRegistryTest, NumbersCollidingNamesByTries) {
    // Each row registers the names in order below one parent and expects these paths.
    struct Case {
        std::vector<const char*> names;
        std::vector<const char*> paths;
    };
    // In the third row the literal Body_0 arrives after a generated one, so it is a base name of
    // its own and becomes Body_0_0. In the fourth, two different names collide only once they are
    // made valid. The last row mixes both bases: Body_0 counts up to Body_0_1, while Body goes on
    // separately with Body_1.
    const Case cases[] = {
        {{"Body", "Body", "Body"}, {"/Root/Body", "/Root/Body_0", "/Root/Body_1"}},
        {{"Body", "Body_0", "Body"}, {"/Root/Body", "/Root/Body_0", "/Root/Body_1"}},
        {{"Body", "Body", "Body_0"}, {"/Root/Body", "/Root/Body_0", "/Root/Body_0_0"}},
        {{"Arm.L", "Arm L"}, {"/Root/Arm_L", "/Root/Arm_L_0"}},
        {{"1st", ""}, {"/Root/_st", "/Root/_"}},
        // A suffix taken by a name of its own is passed over, also after earlier searches.
        {{"Body_1", "Body", "Body", "Body", "Body"},
         {"/Root/Body_1", "/Root/Body", "/Root/Body_0", "/Root/Body_2", "/Root/Body_3"}},
        {{"Body", "Body", "Body_2", "Body", "Body"},
         {"/Root/Body", "/Root/Body_0", "/Root/Body_2", "/Root/Body_1", "/Root/Body_3"}},
        {{"Body", "Body", "Body_0", "Body_0", "Body"},
         {"/Root/Body", "/Root/Body_0", "/Root/Body_0_0", "/Root/Body_0_1", "/Root/Body_1"}},
    };
    for (const Case& c : cases) {
        PrimPathRegistry registry;
        NamedRecords records;
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(Register(registry, records.Add(c.names[i]), "/Root").GetString(), c.paths[i]);
        }
    }
}

// The rule spelled out the slow way: every search counts from 0 again.
std::string FirstFreeByTries(const std::set<std::string>& taken, const std::string& path) {
    if (taken.count(path) == 0) return path;
    // The loop needs no bound, because a finite set cannot hold every number.
    for (unsigned i = 0;; ++i) {
        const std::string candidate = path + "_" + std::to_string(i);
        if (taken.count(candidate) == 0) return candidate;
    }
}

// Names from a small pool, suffixed ones among them, below two parents, with paths marked
// used in between: the registry hands out exactly what the plain rule gives.
TEST(PrimPathRegistryTest, RemembersSearchesWithoutChangingTheResults) {
    // Body is listed three times to make it the most frequent draw, which builds long suffix
    // chains.
    const char* const names[] = {"Body", "Body", "Body", "Body_0", "Body_1", "Body_0_0", "Arm"};
    // The second parent is also a path that a Body below /Root can receive, so a parent's path and
    // a child's path can be the same text.
    const char* const parents[] = {"/Root", "/Root/Body"};
    PrimPathRegistry registry;
    NamedRecords records;
    std::set<std::string> taken{"/"};
    // The standard fixes the output of mt19937 for a given seed, so a failing step number can be
    // reproduced. Plain remainders keep it so, as the library distributions may differ between
    // implementations.
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        const std::string parent = parents[random() % 2];
        const char* name = names[random() % std::size(names)];
        if (random() % 5 == 0) {
            // A fixed prim the writers name themselves, somewhere down the suffix chain.
            const std::string marked = parent + "/" + name + "_" + std::to_string(random() % 40);
            registry.MarkUsed(SdfPath(marked));
            taken.insert(marked);
            continue;
        }
        // Every name in the pool is already a valid identifier, so joining the texts gives the
        // same base path that the registry works from.
        const std::string expected = FirstFreeByTries(taken, parent + "/" + name);
        // A fatal check, because after one mismatch the set and the registry hold different paths
        // and later steps would compare unlike histories.
        ASSERT_EQ(Register(registry, records.Add(name), parent.c_str()).GetString(), expected)
            << "step " << step;
        taken.insert(expected);
    }
}

TEST(PrimPathRegistryTest, NamesAreUniquePerParent) {
    PrimPathRegistry registry;
    NamedRecords records;
    EXPECT_EQ(Register(registry, records.Add("Body"), "/A"), SdfPath("/A/Body"));
    EXPECT_EQ(Register(registry, records.Add("Body"), "/B"), SdfPath("/B/Body"));
    // /A served as a parent above but was never registered itself, so it is still free. The path
    // below the root has a single slash.
    EXPECT_EQ(Register(registry, records.Add("A"), "/"), SdfPath("/A"));
}

TEST(PrimPathRegistryTest, RefusesNullRecordsNamesAndParents) {
    PrimPathRegistry registry;
    NamedRecords records;
    // Starts with a recognisable path, so the last check can show that refused calls leave the
    // output alone.
    SdfPath out("/Kept");
    EXPECT_FALSE(
        registry.RegisterUniquePath(static_cast<const HostNode*>(nullptr), SdfPath("/"), out));
    const HostNode* nameless = records.Add(nullptr);
    // MakeValidName would give "_" for a null name, but the registry refuses it; an empty name, by
    // contrast, is accepted as "_".
    EXPECT_FALSE(registry.RegisterUniquePath(nameless, SdfPath("/"), out));
    EXPECT_FALSE(registry.FindPath(nameless, out));
    const HostNode* named = records.Add("Body");
    EXPECT_FALSE(registry.RegisterUniquePath(named, SdfPath(), out));
    // A property path cannot have prims below it, so it is no valid parent.
    EXPECT_FALSE(registry.RegisterUniquePath(named, SdfPath("/A.attr"), out));
    EXPECT_EQ(out, SdfPath("/Kept"));
}

TEST(PrimPathRegistryTest, FindsLatestPathOfRecordAndRootForNull) {
    PrimPathRegistry registry;
    NamedRecords records;
    SdfPath found;
    ASSERT_TRUE(registry.FindPath(nullptr, found));
    EXPECT_EQ(found, SdfPath::AbsoluteRootPath());

    const HostNode* body = records.Add("Body");
    EXPECT_FALSE(registry.FindPath(body, found));
    Register(registry, body, "/Root");
    // Registering a record again does not return its earlier path: it takes a second one, and
    // FindPath reports the newer.
    Register(registry, body, "/Root");
    ASSERT_TRUE(registry.FindPath(body, found));
    EXPECT_EQ(found, SdfPath("/Root/Body_0"));
    // Both paths stay taken.
    EXPECT_EQ(Register(registry, records.Add("Body"), "/Root"), SdfPath("/Root/Body_1"));
}

TEST(PrimPathRegistryTest, MarkedPathsAreTakenByNobodyElse) {
    PrimPathRegistry registry;
    NamedRecords records;
    registry.MarkUsed(SdfPath("/Root/Looks"));
    EXPECT_EQ(Register(registry, records.Add("Looks"), "/Root"), SdfPath("/Root/Looks_0"));
    // The root itself counts as used from the start.
    EXPECT_TRUE(registry.IsUsed(SdfPath::AbsoluteRootPath()));
}

}  // namespace
}  // namespace exporter
