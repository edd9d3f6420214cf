// Owned items, their placement on a vehicle's grids, the order new items drop in, and the tiles
// the garage and the battle read. Only UnlockGadgetSlot saves; every other change waits for the
// caller's save. A saved code the configuration lacks is kept, just not shown.
#include <algorithm>

#include "data/ConfigHelper.h"
#include "foundation/SafeMath.h"
#include "rules/GamePlayUtil.h"

namespace {

AssetData& Assets() { return GamePlayUtil::userData().assetData; }

// Weapons before bumpers before gadgets, then the highest row first.
void SortPlacements(std::vector<UsingEquipmentData>& list) {
    // The sort is stable, so two items of one kind on the same row keep their list order, and the
    // one pushed last stays last.
    std::stable_sort(list.begin(), list.end(), [](const UsingEquipmentData& a, const UsingEquipmentData& b) {
        const auto ka = ConfigHelper::GetEquipmentType(a.weaponName);
        const auto kb = ConfigHelper::GetEquipmentType(b.weaponName);
        // Kinds compare by their enumerator values, so the declared order of EQUIP_TYPE decides
        // which kind leads the list. Row is looked at only within one kind.
        if (ka != kb) return ka < kb;
        return a.pos.y > b.pos.y;
    });
}

// Gadgets are held by code in the shared slot row and not on a vehicle, so this takes no vehicle.
bool InGadgetSlot(const std::string& code) {
    const auto& slots = Assets().gadgetSlots;
    return std::find(slots.begin(), slots.end(), code) != slots.end();
}

}  // namespace

bool GamePlayUtil::IsOwnEquipment(const std::string& codeName) { return Assets().equipmentList.contains(codeName); }
EquipmentData* GamePlayUtil::GetEquipmentData(const std::string& codeName) {
    return Assets().equipmentList.get(codeName);
}

// Ownership is one entry per code with a count. A code not yet owned gets its first entry here,
// which also takes it out of the running for the next drop.
void GamePlayUtil::AddEquipment(const std::string& codeName) {
    if (EquipmentData* owned = GetEquipmentData(codeName)) {
        // The count stops at INT32_MAX, because adding 1 there would overflow a signed integer.
        owned->quantity = owned->quantity == INT32_MAX ? INT32_MAX : owned->quantity + 1;
        return;
    }
    EquipmentData fresh;
    fresh.quantity = 1;
    Assets().equipmentList.set(codeName, fresh);
}

// Counts different codes, not copies: one item with a quantity of 5 keeps the garage closed, and a
// second code opens it.
bool GamePlayUtil::IsUnlockGarage() { return Assets().equipmentList.size() > 1; }

// The kind is tested before the weapon table is read, and a saved code without a configuration row
// is passed over, so it never counts as a match.
bool GamePlayUtil::IsHaveWeapon(WEAPON_TYPE type) {
    for (const auto& entry : Assets().equipmentList) {
        if (ConfigHelper::GetEquipmentType(entry.first) != EQUIP_TYPE::WEAPON) continue;
        const WeaponConfig* cfg = ConfigHelper::GetWeaponConfig(entry.first);
        if (cfg && cfg->type == type) return true;
    }
    return false;
}

bool GamePlayUtil::IsHaveGadget(GADGET_TYPE type) {
    for (const auto& entry : Assets().equipmentList) {
        if (ConfigHelper::GetEquipmentType(entry.first) != EQUIP_TYPE::GADGET) continue;
        const GadgetConfig* cfg = ConfigHelper::GetGadgetConfig(entry.first);
        if (cfg && cfg->type == type) return true;
    }
    return false;
}

// Goes through AddEquipment, so an item already owned gains a copy: two runs on an empty inventory
// leave every item at quantity 2.
void GamePlayUtil::CheatAllEquipment() {
    const GamePlayConfig& cfg = ConfigHelper::Config().gamePlayCfg;
    for (const auto& entry : cfg.weaponCfg) AddEquipment(entry.first);
    for (const auto& entry : cfg.bumperCfg) AddEquipment(entry.first);
    for (const auto& entry : cfg.gadgetCfg) AddEquipment(entry.first);
}

// Places an item, or moves it when it is already on this vehicle. It does not test whether the
// cell is free or inside the grid, nor whether another vehicle carries the item.
bool GamePlayUtil::EquipEquipment(const std::string& codeName, const std::string& vehicleCode, const std::string& grid,
                                  IntPos pos) {
    VehicleData* vehicle = GetVehicleData(vehicleCode);
    if (!vehicle || !IsOwnEquipment(codeName)) return false;
    auto& list = vehicle->usingEquipment;
    auto old = std::find_if(list.begin(), list.end(), [&](const auto& u) { return u.weaponName == codeName; });
    // The earlier placement goes before the new one is added, so a code stands once on a vehicle
    // even when several copies are owned.
    if (old != list.end()) list.erase(old);
    list.push_back(UsingEquipmentData{codeName, grid, pos});
    // Every placement passes through this sort, so readers of the list can rely on its order
    // without sorting again.
    SortPlacements(list);
    return true;
}

// True means the item is not on the vehicle afterwards, even if it was not there before. False
// means an unknown vehicle or an item not owned.
bool GamePlayUtil::UnEquipEquipment(const std::string& codeName, const std::string& vehicleCode) {
    VehicleData* vehicle = GetVehicleData(vehicleCode);
    if (!vehicle || !IsOwnEquipment(codeName)) return false;
    auto& list = vehicle->usingEquipment;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& u) { return u.weaponName == codeName; }),
               list.end());
    return true;
}

// The configured list is the drop order, and the first code not owned wins. An empty string means
// everything on the list is owned.
std::string GamePlayUtil::GetNextDropEquipment() {
    for (const std::string& code : ConfigHelper::Config().gamePlayCfg.listDropEquipment)
        if (!IsOwnEquipment(code)) return code;
    return "";
}

// Finds the next missing item of one kind and the stage it would drop at. With lastStage 4 and two
// missing gadgets ahead of the first missing weapon, asking for a weapon gives stage 6. When no
// item of the kind is missing, the result is empty and stage holds no drop stage, so test the
// string first.
std::string GamePlayUtil::GetNextDropEquipment(EQUIP_TYPE type, int& stage) {
    // One new item drops a stage, so every missing item of another kind ahead of it costs a stage.
    stage = userData().progressData.lastStage;
    for (const std::string& code : ConfigHelper::Config().gamePlayCfg.listDropEquipment) {
        // Owned items are skipped before the count, since they take up no drop.
        if (IsOwnEquipment(code)) continue;
        if (ConfigHelper::GetEquipmentType(code) == type) return code;
        stage = stage == INT32_MAX ? stage : stage + 1;
    }
    return "";
}

std::optional<EquipmentViewData> GamePlayUtil::GetEquipmentViewData(const std::string& codeName,
                                                                    const std::string& vehicleCode) {
    const EquipmentConfig* cfg = ConfigHelper::GetEquipmentCfg(codeName);
    // A code without configuration gives no tile, which is how the lists below leave it out.
    if (!cfg) return std::nullopt;
    EquipmentViewData view;
    view.codeName = codeName;
    view.type = ConfigHelper::GetEquipmentType(codeName);
    // Bumpers all take the one fixed footprint, whatever their configuration row says.
    view.size = view.type == EQUIP_TYPE::BUMPER ? BUMPER_SIZE : cfg->size;
    if (view.type == EQUIP_TYPE::WEAPON) view.weaponType = ConfigHelper::GetWeaponConfig(codeName)->type;
    view.isLock = !IsOwnEquipment(codeName);
    // A gadget's state comes from the slot row, so vehicleCode plays no part for it. For other
    // kinds an unknown vehicle leaves both flags false.
    if (view.type == EQUIP_TYPE::GADGET) {
        view.isEquiped = InGadgetSlot(codeName);
        view.isCanEquiped = !view.isEquiped && !view.isLock;
    } else if (const VehicleData* vehicle = GetVehicleData(vehicleCode)) {
        const auto& list = vehicle->usingEquipment;
        view.isEquiped = std::any_of(list.begin(), list.end(), [&](const auto& u) { return u.weaponName == codeName; });
        view.isCanEquiped = !view.isEquiped && !view.isLock;
    }
    return view;
}

std::vector<EquipmentViewData> GamePlayUtil::GetListEquipmentViewData(EQUIP_TYPE type, const std::string& vehicleCode,
                                                                      bool onlyEquiped) {
    std::vector<EquipmentViewData> list;
    for (const auto& entry : Assets().equipmentList) {
        if (ConfigHelper::GetEquipmentType(entry.first) != type) continue;
        std::optional<EquipmentViewData> view = GetEquipmentViewData(entry.first, vehicleCode);
        // With onlyEquiped set, owned items that are not placed are dropped here. The drop tile
        // added further down is not subject to this filter.
        if (!view || (onlyEquiped && !view->isEquiped)) continue;
        list.push_back(*view);
    }
    // The next item of this kind goes last as a locked tile, since it is not owned, and carries
    // the stage it drops at.
    int stage = 0;
    const std::string next = GetNextDropEquipment(type, stage);
    if (!next.empty()) {
        if (std::optional<EquipmentViewData> view = GetEquipmentViewData(next, vehicleCode)) {
            view->dropStage = stage;
            list.push_back(*view);
        }
    }
    return list;
}

std::vector<EquipmentViewData> GamePlayUtil::GetListEquipmentViewDataOnVehicle(const std::string& vehicleCode,
                                                                               EQUIP_TYPE type,
                                                                               const std::string& grid) {
    std::vector<EquipmentViewData> list;
    const VehicleData* vehicle = GetVehicleData(vehicleCode);
    if (!vehicle) return list;
    for (const UsingEquipmentData& placed : vehicle->usingEquipment) {
        // Placements on other grids or of another kind are skipped, and those left keep the saved,
        // sorted order.
        if (placed.equipGrid != grid || ConfigHelper::GetEquipmentType(placed.weaponName) != type) continue;
        const EquipmentConfig* cfg = ConfigHelper::GetEquipmentCfg(placed.weaponName);
        if (!cfg || !IsOwnEquipment(placed.weaponName)) continue;
        EquipmentViewData view;
        view.codeName = placed.weaponName;
        view.type = type;
        view.pos = placed.pos;
        view.isEquiped = true;
        view.isCanEquiped = true;
        // Here a configured size of 0 by 0 stands for the bumper footprint, so a tile always gets
        // a size to draw.
        view.size = cfg->size == IntPos{0, 0} ? BUMPER_SIZE : cfg->size;
        list.push_back(std::move(view));
    }
    return list;
}
