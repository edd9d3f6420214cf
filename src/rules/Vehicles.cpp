// Owned vehicles and the vehicle tiles of the garage's list.
#include "data/ConfigHelper.h"
#include "rules/GamePlayUtil.h"

VehicleData* GamePlayUtil::GetVehicleData(const std::string& codeName) {
    return userData().assetData.vehicleList.get(codeName);
}

// True means the vehicle is known and owned afterwards, whether or not it was new. An owned one is
// not set again, since a fresh VehicleData would wipe its levels and placed equipment.
bool GamePlayUtil::AddVehicle(const std::string& codeName) {
    if (!ConfigHelper::GetVehicleConfig(codeName)) return false;
    if (!GetVehicleData(codeName)) userData().assetData.vehicleList.set(codeName, VehicleData{});
    return true;
}

bool GamePlayUtil::CheatAllVehicle() {
    for (const auto& entry : ConfigHelper::Config().gamePlayCfg.vehicleCfg) AddVehicle(entry.first);
    return true;
}

VehicleViewData GamePlayUtil::GetVehicleViewData(const std::string& codeName) {
    VehicleViewData view;
    view.codeName = codeName;
    if (GetVehicleData(codeName)) {
        view.isOwned = true;
        // Only an owned vehicle can show as equipped, and only an unowned one gets a price. A code
        // that is neither owned nor configured returns with just its name.
        view.isEquipped = userData().progressData.curVehicle == codeName;
    } else if (const VehicleConfig* cfg = ConfigHelper::GetVehicleConfig(codeName)) {
        view.price = cfg->price;
    }
    return view;
}

std::vector<VehicleViewData> GamePlayUtil::GetListVehicleViewData() {
    std::vector<VehicleViewData> list;
    // One tile for each configured vehicle, owned or not, in the configuration's order.
    for (const auto& entry : ConfigHelper::Config().gamePlayCfg.vehicleCfg)
        list.push_back(GetVehicleViewData(entry.first));
    return list;
}
