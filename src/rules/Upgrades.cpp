// Upgrades raise one level by one and tell the battle's observers; the row builders feed the
// upgrade screen, the battle screen and the equipment popup.
#include <algorithm>

#include "data/ConfigHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/SafeMath.h"
#include "rules/AttributeLevels.h"
#include "rules/GamePlayUtil.h"

namespace {

// Observers are scene things; only their ids are kept, so one that has gone is simply skipped.
std::vector<engine::ObjectId>& Observers() {
    // Built on the first call and kept until the program ends, so it is ready whenever the first
    // observer registers.
    static std::vector<engine::ObjectId> ids;
    return ids;
}

// Looks each id up again at the moment of telling. An id whose object is gone, or is no
// AllyAttChangeObserver, yields null and is passed over.
void TellObservers(MAP_TYPE mapType, const std::string& codeName) {
    // An observer may add or remove observers from inside OnAllyAttChange; walking the live vector
    // would then leave the loop with invalid iterators. One removed during the round is still told
    // if its object exists.
    const std::vector<engine::ObjectId> ids = Observers();  // a copy: telling must not see edits
    for (engine::ObjectId id : ids)
        if (auto* observer = dynamic_cast<AllyAttChangeObserver*>(engine::Object::Find(id)))
            observer->OnAllyAttChange(mapType, codeName);
}

// Goes through SaturatedSum because a plain level + 1 at the largest int is a signed overflow,
// which is undefined.
int Next(int level) { return attlevels::SaturatedSum(level, 1); }

// NONE pays gold and MAIN pays coins; for other map types the price is 0. Callers work out only
// the amount that applies and pass 0 for the other.
int64_t PriceFor(MAP_TYPE mapType, int64_t gold, int64_t coin) {
    if (mapType == MAP_TYPE::NONE) return gold;
    if (mapType == MAP_TYPE::MAIN) return coin;
    return 0;
}

// A missing record (an item the battle does not hold, a vehicle not owned) raises nothing.
bool Upgrade(MAP_TYPE mapType, AttLevels* battle, AttLevels* permanent, ATTRIBUTE att) {
    // MAIN touches only the battle's record and NONE only the permanent one. The result says
    // whether the map type is one that has upgrades, not whether a record was there to raise.
    if (mapType == MAP_TYPE::MAIN) {
        if (battle) attlevels::Raise(*battle, att);
        return true;
    }
    if (mapType == MAP_TYPE::NONE) {
        if (permanent) attlevels::Raise(*permanent, att);
        // The statistic counts upgrades made outside battle; those made at MAIN have returned
        // before this.
        int64_t& times = GamePlayUtil::userData().gameStatistic.upgradeTimes;
        times = SafeMath::Add(times, 1);
        return true;
    }
    return false;
}

// Builds one row for each attribute of the item that can be upgraded, ordered by the attribute's
// enum value. An unknown code gives no rows.
std::vector<EquipmentAttButtonData> ItemRows(MAP_TYPE mapType, const std::string& code) {
    std::vector<EquipmentAttButtonData> rows;
    const EquipmentConfig* cfg = ConfigHelper::GetEquipmentCfg(code);
    if (!cfg) return rows;
    for (const auto& [att, attCfg] : cfg->attCfg) {
        if (attCfg.IsConstant()) continue;
        std::optional<EquipmentAttButtonData> row = GamePlayUtil::GetEquipmentAttBtData(mapType, code, att);
        if (!row) continue;
        // Only the first row built carries the item's code. The others get an empty string, which
        // EquipmentAttButton reads as "no group frame here".
        row->groupCodeName = rows.empty() ? code : std::string();
        rows.push_back(*row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.att < b.att; });
    return rows;
}

// Each item's rows start on a new line of two: a spacer goes first after an odd count.
void AppendItemRows(EquipmentAttRows& list, MAP_TYPE mapType, const std::string& code) {
    // Checked before the spacer, so a code without configuration adds nothing at all, not even an
    // empty entry.
    if (!ConfigHelper::GetEquipmentCfg(code)) return;
    // The list is shown two to a line. After an item with 3 rows the spacer takes index 3, and the
    // next item starts at index 4, on the left of a new line.
    if (list.size() % 2 == 1) list.emplace_back(std::nullopt);
    for (auto& row : ItemRows(mapType, code)) list.emplace_back(std::move(row));
}

}  // namespace

// Finds both records the item may have and lets Upgrade choose by map type. Either can be missing,
// for instance an owned item that is not part of the battle.
bool GamePlayUtil::UpgradeEquipmentAtt(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att) {
    EquipmentData* battle = mainGame().GetEquipmentData(codeName);
    EquipmentData* owned = userData().assetData.equipmentList.get(codeName);
    const bool done = Upgrade(mapType, battle ? &battle->attLevel : nullptr, owned ? &owned->attLevel : nullptr, att);
    // Comes after the raise, so an observer that reads its attributes again sees the new level. It
    // also runs when nothing was raised.
    TellObservers(mapType, codeName);
    return done;
}

bool GamePlayUtil::UpgradeVehicleAtt(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att) {
    VehicleData* owned = userData().assetData.vehicleList.get(codeName);
    // The battle holds a single vehicle, so its record is always there and codeName selects only
    // the owned one.
    const bool done = Upgrade(mapType, &mainGame().vehicleData.attLevel, owned ? &owned->attLevel : nullptr, att);
    TellObservers(mapType, codeName);
    return done;
}

bool GamePlayUtil::UpgradeCommonAtt(MAP_TYPE mapType, ATTRIBUTE att) {
    const bool done = Upgrade(mapType, &mainGame().commonAttLevel, &userData().progressData.commonAttLevel, att);
    // Common attributes belong to no item, so observers get an empty code name; one that filters
    // by its own code must expect that.
    TellObservers(mapType, "");
    return done;
}

void GamePlayUtil::AddAlliesAttChangeObserver(AllyAttChangeObserver* observer) {
    // The observer interface carries no id, so the cast crosses over to the Object that the same
    // instance also derives from. A null pointer takes the error path too.
    auto* object = dynamic_cast<engine::Object*>(observer);
    if (!object) {
        engine::Log::Error("AddAlliesAttChangeObserver: observer is not a scene object");
        return;
    }
    auto& ids = Observers();
    // Registering twice keeps one entry; otherwise the observer would be told twice for each
    // upgrade.
    if (std::find(ids.begin(), ids.end(), object->Id()) == ids.end()) ids.push_back(object->Id());
}

void GamePlayUtil::RemoveAlliesAttChangeObserver(AllyAttChangeObserver* observer) {
    auto* object = dynamic_cast<engine::Object*>(observer);
    // Silent, unlike adding: something that is no scene object can never have entered the list. An
    // id that is not listed changes nothing either.
    if (!object) return;
    auto& ids = Observers();
    ids.erase(std::remove(ids.begin(), ids.end(), object->Id()), ids.end());
}

int GamePlayUtil::AlliesAttChangeObserverCount() {
    auto& ids = Observers();
    // Gone observers leave the list the next time anyone asks.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](engine::ObjectId id) { return !engine::Object::Find(id); }),
              ids.end());
    return static_cast<int>(ids.size());
}

std::optional<EquipmentAttButtonData> GamePlayUtil::GetEquipmentAttBtData(MAP_TYPE mapType, const std::string& codeName,
                                                                          ATTRIBUTE att) {
    if (!ConfigHelper::GetEquipmentCfg(codeName)) return std::nullopt;
    // Both values of the row start from this one level, which ForMap settles from the permanent
    // and the battle level for the map type.
    const int level =
        attlevels::ForMap(mapType, attlevels::ItemPermanent(codeName, att), attlevels::ItemBattle(codeName, att));
    EquipmentAttButtonData row;
    row.mapType = mapType;
    row.att = att;
    row.equipmentCodeName = codeName;
    row.curValue = GetEquipmentAttFinalValue(codeName, att, level, row.isMax);  // at its maximum now
    // The call needs somewhere to put the next level's mark, but the row does not use it; isMax
    // was filled by the call for the current level.
    bool nextMax = false;
    row.nextValue = GetEquipmentAttFinalValue(codeName, att, Next(level), nextMax);
    // The upgrade price is looked up only for the currency this map type pays in, so an
    // upgrade-screen row never asks for a coin price.
    row.upgradePrice = PriceFor(mapType, mapType == MAP_TYPE::NONE ? GetEquipmentAttFinalUpgradeGold(codeName, att) : 0,
                                mapType == MAP_TYPE::MAIN ? GetEquipmentAttFinalUpgradeCoin(codeName, att) : 0);
    if (mapType == MAP_TYPE::MAIN && ConfigHelper::GetEquipmentType(codeName) == EQUIP_TYPE::BUMPER) {
        // aliveBumpers is the battle's own list, hence the check for MAIN. A bumper missing from
        // it gets isDeaded, which turns on the row's disabling overlay.
        const auto& alive = mainGame().aliveBumpers;
        row.isDeaded = std::find(alive.begin(), alive.end(), codeName) == alive.end();
    }
    return row;
}

EquipmentAttRows GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE mapType, const std::string& vehicleCode) {
    EquipmentAttRows list;
    // An unowned vehicle has no equipment placed on it, so the list is simply empty.
    const VehicleData* vehicle = userData().assetData.vehicleList.get(vehicleCode);
    if (!vehicle) return list;
    for (const UsingEquipmentData& placed : vehicle->usingEquipment) AppendItemRows(list, mapType, placed.weaponName);
    return list;
}

EquipmentAttRows GamePlayUtil::GetGadgetAttBtDatas(MAP_TYPE mapType) {
    EquipmentAttRows list;
    for (const std::string& slot : userData().assetData.gadgetSlots)
        if (!slot.empty()) AppendItemRows(list, mapType, slot);  // "lock" has no configuration
    return list;
}

// Always reads permanent levels and gold prices, and leaves mapType at its default. The rows come
// as a plain list, without spacers or group codes.
std::vector<EquipmentAttButtonData> GamePlayUtil::GetSimpleEquipmentAttData(const std::string& codeName) {
    std::vector<EquipmentAttButtonData> rows;
    const EquipmentConfig* cfg = ConfigHelper::GetEquipmentCfg(codeName);
    if (!cfg) return rows;
    for (const auto& [att, attCfg] : cfg->attCfg) {
        if (attCfg.IsConstant()) continue;
        const int level = attlevels::ItemPermanent(codeName, att);
        EquipmentAttButtonData row;
        row.att = att;
        row.equipmentCodeName = codeName;
        bool curMax = false;
        row.curValue = GetEquipmentAttFinalValue(codeName, att, level, curMax);
        row.nextValue = GetEquipmentAttFinalValue(codeName, att, Next(level), row.isMax);  // one level early
        row.upgradePrice = GetEquipmentAttFinalUpgradeGold(codeName, att);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.att < b.att; });
    return rows;
}

std::vector<VehicleAttButtonData> GamePlayUtil::GetVehicleAttBtDataList(MAP_TYPE mapType,
                                                                        const std::string& vehicleCode, ATT_GROUP) {
    std::vector<VehicleAttButtonData> rows;
    const VehicleConfig* cfg = ConfigHelper::GetVehicleConfig(vehicleCode);
    // Needs both the configuration, which names the attributes, and ownership, which gives the
    // levels.
    if (!cfg || !userData().assetData.vehicleList.contains(vehicleCode)) return rows;
    // Rows keep the configuration's order and constant attributes are not left out; the group
    // argument is not used.
    for (const auto& entry : cfg->attCfg) {
        const ATTRIBUTE att = entry.first;
        const int level =
            attlevels::ForMap(mapType, attlevels::VehiclePermanent(vehicleCode, att), attlevels::VehicleBattle(att));
        VehicleAttButtonData row;
        row.mapType = mapType;
        row.att = att;
        row.vehicleName = vehicleCode;
        bool curMax = false;
        row.curValue = GetVehicleAttFinalValue(vehicleCode, att, level, curMax);
        row.nextValue = GetVehicleAttFinalValue(vehicleCode, att, Next(level), row.isMax);  // one level early
        row.upgradePrice =
            PriceFor(mapType, mapType == MAP_TYPE::NONE ? GetVehicleAttFinalUpgradeGold(vehicleCode, att) : 0,
                     mapType == MAP_TYPE::MAIN ? GetVehicleAttFinalUpgradeCoin(vehicleCode, att) : 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CommonAttButtonData> GamePlayUtil::GetCommonAttBtDataList(MAP_TYPE mapType, ATT_GROUP group) {
    std::vector<CommonAttButtonData> rows;
    // The group only filters. The order of the rows follows commonAttCfg, not the order of this
    // list.
    const std::vector<ATTRIBUTE> wanted = GetAllAttByGroup(group);
    for (const auto& entry : ConfigHelper::Config().gamePlayCfg.commonAttCfg) {
        const ATTRIBUTE att = entry.first;
        if (std::find(wanted.begin(), wanted.end(), att) == wanted.end()) continue;
        const int level = attlevels::ForMap(mapType, attlevels::CommonPermanent(att), attlevels::CommonBattle(att));
        CommonAttButtonData row;
        row.mapType = mapType;
        row.att = att;
        bool curMax = false;
        row.curValue = GetCommonAttFinalValue(att, level, curMax);
        row.nextValue = GetCommonAttFinalValue(att, Next(level), row.isMax);
        row.upgradePrice = PriceFor(mapType, mapType == MAP_TYPE::NONE ? GetCommonAttFinalUpgradeGold(att) : 0,
                                    mapType == MAP_TYPE::MAIN ? GetCommonAttFinalUpgradeCoin(att) : 0);
        rows.push_back(std::move(row));
    }
    return rows;
}

int GamePlayUtil::GetEquipmentAttCount(const std::string& codeName) {
    const EquipmentConfig* cfg = ConfigHelper::GetEquipmentCfg(codeName);
    return cfg ? cfg->GetNoneConstantAttCount() : 0;
}

int64_t GamePlayUtil::GetMaxUpgradeEquipmentPrice() {
    // With nothing to upgrade the daily gift's gold base is 0, not the bottom of the range.
    int64_t best = 0;
    bool any = false;
    // Asking with NONE makes each price a gold price, taken at the permanent level of the
    // equipment on the current vehicle.
    for (const auto& row : GetEquipmentAttBtDatas(MAP_TYPE::NONE, userData().progressData.curVehicle)) {
        // Empty entries are the spacers between items and carry no price.
        if (!row) continue;
        // The first price replaces the starting 0 whatever it is; from then on the larger one
        // wins. Prices of 50, 120 and 80 give 120.
        best = any ? std::max(best, row->upgradePrice) : row->upgradePrice;
        any = true;
    }
    return best;
}
