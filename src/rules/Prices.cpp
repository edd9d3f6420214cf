// Prices of the next level: gold follows only the permanent level, coins only the in-battle one;
// card buffs never touch a price, and an attribute the owner lacks is free.
#include "data/ConfigHelper.h"
#include "rules/AttributeLevels.h"
#include "rules/GamePlayUtil.h"

namespace {
int64_t Gold(const AttributeLevelConfig* cfg, int level) {
    return cfg ? ConfigHelper::GetAttUpgradeGoldPrice(*cfg, level) : 0;
}
int64_t Coin(const AttributeLevelConfig* cfg, int level) {
    return cfg ? ConfigHelper::GetAttUpgradeCointPrice(*cfg, level) : 0;
}
}  // namespace

int64_t GamePlayUtil::GetEquipmentAttFinalUpgradeGold(const std::string& codeName, ATTRIBUTE att) {
    return Gold(ConfigHelper::GetEquipmentAttCfg(codeName, att), attlevels::ItemPermanent(codeName, att));
}
int64_t GamePlayUtil::GetEquipmentAttFinalUpgradeCoin(const std::string& codeName, ATTRIBUTE att) {
    return Coin(ConfigHelper::GetEquipmentAttCfg(codeName, att), attlevels::ItemBattle(codeName, att));
}
int64_t GamePlayUtil::GetVehicleAttFinalUpgradeGold(const std::string& codeName, ATTRIBUTE att) {
    return Gold(ConfigHelper::GetVehicleAttCfg(codeName, att), attlevels::VehiclePermanent(codeName, att));
}
int64_t GamePlayUtil::GetVehicleAttFinalUpgradeCoin(const std::string& codeName, ATTRIBUTE att) {
    return Coin(ConfigHelper::GetVehicleAttCfg(codeName, att), attlevels::VehicleBattle(att));
}
int64_t GamePlayUtil::GetCommonAttFinalUpgradeGold(ATTRIBUTE att) {
    return Gold(ConfigHelper::GetCommonAttCfg(att), attlevels::CommonPermanent(att));
}
int64_t GamePlayUtil::GetCommonAttFinalUpgradeCoin(ATTRIBUTE att) {
    return Coin(ConfigHelper::GetCommonAttCfg(att), attlevels::CommonBattle(att));
}
