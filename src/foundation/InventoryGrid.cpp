/*
 * Answers what fits in a grid by comparing rectangles, with no table of cells to keep in step.
 * Each query walks the listed items that are still alive and intersects them with the rectangle
 * asked about. Because items are shared, a change to a listed item's position or size counts from
 * the next query on, without a check.
 */
#include "foundation/InventoryGrid.h"

#include <algorithm>

#include "engine/core/Log.h"

// f returns false to stop the walk early.
template <class F>
void InventoryGridData::ForEachItem(F&& f) const {
    // An item whose owner has gone no longer takes room.
    for (const auto& weak : itemList) {
        if (auto item = weak.lock()) {
            if (!f(*item)) return;
        }
    }
}

bool InventoryGridData::IsInside(const InventoryItemRect& r) const {
    // In 64 bits, so that a huge footprint cannot wrap round into the grid.
    return r.pos.x >= 0 && r.pos.y >= 0 && int64_t{r.pos.x} + r.size.x <= xSize && int64_t{r.pos.y} + r.size.y <= ySize;
}

std::vector<IntPos> InventoryGridData::GetOverlapSlots(const InventoryItemRect& A, const InventoryItemRect& B) {
    // Ranges leave out their upper end, so neighbours that only touch share nothing: columns 0-1
    // and 2-3 give x0 = 2 and x1 = 2.
    const int64_t x0 = std::max(A.pos.x, B.pos.x);
    const int64_t x1 = std::min(int64_t{A.pos.x} + A.size.x, int64_t{B.pos.x} + B.size.x);
    const int64_t y0 = std::max(A.pos.y, B.pos.y);
    const int64_t y1 = std::min(int64_t{A.pos.y} + A.size.y, int64_t{B.pos.y} + B.size.y);
    std::vector<IntPos> cells;
    if (x0 >= x1 || y0 >= y1) return cells;
    for (int64_t x = x0; x < x1; ++x)
        for (int64_t y = y0; y < y1; ++y) cells.push_back({static_cast<int>(x), static_cast<int>(y)});
    return cells;
}

std::vector<IntPos> InventoryGridData::GetOverlapSlots(const InventoryItemRect& rect) const {
    std::vector<IntPos> cells;
    if (!IsInside(rect)) return cells;
    ForEachItem([&](const InventoryItemRect& item) {
        auto more = GetOverlapSlots(item, rect);
        cells.insert(cells.end(), more.begin(), more.end());
        return true;
    });
    return cells;
}

bool InventoryGridData::IsCanPut(const InventoryItemRect& rect) const {
    if (!IsInside(rect)) return false;
    bool free = true;
    ForEachItem([&](const InventoryItemRect& item) {
        free = GetOverlapSlots(item, rect).empty();
        // The first collision settles the answer and ends the walk.
        return free;
    });
    return free;
}

bool InventoryGridData::PutItem(const InventoryItemRef& item, std::vector<IntPos>& overlapSlot) {
    overlapSlot.clear();
    if (!item || !IsInside(*item)) return false;
    ForEachItem([&](const InventoryItemRect& other) {
        auto more = GetOverlapSlots(other, *item);
        overlapSlot.insert(overlapSlot.end(), more.begin(), more.end());
        return true;
    });
    // Any listed item that overlaps leaves cells behind, the item itself included.
    bool collided = !overlapSlot.empty();
    // An item with an empty footprint covers no cells, so the overlap test cannot tell that it is
    // already listed; comparing addresses can.
    if (!collided) {
        ForEachItem([&](const InventoryItemRect& other) {
            collided = &other == item.get();
            return !collided;
        });
    }
    if (collided) return false;
    // Only a weak reference is kept, so the caller must hold the item for as long as it should
    // take up room.
    itemList.push_back(item);
    return true;
}

bool InventoryGridData::PutItem(const InventoryItemRef& item) {
    std::vector<IntPos> ignored;
    return PutItem(item, ignored);
}

bool InventoryGridData::PickUpItem(const InventoryItemRef& item) {
    auto it = std::find_if(itemList.begin(), itemList.end(), [&](const auto& weak) { return weak.lock() == item; });
    // An expired entry locks to null and would match a null item, so item itself is tested as well
    // before anything is erased.
    if (!item || it == itemList.end()) {
        engine::Log::Error("Inventory do not containt item");
        return false;
    }
    itemList.erase(it);
    return true;
}

// Tries each cell as the footprint's lowest corner. In a grid 3 wide and 2 high with a single cell
// taken at (0, 0), a 2 by 1 footprint fails there and lands at (0, 1).
IntPos InventoryGridData::GetCanPutPos(IntPos size) const {
    for (int x = 0; x < xSize; ++x) {
        for (int y = 0; y < ySize; ++y) {
            if (IsCanPut(InventoryItemRect(size, {x, y}))) return {x, y};
        }
    }
    return IntPos::None();
}
