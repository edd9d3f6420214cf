/*
 * Checks integer cell positions and a grid that takes rectangles as long as they lie inside and
 * overlap nothing. A rectangle's position is its lower left cell, with x growing to the right and
 * y upwards. GetCanPutPos looks for a free place, PutItem tests bounds and collisions before it
 * adds to the list, and PickUpItem takes an item out again. The list holds weak references, so the
 * tests keep their placed items alive in local variables.
 */
#include "foundation/InventoryGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace {

InventoryItemRef Item(IntPos size, IntPos pos) { return std::make_shared<InventoryItemRect>(size, pos); }

TEST(IntPosTest, ComparesAddsAndPrints) {
    // (-1, -1) lies outside any grid, which lets it stand for "no position".
    EXPECT_TRUE(IntPos(-1, -1) == IntPos::None());
    EXPECT_TRUE((IntPos{0, 1} != IntPos{1, 0}));
    EXPECT_EQ((IntPos{2, 3} + IntPos{1, -1}), (IntPos{3, 2}));
    EXPECT_EQ((IntPos{2, 3} - IntPos{3, 3}), (IntPos{-1, 0}));
    EXPECT_EQ((IntPos{INT32_MAX, 0} + IntPos{1, 0}).x, INT32_MIN);  // wraps, no overflow fault
    EXPECT_EQ((IntPos{3, 1}).ToString(), "(3, 1)");
    EXPECT_EQ((IntPos{1, 1}).GetHashCode(), (IntPos{2, 2}).GetHashCode());
    // (1, 1) and (2, 2) have the same hash, so the set has to tell them apart by equality: three
    // inserts leave two cells.
    std::unordered_set<IntPos> cells{{1, 1}, {2, 2}, {1, 1}};
    EXPECT_EQ(cells.size(), 2u);
}

TEST(InventoryGridTest, InsideTest) {
    InventoryGridData grid(3, 2);
    struct Case {
        IntPos size, pos;
        bool inside;
    };
    // The 1x1 case at (2, 1) ends exactly on the 3x2 border and fits. In the last case 1 +
    // INT32_MAX would wrap to a negative end in 32 bits and look as if it fitted, yet it must be
    // refused.
    for (const Case& c :
         {Case{{3, 2}, {0, 0}, true}, Case{{3, 2}, {1, 0}, false}, Case{{1, 1}, {-1, 0}, false},
          Case{{1, 1}, {0, -1}, false}, Case{{1, 1}, {2, 1}, true}, Case{{INT32_MAX, 1}, {1, 0}, false}})
        EXPECT_EQ(grid.IsInside(InventoryItemRect(c.size, c.pos)), c.inside)
            << c.size.ToString() << " at " << c.pos.ToString();
}

TEST(InventoryGridTest, OverlapOfTwoRectangles) {
    // Touching along an edge is no overlap.
    EXPECT_TRUE(InventoryGridData::GetOverlapSlots({{1, 2}, {0, 0}}, {{1, 2}, {1, 0}}).empty());
    // The squares cover 0 to 1 and 1 to 2 on both axes, so they share the single cell (1, 1).
    EXPECT_EQ(InventoryGridData::GetOverlapSlots({{2, 2}, {0, 0}}, {{2, 2}, {1, 1}}), (std::vector<IntPos>{{1, 1}}));
    // Column by column, rows from the bottom up.
    EXPECT_EQ(InventoryGridData::GetOverlapSlots({{2, 2}, {0, 0}}, {{3, 3}, {0, 0}}),
              (std::vector<IntPos>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(InventoryGridTest, FirstFreePosition) {
    InventoryGridData empty(3, 2);
    EXPECT_EQ(empty.GetCanPutPos({1, 1}), (IntPos{0, 0}));
    EXPECT_EQ(empty.GetCanPutPos({3, 2}), (IntPos{0, 0}));
    EXPECT_EQ(empty.GetCanPutPos({4, 1}), IntPos::None());
    EXPECT_EQ(empty.GetCanPutPos({1, 3}), IntPos::None());
    // A grid with no columns has no position to offer, even for an item of size zero.
    EXPECT_EQ(InventoryGridData(0, 3).GetCanPutPos({0, 0}), IntPos::None());

    InventoryGridData grid(3, 2);
    auto bumper = Item({1, 2}, {0, 0});
    ASSERT_TRUE(grid.PutItem(bumper));
    // The bumper fills column 0, so a width of 2 first fits at x = 1 and a width of 3 fits
    // nowhere.
    EXPECT_EQ(grid.GetCanPutPos({2, 1}), (IntPos{1, 0}));
    EXPECT_EQ(grid.GetCanPutPos({3, 1}), IntPos::None());
    // Leftmost column wins over the lowest row.
    auto low = Item({1, 1}, {1, 0});
    ASSERT_TRUE(grid.PutItem(low));
    // Both (1, 1) and (2, 0) are free at this point.
    EXPECT_EQ(grid.GetCanPutPos({1, 1}), (IntPos{1, 1}));
}

TEST(InventoryGridTest, PutReportsEveryCollisionAndLeavesTheListAlone) {
    InventoryGridData grid(3, 2);
    auto a = Item({1, 1}, {0, 0});
    auto b = Item({1, 2}, {2, 0});
    ASSERT_TRUE(grid.PutItem(a));
    ASSERT_TRUE(grid.PutItem(b));

    // The vector starts with a stale entry to show that PutItem replaces the contents and does not
    // append to them.
    std::vector<IntPos> overlap{{9, 9}};
    auto wide = Item({3, 1}, {0, 0});
    EXPECT_FALSE(grid.PutItem(wide, overlap));
    // The wide item covers (0, 0), (1, 0) and (2, 0); the first belongs to a, the last to b, and
    // the middle one is free.
    EXPECT_EQ(overlap, (std::vector<IntPos>{{0, 0}, {2, 0}}));
    EXPECT_EQ(grid.GetOverlapSlots(*wide), overlap);
    EXPECT_EQ(grid.itemList.size(), 2u);

    // Here 2 + 2 passes the width of 3. The item also covers b's cell (2, 0), but an item out of
    // bounds is refused with an empty overlap list.
    auto outside = Item({2, 2}, {2, 0});
    EXPECT_FALSE(grid.PutItem(outside, overlap));
    EXPECT_TRUE(overlap.empty());
    EXPECT_TRUE(grid.GetOverlapSlots(*outside).empty());

    // The same item again collides with its own place, until it is picked up.
    EXPECT_FALSE(grid.PutItem(a));
    EXPECT_FALSE(grid.IsCanPut(*a));
    EXPECT_TRUE(grid.PickUpItem(a));
    EXPECT_TRUE(grid.IsCanPut(*a));
    EXPECT_TRUE(grid.PutItem(a));
    // Putting an item back appends it, so the list order changes to b, a.
    EXPECT_EQ(grid.itemList.back().lock(), a);
}

TEST(InventoryGridTest, PickingUpAStrangerLogsAndChangesNothing) {
    InventoryGridData grid(2, 2);
    auto placed = Item({1, 1}, {0, 0});
    ASSERT_TRUE(grid.PutItem(placed));
    std::vector<std::string> errors;
    const int id = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // This item equals the placed one in size and position but is another object; items are
    // recognised by identity.
    EXPECT_FALSE(grid.PickUpItem(Item({1, 1}, {0, 0})));
    engine::Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Inventory do not containt item"), std::string::npos);
    EXPECT_EQ(grid.itemList.size(), 1u);
}

}  // namespace
