/*
 * Builds the picture of a vehicle from its record and answers the drag and upgrade requests made
 * on it. SetData must come first: it tags and fills the grids of an owned vehicle, installs the
 * drag check, and gathers the placed items into allItemList, which the named PlayUpgradeFx
 * searches. The equipment tag written to a grid there is what both the drag check and the focus
 * highlight later compare with the dragged item's tag.
 */
#include "screens/VehicleIcon.h"

#include <any>

#include "engine/animation/Tweens.h"
#include "engine/core/SceneObject.h"
#include "foundation/WidgetTweens.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"
#include "screens/EquipmentViewItem.h"
#include "screens/ViewLookup.h"

namespace {
// Scales the target up and back, so the whole pulse lasts twice time: with kPulseScale and
// kPulseTime it goes to 1.05 in 0.1 s and returns in another 0.1 s. It ends at scale 1 whatever
// the scale was before, so it suits only objects that rest at 1.
void Pulse(engine::SceneObject& target, float scale, float time) {
    if (!widget_tweens::Available()) return;
    engine::Tween pulse = engine::Tweens::Sequence();
    pulse.Append(engine::Tweens::Scale(target, engine::Vec2{scale, scale}, time))
        .Append(engine::Tweens::Scale(target, engine::Vec2{1, 1}, time))
        .SetRealTime()
        .SetOwner(target);
}
}  // namespace

void VehicleIcon::SetData(const VehicleViewData& vehicle) {
    // Stored before the grids are filled, since LoadEquipment reads the vehicle's code name from
    // data.
    data = vehicle;
    struct GridUse {
        InventoryGridView* grid;
        const char* tag;
        const char* pos;
        EQUIP_TYPE type;
        bool flip;
    };
    // One row per grid: the tags it gets, the items it is filled with, and whether they are
    // mirrored. Only the back bumper is. A grid that is not set stays in the table as null and is
    // skipped by the loop.
    const GridUse grids[] = {
        {mainWeaponGrid.Get(), RkCommon::TAG_WEAPON, RkCommon::TAG_MAIN, EQUIP_TYPE::WEAPON, false},
        {subWeaponGrid.Get(), RkCommon::TAG_WEAPON, RkCommon::TAG_SUB, EQUIP_TYPE::WEAPON, false},
        {frontBumperGrid.Get(), RkCommon::TAG_BUMPER, RkCommon::TAG_FRONT, EQUIP_TYPE::BUMPER, false},
        {backBumperGrid.Get(), RkCommon::TAG_BUMPER, RkCommon::TAG_BACK, EQUIP_TYPE::BUMPER, true},
    };
    for (const GridUse& use : grids) {
        if (!use.grid) continue;
        if (data.isOwned) {
            use.grid->AddTag(RkCommon::KEY_EQUIPMENT_TYPE, use.tag);
            use.grid->AddTag(RkCommon::GRID_POS_TAG_KEY, use.pos);
            LoadEquipment(use.grid, use.type, use.pos, use.flip);
        }
        // A vehicle not owned has untagged grids, which admit nothing.
        engine::Ref<VehicleIcon> self(this);
        // The grid keeps this callback, so it holds a Ref: once the picture is destroyed, the
        // answer is false.
        use.grid->isValidCouple = [self](const InventoryGridView& grid, const std::string& itemTag) {
            const VehicleIcon* icon = self.Get();
            return icon && icon->CheckValidDrag(grid, itemTag);
        };
    }
    // A time scale of 0 freezes the model of a vehicle that is not in use.
    if (engine::Rig* rig = model.Get()) rig->timeScale = data.isEquipped ? 1.f : 0.f;
    // Must follow the grid loop, which creates the tiles collected here.
    allItemList.clear();
    for (EquipmentViewItem* item : Owner().GetComponentsInChildren<EquipmentViewItem>(false))
        allItemList.emplace_back(item);
    if (engine::ParticleSystem* smoke = smokeFx.Get()) smoke->Owner().SetActive(data.isEquipped);
}

void VehicleIcon::LoadEquipment(InventoryGridView* grid, EQUIP_TYPE type, const std::string& gridPos, bool isFlipX) {
    if (!grid) return;
    // The list takes std::any records, so each item is wrapped; EquipmentViewItem is the tile that
    // receives it.
    std::vector<std::any> records;
    for (const EquipmentViewData& item : GamePlayUtil::GetListEquipmentViewDataOnVehicle(data.codeName, type, gridPos))
        records.emplace_back(item);
    grid->SetData(records, RowSource{{}, screens::PrefabPath(kTileTemplate)});
    // The template is shared, so each tile of this grid is mirrored rather than the template.
    for (engine::SceneObject* tile : grid->Tiles())
        if (auto* item = tile->GetComponent<EquipmentViewItem>()) item->SetFlipX(isFlipX);
}

// Compares the equipment type alone. Both weapon grids carry TAG_WEAPON, so a weapon passes on
// either; the position tag plays no part.
bool VehicleIcon::CheckValidDrag(const InventoryGridView& grid, const std::string& itemTag) const {
    return grid.GetTag(RkCommon::KEY_EQUIPMENT_TYPE) == itemTag;
}

void VehicleIcon::SetFocusMatchGrid(InventoryGridView* grid, const std::string& draggingTag) {
    if (!grid) return;
    const std::string tag = grid->GetTag(RkCommon::KEY_EQUIPMENT_TYPE);
    // The empty checks matter because two empty tags would compare equal and light up an untagged
    // grid. An empty draggingTag therefore turns the focus off on every grid.
    grid->SetFocusGrid(!draggingTag.empty() && !tag.empty() && tag == draggingTag);
}

void VehicleIcon::SetFocusMatchGrid(const std::string& draggingTag) {
    for (InventoryGridView* grid :
         {mainWeaponGrid.Get(), subWeaponGrid.Get(), frontBumperGrid.Get(), backBumperGrid.Get()})
        SetFocusMatchGrid(grid, draggingTag);
}

void VehicleIcon::SetShowSlotGrid(bool isShow, float forceAlpha) {
    for (InventoryGridView* grid :
         {mainWeaponGrid.Get(), subWeaponGrid.Get(), frontBumperGrid.Get(), backBumperGrid.Get()})
        if (grid) grid->SetShowGrid(isShow, forceAlpha);
}

void VehicleIcon::PlayUpgradeFx(const std::string& equipName) {
    // Stops at the first item with this code name, so at most one pulses. Refs to items destroyed
    // since the last SetData come back null and are passed over.
    for (const auto& ref : allItemList)
        if (EquipmentViewItem* item = ref.Get(); item && item->Data().codeName == equipName) {
            item->PlayUpgradeFx();
            return;
        }
}

void VehicleIcon::PlayUpgradeFx() {
    if (engine::Rig* rig = model.Get()) Pulse(rig->Owner(), kPulseScale, kPulseTime);
}
