#include "map/map.h"
#include "map/node.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Model, NewRecordsHaveTheirDefaults) {
    const TRegion region;
    EXPECT_EQ(region.Name, "region_1");
    EXPECT_EQ(region.Description, "This is my region.");
    EXPECT_EQ(region.Height, 32);
    EXPECT_EQ(region.Width, 32);
    EXPECT_EQ(region.RockCoverage, 60);
    EXPECT_EQ(region.TreeCoverage, 40);
    EXPECT_EQ(region.FoliageCoverage, 70);
    EXPECT_TRUE(region.Objects.empty());
    EXPECT_TRUE(region.Nodes.Empty());

    const TNode node;
    for (int door = 1; door <= 4; ++door) {
        EXPECT_EQ(node.Door(door).Id, -1);
        EXPECT_EQ(node.Door(door).FarDoor, 0);
        EXPECT_EQ(FarGuidText(node.Door(door)), "0x00000000");
    }

    const TMap map;
    EXPECT_EQ(map.Regions.Count(), 0);
    EXPECT_TRUE(map.Name.empty() && map.ScreenName.empty() && map.Author.empty());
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
    for (int index : {1, -1, 5}) {
        try {
            list.GetRegion(index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

} // namespace
