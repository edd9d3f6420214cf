// Attribute values: the curve at a level, the equipped cards' buffs on top, and how a value shows.
#include <algorithm>
#include <cmath>

#include "data/ConfigHelper.h"
#include "foundation/FormatUtil.h"
#include "rules/AttributeLevels.h"
#include "rules/GamePlayUtil.h"

using enum ATTRIBUTE;

const std::vector<ATTRIBUTE> GamePlayUtil::ListAttAtkGroup{ATK,
                                                           AS,
                                                           VIEW_RANGE,
                                                           CRIT,
                                                           CRIT_CHANGE,
                                                           DOUBLE_SHOT,
                                                           DOUBLE_SHOT_CHANCE,
                                                           MULTI_SHOT,
                                                           MULTI_SHOT_CHANCE,
                                                           MULTI_SHOT_TARGET};
const std::vector<ATTRIBUTE> GamePlayUtil::listAttVehicleGroup{HP,    REGEN,           SHILED, HEAL_PER_KILL,
                                                               DODGE, DAMAGE_RESISTANT};
const std::vector<ATTRIBUTE> GamePlayUtil::listAttResourceGroup{START_COIN, COIN_100_KILL, COIN_LEVEL, GOLD_LEVEL,
                                                                GOLD_BOSS};
// Empty, so the allies group is a valid group that yields no attributes.
const std::vector<ATTRIBUTE> GamePlayUtil::listAttAllies{};
// Values of these attributes are held as fractions: GetAttDisplayValue multiplies them by 100 and
// adds the sign, so 0.25 is shown as 25 percent. An attribute left out of the list shows its raw
// number.
const std::vector<ATTRIBUTE> GamePlayUtil::percentAtt{CRIT,       CRIT_CHANGE,       DOUBLE_SHOT,   DOUBLE_SHOT_CHANCE,
                                                      MULTI_SHOT, MULTI_SHOT_CHANCE, SLOW_CHANCE,   SLOW,
                                                      DODGE,      DAMAGE_RESISTANT,  DAMAGE_RETURN, HEAL_PER_KILL};

namespace {

// The smallest whole number not below the value, through a 32-bit integer as the stored form
// has it; a value beyond that range stops at its end instead of being undefined.
float CeilAsInt(float value) {
    // NaN fails both limit checks below and would reach the integer cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    // The work is done in double because float cannot hold 2147483647 exactly, so the limit checks
    // would be off. 10.2 gives 11 and -1.5 gives -1.
    const double up = std::ceil(static_cast<double>(value));
    if (up >= 2147483647.0) return static_cast<float>(INT32_MAX);
    if (up <= -2147483648.0) return static_cast<float>(INT32_MIN);
    return static_cast<float>(static_cast<int32_t>(up));
}

// The flag is cleared before the null check, so an owner without a curve for the attribute reports
// 0 and not at maximum.
float AtLevel(const AttributeLevelConfig* cfg, int level, bool& isMax) {
    isMax = false;
    return cfg ? ConfigHelper::GetAttValue(*cfg, level, isMax) : 0.f;
}

}  // namespace

// The level depends on the map: with a permanent level of 3 and a battle level of 2, MAIN reads
// the curve at 5 and other maps read it at 3. The overload below does the rest.
float GamePlayUtil::GetEquipmentAttFinalValue(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att) {
    const int level =
        attlevels::ForMap(mapType, attlevels::ItemPermanent(codeName, att), attlevels::ItemBattle(codeName, att));
    bool isMax = false;
    return GetEquipmentAttFinalValue(codeName, att, level, isMax);
}

// Works for whatever level the caller passes, stored or not, so the value after an upgrade can be
// asked for without changing the record. isMax is an output and is overwritten on every path.
float GamePlayUtil::GetEquipmentAttFinalValue(const std::string& codeName, ATTRIBUTE att, int level, bool& isMax) {
    const AttributeLevelConfig* cfg = ConfigHelper::GetEquipmentAttCfg(codeName, att);
    isMax = false;
    if (!cfg) return 0;  // an attribute the item lacks takes no buff either
    const float value = GetCardBuff(codeName, att, AtLevel(cfg, level, isMax));
    // Rounding comes after the buffs, so HP is whole however the cards scale it: 100 raised by a
    // 0.125 percent-card is 112.5 and becomes 113.
    return att == HP ? CeilAsInt(value) : value;
}

float GamePlayUtil::GetVehicleAttFinalValue(MAP_TYPE mapType, const std::string& codeName, ATTRIBUTE att) {
    const int level =
        attlevels::ForMap(mapType, attlevels::VehiclePermanent(codeName, att), attlevels::VehicleBattle(att));
    bool isMax = false;
    return GetVehicleAttFinalValue(codeName, att, level, isMax);
}

float GamePlayUtil::GetVehicleAttFinalValue(const std::string& codeName, ATTRIBUTE att, int level, bool& isMax) {
    // Unlike an item, a vehicle lacking the attribute still takes the cards' buffs on a 0.
    const float value =
        GetCardBuff(codeName, att, AtLevel(ConfigHelper::GetVehicleAttCfg(codeName, att), level, isMax));
    return att == HP ? CeilAsInt(value) : value;
}

float GamePlayUtil::GetCommonAttFinalValue(MAP_TYPE mapType, ATTRIBUTE att) {
    const int level = attlevels::ForMap(mapType, attlevels::CommonPermanent(att), attlevels::CommonBattle(att));
    bool isMax = false;
    return GetCommonAttFinalValue(att, level, isMax);
}

// The owner constant takes the place of an item code, which is how IsCardMatch recognises a
// player-wide attribute.
float GamePlayUtil::GetCommonAttFinalValue(ATTRIBUTE att, int level, bool& isMax) {
    // Player-wide values are counts of coins and gold: always whole.
    return CeilAsInt(
        GetCardBuff(CommonAttCodeNameOwner, att, AtLevel(ConfigHelper::GetCommonAttCfg(att), level, isMax)));
}

// Folds the matching cards of the selected set into the value one after another. With 10, an ADD
// of 5 followed by an ADD_PERCENT of 0.2 gives 18, while the other order gives 17. Fetching the
// cards also runs FixCardFunctionData, so even reading an attribute can resize the saved sets.
float GamePlayUtil::GetCardBuff(const std::string& targetCodeName, ATTRIBUTE att, float value) {
    // Slot order matters: sums and products do not commute.
    for (CARD_ATT card : GetCardsOnCurBoard()) {
        const CardConfig* cfg = ConfigHelper::GetCardCfg(card);
        // Special abilities do not change an attribute's number, so they leave here and their case
        // in the switch only keeps it complete.
        if (!cfg || cfg->buffType == CARD_BUFF_TYPE::SPECIAL_ABILITY) continue;
        if (!IsCardMatch(targetCodeName, att, card)) continue;
        // False asks for the card's present level, not the next one.
        const float b = GetCardFinalValue(card, false);
        switch (cfg->buffType) {
            case CARD_BUFF_TYPE::ADD:
                value = value + b;
                break;
            case CARD_BUFF_TYPE::REDUCE:
                value = value - b;
                break;
            case CARD_BUFF_TYPE::ADD_PERCENT:
                // Percent buffs are fractions: 0.2 multiplies by 1.2, and in the reducing case by
                // 0.8.
                value = value * (1.f + b);
                break;
            case CARD_BUFF_TYPE::REDUCE_PERCENT:
                value = value * (1.f - b);
                break;
            case CARD_BUFF_TYPE::SPECIAL_ABILITY:
                break;
        }
    }
    return value;
}

std::string GamePlayUtil::GetAttDisplayValue(ATTRIBUTE att, float value) {
    if (std::find(percentAtt.begin(), percentAtt.end(), att) != percentAtt.end())
        return FormatUtil::FormatNumber(static_cast<double>(value * 100.f), 3) + "%";
    return FormatUtil::FormatNumber(static_cast<double>(value), 3);
}

// Returns a copy, so a caller may reorder or filter the result without touching the shared lists.
std::vector<ATTRIBUTE> GamePlayUtil::GetAllAttByGroup(ATT_GROUP group) {
    switch (group) {
        case ATT_GROUP::ATK_GROUP:
            return ListAttAtkGroup;
        case ATT_GROUP::VEHICLE_GROUP:
            return listAttVehicleGroup;
        case ATT_GROUP::RESOURCE_GROUP:
            return listAttResourceGroup;
        case ATT_GROUP::ALLIES_GROUP:
            return listAttAllies;
    }
    // Reached only by a value outside the four named groups.
    return {};
}
