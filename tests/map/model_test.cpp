#include "failure_of.h"
#include "map/map.h"
#include "map/node.h"

#include <gtest/gtest.h>

namespace {

// The writer leaves out every door whose Id is -1, so a node's doors must
// start out so until generation links them, naming no neighbour.
TEST(Model, NewNodesDoorsAreUnlinked) {
    const TNode node;
    for (int door = 1; door <= 4; ++door) {
        EXPECT_EQ(node.Door(door).Id, -1) << "door " << door;
        EXPECT_EQ(FarGuidText(node.Door(door)), "0x00000000") << "door " << door;
    }
}

TEST(Model, GuidTextIsEightUpperCaseDigitsOfData1) {
    const struct {
        std::uint32_t data1;
        const char* text;
    } cases[] = {
        {0x2F0, "0x000002F0"},
        {0, "0x00000000"},
        {0xFFFFFFFF, "0xFFFFFFFF"},
        {0x0abcdef1, "0x0ABCDEF1"},
    };
    for (const auto& c : cases) {
        TNode node;
        node.Guid = TGuid{c.data1, 0xFFFF, 0xFFFF, {1, 2, 3, 4, 5, 6, 7, 8}};
        EXPECT_EQ(NodeGuidText(node), c.text);
    }
}

TEST(Model, GetRegionChecksTheIndex) {
    TRegionList list;
    TRegion& first = list.Add();
    EXPECT_EQ(&list.GetRegion(0), &first);
    for (int index : {1, -1, 5})
        EXPECT_EQ(FailureOf([&] { list.GetRegion(index); }),
                  "List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace
