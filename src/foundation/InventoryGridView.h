#pragma once
// One equipment grid on screen: a block of cells with tiles standing on them, each tile at its
// item's lowest cell and as many cells wide and high as the item's footprint. Its occupancy is an
// InventoryGridData, which alone decides whether a footprint fits; tags tell what kind of item
// and which grid of the vehicle it is. Dragging tiles in and out belongs to the garage and joins
// this later; the vehicle pictures of the upgrade screen only show the layout.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/IntPos.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "foundation/InventoryGrid.h"
#include "foundation/SimpleList.h"

// What a tile inside a grid offers the grid.
class IInventoryDragItem {
public:
    virtual ~IInventoryDragItem() = default;
    // The floating copy that follows the finger while the tile is dragged.
    virtual engine::SceneObject* GenerateCloneObject() = 0;
    // Shows one record; the grid fills its tiles through this.
    virtual void SetDataMainCtrl(const std::any& data) = 0;
    // The footprint and cell of the record it shows.
    virtual InventoryItemRect ItemRect() const = 0;
};

class InventoryGridView : public engine::Component {
public:
    static constexpr IntPos outSidePos{-1, -1};

    int xSize = 1, ySize = 1;  // cells
    float cellSize = 100;      // canvas units per cell
    float showAlpha = 0.3f;    // the slot layer's resting alpha
    engine::Ref<engine::SceneObject> itemHolder;
    engine::Ref<engine::SceneObject> slotLayer;
    // Whether a dragged item may enter (grid, the item's tag); none admits every item.
    std::function<bool(const InventoryGridView&, const std::string& itemTag)> isValidCouple;

    // Clears the occupancy and shows one tile per record (reusing tiles, making new ones from the
    // template), each at its record's cell; further tiles hide. "Inventory Data Error" is logged
    // for a record that does not fit.
    void SetData(const std::vector<std::any>& records, const RowSource& tileTemplate);
    // Empty occupancy, every tile gone.
    void Reset();
    void SetShowGrid(bool isShow, float forceAlpha = 0);
    void SetFocusGrid(bool isFocus);
    void AddTag(const std::string& key, const std::string& value) { tags.try_emplace(key, value); }
    std::string GetTag(const std::string& key) const;
    const InventoryGridData& Data() const { return data; }
    // The tiles now shown, in record order.
    std::vector<engine::SceneObject*> Tiles() const;

    void OnCreate() override;

    static void Describe(engine::Fields<InventoryGridView>& f) {
        f.Add("xSize", &InventoryGridView::xSize);
        f.Add("ySize", &InventoryGridView::ySize);
        f.Add("cellSize", &InventoryGridView::cellSize);
        f.Add("showAlpha", &InventoryGridView::showAlpha);
        f.Add("itemHolder", &InventoryGridView::itemHolder);
        f.Add("slotLayer", &InventoryGridView::slotLayer);
    }

    std::map<std::string, std::string> tags;

private:
    void SetSlotAlpha(float alpha);
    static IInventoryDragItem* TileOf(engine::SceneObject& object);

    InventoryGridData data{1, 1};
    std::vector<InventoryItemRef> placed_;
};
