#include "writer/joint_lookup.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/scene.h"

namespace exporter {
namespace {

// Every joint of the map is found at its index, whatever the table's size; anything else
// (another node, null, any node in an empty map) is not.
TEST(JointLookupTest, FindsExactlyTheJointsOfTheMap) {
    for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{1000}}) {
        std::vector<HostNode> nodes(count + 1);
        std::vector<const HostNode*> order;
        for (size_t i = 0; i < count; ++i) order.push_back(&nodes[i]);
        JointIndexMap map;
        BuildJointIndexMap(order, map);
        const JointLookup lookup(map);
        for (size_t i = 0; i < count; ++i) {
            ASSERT_EQ(lookup.Find(&nodes[i]), i) << count << " joints";
        }
        EXPECT_EQ(lookup.Find(&nodes[count]), std::nullopt) << count << " joints";
        EXPECT_EQ(lookup.Find(nullptr), std::nullopt) << count << " joints";
    }
}

}  // namespace
}  // namespace exporter
