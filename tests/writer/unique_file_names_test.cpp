/*
 * Reserves names in a fixed order and checks that a clash, judged without case and per extension,
 * gets the first free numbered suffix while the caller's spelling is kept.
 */
#include "writer/unique_file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace exporter {
namespace {

struct Reservation {
    std::string stem;
    std::string extension;
    std::string expected;
};

TEST(UniqueFileNamesTest, NamesCompareWithoutCaseAndSkipTakenSuffixes) {
    // The order matters: WALK finds walk_0 and Walk_1 taken and gets WALK_2, which in turn pushes
    // Walk_2 to Walk_2_0.
    const std::vector<Reservation> sequence = {
        {"Walk", ".usda", "Walk"},       {"walk", ".usda", "walk_0"}, {"Walk_1", ".usda", "Walk_1"},
        {"WALK", ".usda", "WALK_2"},  // Walk_1 was taken by name
        {"Walk", ".usd", "Walk"},     // another extension is another file
        {"Walk_2", ".usda", "Walk_2_0"}, {"Walk", ".usda", "Walk_3"}, {"Run", ".usda", "Run"},
    };
    UniqueFileNames names;
    for (const Reservation& r : sequence) {
        EXPECT_EQ(names.Reserve(r.stem, r.extension), r.expected) << r.stem << r.extension;
    }
}

TEST(UniqueFileNamesTest, ARunOfEqualNamesCountsOnwards) {
    UniqueFileNames names;
    EXPECT_EQ(names.Reserve("Idle", ".usda"), "Idle");
    // Both spellings share one count: idle_0, IDLE_1, idle_2.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(names.Reserve(i % 2 ? "IDLE" : "idle", ".usda"),
                  (i % 2 ? "IDLE_" : "idle_") + std::to_string(i));
    }
}

}  // namespace
}  // namespace exporter
