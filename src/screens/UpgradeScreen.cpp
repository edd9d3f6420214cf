/*
 * Fills the upgrade tab and pulses whatever was just upgraded. Show sets the vehicle picture and
 * the gadget slots and, a frame later, collects the slot items into allGadgetList. SetData fills
 * the power label and the four row lists, and runs again on a user data change while the screen is
 * visible. The two Play methods search only what Show has set up, so before it has run they have
 * nothing to pulse.
 */
#include "screens/UpgradeScreen.h"

#include "data/ConfigHelper.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "rules/GamePlayUtil.h"
#include "screens/EquipmentViewItem.h"
#include "screens/VehicleViewItem.h"

void UpgradeScreen::Init() {
    BaseScreen::Init();
    // Paired with the Remove in OnDestroy; keep the two together.
    UserDataChangeListeners::Add(*this);
}

void UpgradeScreen::OnDestroy() { UserDataChangeListeners::Remove(*this); }

void UpgradeScreen::Show() {
    BaseScreen::Show();
    const std::string& vehicle = GamePlayUtil::userData().progressData.curVehicle;
    if (VehicleViewItem* view = vihecleView.Get()) view->SetData(GamePlayUtil::GetVehicleViewData(vehicle));
    if (SimpleList* slots = gadgetSlotList.Get()) slots->SetData(GamePlayUtil::GetGadgetInGaraDemoView());
    // After the slots have put their gadgets in, at the end of the frame.
    engine::Ref<UpgradeScreen> self(this);
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner))
        runner->CallOnNextFrame([self] {
            // The callback holds a Ref and not this, so a screen destroyed during the wait ends it
            // here.
            UpgradeScreen* screen = self.Get();
            if (!screen) return;
            // Rebuilt from nothing on each Show, so items from an earlier fill do not linger.
            screen->allGadgetList.clear();
            if (SimpleList* slots = screen->gadgetSlotList.Get())
                for (EquipmentViewItem* item : slots->Owner().GetComponentsInChildren<EquipmentViewItem>(false))
                    screen->allGadgetList.emplace_back(item);
        });
}

void UpgradeScreen::SetData() {
    BaseScreen::SetData();
    if (engine::Label* label = powerTx.Get())
        label->SetText(FormatUtil::FormatNumber(static_cast<double>(GamePlayUtil::GetPlayerPower())));
    // Only the rows follow a data change. Refilling the vehicle view here would replace its
    // picture, and cut off a pulse still running on it.
    SetDataVehicle(GamePlayUtil::userData().progressData.curVehicle);
}

// The vehicle name decides the equipment and defence rows; the resource and gadget rows are
// fetched without it.
void UpgradeScreen::SetDataVehicle(const std::string& vehicleName) {
    if (SimpleList* list = equipmentViewList.Get())
        list->SetData(GamePlayUtil::GetEquipmentAttBtDatas(MAP_TYPE::NONE, vehicleName));
    if (SimpleList* list = defenseViewList.Get())
        list->SetData(GamePlayUtil::GetVehicleAttBtDataList(MAP_TYPE::NONE, vehicleName, ATT_GROUP::VEHICLE_GROUP));
    if (SimpleList* list = resourceViewList.Get())
        list->SetData(GamePlayUtil::GetCommonAttBtDataList(MAP_TYPE::NONE, ATT_GROUP::RESOURCE_GROUP));
    if (SimpleList* list = gadgetViewList.Get()) list->SetData(GamePlayUtil::GetGadgetAttBtDatas(MAP_TYPE::NONE));
}

void UpgradeScreen::OnUserDataChange() {
    // The interface manager refreshes open screens already; this keeps a hidden screen still.
    if (Owner().ActiveInHierarchy() && IsShow()) SetData();
}

void UpgradeScreen::PlayEquipmentUpgradeFx(const std::string& eCodeName) {
    // The type tells where the item is drawn: weapons and bumpers stand in the vehicle's picture,
    // gadgets in the slot list. Other types play nothing.
    switch (ConfigHelper::GetEquipmentType(eCodeName)) {
        case EQUIP_TYPE::WEAPON:
        case EQUIP_TYPE::BUMPER:
            if (VehicleViewItem* view = vihecleView.Get())
                if (VehicleIcon* picture = view->icon.Get()) picture->PlayUpgradeFx(eCodeName);
            break;
        case EQUIP_TYPE::GADGET:
            for (const auto& ref : allGadgetList)
                if (EquipmentViewItem* item = ref.Get(); item && item->Data().codeName == eCodeName) {
                    item->PlayUpgradeFx();
                    break;
                }
            break;
        default:
            break;
    }
}

void UpgradeScreen::PlayVehicleUpgradeFx() {
    if (VehicleViewItem* view = vihecleView.Get())
        if (VehicleIcon* picture = view->icon.Get()) picture->PlayUpgradeFx();
}
