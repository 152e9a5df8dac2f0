/*
 * Fills a spec table with enough paths to make it grow, then checks that lookups, stored addresses
 * and iteration order all survive.
 */
#include "usd/sdf/layer_entry_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace usdcore {
namespace {

TEST(SdfSpecTable, FindsEverySpecThroughGrowthAndKeepsItsAddress) {
    SdfSpecTable table;
    std::vector<SdfPath> paths;
    std::vector<const SdfSpec*> stored;
    // Enough to grow the index several times over.
    for (int i = 0; i < 1000; ++i) {
        paths.emplace_back("/P" + std::to_string(i));
        // The address is taken while the table is still growing; it matches the later lookup only
        // if growth never moves a stored spec.
        stored.push_back(&table.Insert(paths.back(), SdfSpec(SdfSpecType::Prim)));
    }
    ASSERT_EQ(table.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(table.Find(paths[i]), stored[i]) << i;

    EXPECT_EQ(table.Find(SdfPath("/Missing")), nullptr);
    // A property path must not match the prim it belongs to.
    EXPECT_EQ(table.Find(SdfPath("/P1.x")), nullptr);
    EXPECT_EQ(table.Find(SdfPath()), nullptr);

    std::vector<SdfPath> visited;
    table.ForEach([&](const SdfPath& path, const SdfSpec&) { visited.push_back(path); });
    EXPECT_EQ(visited, paths);  // creation order
}

}  // namespace
}  // namespace usdcore
