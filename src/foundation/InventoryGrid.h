#pragma once
// The occupancy model behind one equipment grid of a vehicle, with no display: which items lie in
// it, whether a rectangle fits, which cells it overlaps, putting and picking up, and the first free
// place for a footprint. Occupancy is always worked out from the listed rectangles; grids are a few
// cells wide, so a linear scan is all it needs.
#include <memory>
#include <vector>

#include "data/IntPos.h"

// The cells one item covers: pos is its lowest column and row, size its width and height. Items
// are never rotated. Shared, because the drag item and the grid both refer to the same rectangle.
class InventoryItemRect {
public:
    InventoryItemRect() = default;
    InventoryItemRect(IntPos size, IntPos pos) : size(size), pos(pos) {}

    IntPos size;
    IntPos pos;
};

// The grid refers to an item through its rectangle and never owns it.
using InventoryItemRef = std::shared_ptr<InventoryItemRect>;

class InventoryGridData {
public:
    InventoryGridData(int xSize, int ySize) : xSize(xSize), ySize(ySize) {}

    bool IsInside(const InventoryItemRect& itemPosData) const;
    // The cells both cover, column by column, each column's rows from the bottom up.
    static std::vector<IntPos> GetOverlapSlots(const InventoryItemRect& A, const InventoryItemRect& B);
    // The cells of rect that listed items cover, item by item in list order; empty when rect is
    // not inside.
    std::vector<IntPos> GetOverlapSlots(const InventoryItemRect& rect) const;
    // Every listed item counts, the item itself included: a move takes it out of the list first.
    bool IsCanPut(const InventoryItemRect& rect) const;
    // Reports the cells shared with every listed item it overlaps; only a clean fit is listed.
    bool PutItem(const InventoryItemRef& item, std::vector<IntPos>& overlapSlot);
    bool PutItem(const InventoryItemRef& item);
    bool PickUpItem(const InventoryItemRef& item);
    // Leftmost column first, then the lowest row; None() when nothing fits.
    IntPos GetCanPutPos(IntPos size) const;

    int xSize;
    int ySize;
    std::vector<std::weak_ptr<InventoryItemRect>> itemList;

private:
    template <class F>
    void ForEachItem(F&& f) const;
};
