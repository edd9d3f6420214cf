// The row of gadget slots shared by every vehicle: "" a free slot, "lock" a locked one, else the
// code of the gadget in it.
#include <algorithm>

#include "data/ConfigHelper.h"
#include "rules/GamePlayUtil.h"
#include "rules/RkCommon.h"

namespace {
std::vector<std::string>& Slots() { return GamePlayUtil::userData().assetData.gadgetSlots; }
// The sign is tested first, because a negative slot cast to an unsigned size would become a huge
// index.
bool Inside(int slot) { return slot >= 0 && static_cast<std::size_t>(slot) < Slots().size(); }
}  // namespace

// Brings a short or empty row up to full length with locked slots. Slots already saved keep their
// contents, and a row of full length is left alone, so calling it again changes nothing.
void GamePlayUtil::CheckInitGara() {
    auto& slots = Slots();
    const auto full = static_cast<std::size_t>(RkCommon::GADGET_SLOT);
    if (slots.size() >= full) return;
    slots.resize(full, RkCommon::GADGET_LOCK_CODE);
    // The first slot is always open; a gadget already in it stays there.
    if (slots[0] == RkCommon::GADGET_LOCK_CODE) slots[0] = "";
}

bool GamePlayUtil::EquipGadget(const std::string& codeName, int slot) {
    if (!IsOwnEquipment(codeName) || !Inside(slot)) return false;
    auto& slots = Slots();
    // Only a free slot accepts a gadget. This test comes before the old slot is cleared, so a
    // refused move leaves the gadget where it was.
    if (!slots[static_cast<std::size_t>(slot)].empty()) return false;
    auto old = std::find(slots.begin(), slots.end(), codeName);
    // A gadget sits in one slot at a time: moving it from slot 0 to slot 2 frees slot 0.
    if (old != slots.end()) old->clear();
    slots[static_cast<std::size_t>(slot)] = codeName;
    return true;
}

// Unlike UnEquipEquipment, this returns false when the gadget was not in place.
bool GamePlayUtil::UnEquipGadget(const std::string& codeName) {
    if (!IsOwnEquipment(codeName)) return false;
    auto& slots = Slots();
    auto old = std::find(slots.begin(), slots.end(), codeName);
    if (old == slots.end()) return false;
    old->clear();
    return true;
}

int GamePlayUtil::GetAvailableGadgetSlot() {
    const auto& slots = Slots();
    auto free = std::find(slots.begin(), slots.end(), std::string());
    // Locked slots hold a code, so they do not match the empty string. -1 means no slot is free.
    return free == slots.end() ? -1 : static_cast<int>(free - slots.begin());
}

// Takes no payment and does not ask whether the slot was locked; whatever it held is replaced by
// the free mark.
void GamePlayUtil::UnlockGadgetSlot(int slot) {
    if (!Inside(slot)) return;
    Slots()[static_cast<std::size_t>(slot)] = "";
    SaveLocalWithNotice();
}

int GamePlayUtil::GetUnlockGadgetSlotGemPrice() {
    const auto& slots = Slots();
    const auto open =
        std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return s != RkCommon::GADGET_LOCK_CODE; });
    // The list read clamps, so a short price list or an all-locked row cannot read past the end.
    return ConfigHelper::GetValueInCfgList(ConfigHelper::Config().gamePlayCfg.unlockGadgetPrices,
                                           static_cast<int>(open) - 1);
}

std::optional<EquipmentViewData> GamePlayUtil::GetEquipedGadgetViewData(int slot) {
    // A locked slot is not empty and would pass this test, so the caller rules it out first, as
    // GetGadgetInGaraDemoView does.
    if (!Inside(slot) || Slots()[static_cast<std::size_t>(slot)].empty()) return std::nullopt;
    EquipmentViewData view;
    view.codeName = Slots()[static_cast<std::size_t>(slot)];
    view.type = EQUIP_TYPE::GADGET;
    view.isEquiped = true;
    view.isCanEquiped = true;
    view.size = IntPos{1, 1};
    return view;
}

std::vector<GadgetSlotData> GamePlayUtil::GetGadgetInGaraDemoView() {
    std::vector<GadgetSlotData> list;
    for (std::size_t i = 0; i < Slots().size(); ++i) {
        GadgetSlotData data;
        data.slot = static_cast<int>(i);
        data.isLocked = Slots()[i] == RkCommon::GADGET_LOCK_CODE;
        data.isEmpty = Slots()[i].empty();
        if (!data.isLocked && !data.isEmpty) data.gadgetItemViewData = GetEquipedGadgetViewData(data.slot);
        list.push_back(std::move(data));
    }
    return list;
}
