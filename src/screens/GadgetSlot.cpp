/*
 * Shows one gadget slot and sells a locked one. Init tags the grid as taking gadgets, and SetData
 * then switches between grid and padlock and puts the gadget's tile into the grid a frame later.
 * Buying goes through the gem popup and GamePlayUtil, and the slot doesn't change its own look
 * afterwards: that takes a new SetData.
 */
#include "screens/GadgetSlot.h"

#include "data/Localization.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/GemConfirmPopup.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"
#include "screens/ViewLookup.h"

void GadgetSlot::Init() {
    SimpleListItem::Init();
    if (engine::Button* b = unlockBt.Get()) b->onClick.Add(*this, [this] { OnUnlockBtClick(); });
    if (InventoryGridView* g = grid.Get()) {
        g->AddTag(RkCommon::KEY_EQUIPMENT_TYPE, RkCommon::TAG_GADGET);
        // A grid accepts an item only when the item's tag equals the grid's own equipment type.
        g->isValidCouple = [](const InventoryGridView& target, const std::string& itemTag) {
            return target.GetTag(RkCommon::KEY_EQUIPMENT_TYPE) == itemTag;
        };
    }
}

void GadgetSlot::SetData(const std::any& element) {
    const auto* given = std::any_cast<GadgetSlotData>(&element);
    if (!given) return;
    data = *given;
    InventoryGridView* g = grid.Get();
    if (g) {
        g->AddTag(RkCommon::TAG_INDEX, std::to_string(data.slot));  // a slot row keeps its first number
        g->Owner().SetActive(!data.isLocked);
        g->Reset();
    }
    // Outside the garage a locked slot shows neither grid nor padlock.
    if (LockIcon* lock = lockIcon.Get()) lock->Owner().SetActive(data.isLocked && isInGara);
    if (engine::Button* b = unlockBt.Get()) b->Owner().SetActive(data.isLocked && isInGara);
    if (!g || !data.gadgetItemViewData) return;
    // At the end of the frame, once the old tiles are gone.
    engine::Ref<InventoryGridView> target(g);
    // Copied, because the slot may be given other data before the delayed fill runs; the grid is
    // held by reference and checked again for the same reason.
    const EquipmentViewData gadget = *data.gadgetItemViewData;
    auto fill = [target, gadget] {
        InventoryGridView* view = target.Get();
        if (!view) return;
        view->SetData({std::any(gadget)}, RowSource{{}, screens::PrefabPath(kTileTemplate)});
    };
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->CallOnNextFrame(fill);
    else
        fill();
}

void GadgetSlot::OnUnlockBtClick() {
    if (!isInGara) return;
    auto popup = GemConfirmPopup::Instance();
    if (!singleton::Exists(popup)) return;
    const int price = GamePlayUtil::GetUnlockGadgetSlotGemPrice();
    const int slot = data.slot;
    // The callbacks hold the price and slot number, not the slot object, so the charge equals the
    // price shown and the purchase doesn't depend on this row still existing or keeping its data.
    popup->Show(Localization::GetString("BUY_GADGET_SLOT_TIT"), Localization::GetString("BUY_GADGET_SLOT_DES"), price,
                [price, slot] {
                    GamePlayUtil::SpendResource(RESOURCE_TYPE::GEM, price,
                                                [slot] { GamePlayUtil::UnlockGadgetSlot(slot); });
                });
}

void GadgetSlot::SetFocusGrid(const std::string& tag) {
    // Passes false on a mismatch, so calling this on each slot also clears an earlier focus.
    if (InventoryGridView* g = grid.Get()) g->SetFocusGrid(g->GetTag(RkCommon::KEY_EQUIPMENT_TYPE) == tag);
}
