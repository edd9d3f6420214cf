/*
 * Lays records out as tiles over a grid of cells and fades the layer of slots. SetData rebuilds
 * the occupancy, refills the tiles it finds among the holder's children, asks the template for
 * more when they run out, and places each from its footprint. SetData, Tiles and Reset look under
 * itemHolder, or under the view's own object when none is set, so they agree on which children
 * count.
 */
#include "foundation/InventoryGridView.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// The occupancy starts as 1 by 1, so it is rebuilt here from the configured size.
void InventoryGridView::OnCreate() { data = InventoryGridData(xSize, ySize); }

std::string InventoryGridView::GetTag(const std::string& key) const {
    auto it = tags.find(key);
    return it == tags.end() ? std::string() : it->second;
}

// The tile interface is not a Component, so a cross-cast finds it; null marks a child that is no
// tile, which the loops below pass over.
IInventoryDragItem* InventoryGridView::TileOf(SceneObject& object) {
    for (const auto& c : object.Components())
        if (auto* tile = dynamic_cast<IInventoryDragItem*>(c.get())) return tile;
    return nullptr;
}

void InventoryGridView::SetData(const std::vector<std::any>& records, const RowSource& tileTemplate) {
    data = InventoryGridData(xSize, ySize);
    placed_.clear();
    SceneObject* holder = itemHolder.Get();
    if (!holder) holder = &Owner();
    std::size_t shown = 0;
    for (const std::any& record : records) {
        SceneObject* tileObject = nullptr;
        // Reuse the holder's tiles in order; make the rest.
        while (shown < static_cast<std::size_t>(holder->ChildCount())) {
            SceneObject& child = holder->Child(static_cast<int>(shown));
            if (TileOf(child)) {
                tileObject = &child;
                break;
            }
            ++shown;
        }
        if (!tileObject) tileObject = tileTemplate.Make(*holder);
        IInventoryDragItem* tile = tileObject ? TileOf(*tileObject) : nullptr;
        if (!tile) continue;
        ++shown;
        tileObject->SetActive(true);
        tile->SetDataMainCtrl(record);
        auto rect = std::make_shared<InventoryItemRect>(tile->ItemRect());
        // A record that does not fit is only logged; its tile is still placed at the record's
        // cell.
        if (!data.PutItem(rect)) Log::Error("Inventory Data Error");
        placed_.push_back(rect);
        if (auto* rt = tileObject->GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = Vec2{0, 0};
            rt->pivot = Vec2{0.5f, 0.5f};  // so a pulse grows from the tile's middle
            // The pivot is the middle, so half the footprint is added: with 100 units per cell, a
            // 2 by 3 item at cell (1, 0) is centred on (200, 150).
            rt->anchoredPosition =
                Vec2{(rect->pos.x + rect->size.x * 0.5f) * cellSize, (rect->pos.y + rect->size.y * 0.5f) * cellSize};
            rt->sizeDelta = Vec2{rect->size.x * cellSize, rect->size.y * cellSize};
        }
    }
    // Left-over tiles are hidden, not destroyed, so that a later call can refill them.
    for (int i = static_cast<int>(shown); i < holder->ChildCount(); ++i)
        if (TileOf(holder->Child(i))) holder->Child(i).SetActive(false);
}

std::vector<SceneObject*> InventoryGridView::Tiles() const {
    std::vector<SceneObject*> out;
    SceneObject* holder = itemHolder.Get();
    if (!holder) holder = &Owner();
    for (int i = 0; i < holder->ChildCount(); ++i)
        if (SceneObject& child = holder->Child(i); child.ActiveSelf() && TileOf(child)) out.push_back(&child);
    return out;
}

void InventoryGridView::Reset() {
    data = InventoryGridData(xSize, ySize);
    placed_.clear();
    SceneObject* holder = itemHolder.Get();
    if (!holder) holder = &Owner();
    for (int i = 0; i < holder->ChildCount(); ++i)
        if (TileOf(holder->Child(i))) holder->Child(i).Destroy();
}

void InventoryGridView::SetSlotAlpha(float alpha) {
    SceneObject* slots = slotLayer.Get();
    if (!slots) return;
    auto* group = slots->GetComponent<CanvasGroup>();
    if (!group) group = &slots->AddComponent<CanvasGroup>();
    group->alpha = alpha;
}

void InventoryGridView::SetShowGrid(bool isShow, float forceAlpha) {
    // A forceAlpha of 0 means not given: (true) yields showAlpha, (true, 0.6) yields 0.6, and
    // (false, 0.6) still yields 0.
    SetSlotAlpha(!isShow ? 0.f : forceAlpha != 0 ? forceAlpha : showAlpha);
}

void InventoryGridView::SetFocusGrid(bool isFocus) { SetSlotAlpha(isFocus ? 1.f : showAlpha); }
