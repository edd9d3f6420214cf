#pragma once
// The tab screen where gold buys permanent upgrades: one row for every upgradable attribute of the
// items on the current vehicle, of the vehicle itself, of the player-wide resource attributes and
// of the slotted gadgets, each with its value now, after the next level, and the price. Above the
// rows, the current vehicle's picture and the gadget slots; an upgraded item or vehicle pulses
// there. The rows come from the rules service; every save refills them.
#include <string>
#include <vector>

#include "data/UserDataChangeObserver.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/ScreenSingleton.h"
#include "foundation/SimpleList.h"
#include "foundation/TabGroup.h"
#include "screens/EquipmentViewItem.h"
#include "screens/VehicleViewItem.h"

class UpgradeScreen : public ScreenSingleton<UpgradeScreen>, public UserDataChangeObserver {
public:
    void Init() override;
    void Show() override;
    void SetData() override;
    void SetDataVehicle(const std::string& vehicleName);
    void OnUserDataChange() override;
    void PlayEquipmentUpgradeFx(const std::string& eCodeName);
    void PlayVehicleUpgradeFx();
    void OnDestroy() override;

    static void Describe(engine::Fields<UpgradeScreen>& f) {
        f.Inherit<BaseScreen>();
        f.Add("tabGroup", &UpgradeScreen::tabGroup);
        f.Add("vihecleView", &UpgradeScreen::vihecleView);
        f.Add("equipmentViewList", &UpgradeScreen::equipmentViewList);
        f.Add("defenseViewList", &UpgradeScreen::defenseViewList);
        f.Add("resourceViewList", &UpgradeScreen::resourceViewList);
        f.Add("gadgetViewList", &UpgradeScreen::gadgetViewList);
        f.Add("powerTx", &UpgradeScreen::powerTx);
        f.Add("gadgetSlotList", &UpgradeScreen::gadgetSlotList);
    }

    engine::Ref<TabGroup> tabGroup;
    engine::Ref<VehicleViewItem> vihecleView;
    engine::Ref<SimpleList> equipmentViewList;
    engine::Ref<SimpleList> defenseViewList;
    engine::Ref<SimpleList> resourceViewList;
    engine::Ref<SimpleList> gadgetViewList;
    engine::Ref<engine::Label> powerTx;
    engine::Ref<SimpleList> gadgetSlotList;
    std::vector<engine::Ref<EquipmentViewItem>> allGadgetList;
};
