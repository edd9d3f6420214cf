#pragma once
// One vehicle page: the vehicle's picture, its name, and the buttons to buy it with gems, to use
// it and to open its information. A row of the garage's vehicle pager, and the vehicle view of the
// upgrade screen. Each fill replaces the picture with a fresh one.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/ResourceButton.h"
#include "foundation/SimpleList.h"
#include "rules/EquipmentViewData.h"
#include "screens/VehicleIcon.h"

class VehicleViewItem : public SimpleListItem {
public:
    // The vehicle information popup, once it exists; the info button hides while unbound.
    static inline std::function<void(const std::string& codeName)> showVehicleInfo;

    // Destroys the pictures under holder and makes the one of this vehicle there; nullptr when the
    // vehicle has no picture template (code name + "_Icon").
    static VehicleIcon* MakePicture(engine::SceneObject& holder, const std::string& codeName);
    // Using a vehicle and buying one, as the page and the information popup both do them.
    static void UseVehicle(const std::string& codeName);
    static void BuyVehicle(const std::string& codeName, int price);

    void Init() override;
    void SetData(const std::any& data) override;
    void OnUseBtClick();
    void OnBuyBtClick();
    void OnInfoBtClick();
    void SetFocusMatchGrid(const std::string& draggingTag);
    void SetEnableRaycastBtGroup(bool isEnable);

    static void Describe(engine::Fields<VehicleViewItem>& f) {
        f.Inherit<SimpleListItem>();
        f.Add("iconHolder", &VehicleViewItem::iconHolder);
        f.Add("btCanvasGroup", &VehicleViewItem::btCanvasGroup);
        f.Add("buyBt", &VehicleViewItem::buyBt);
        f.Add("infoBt", &VehicleViewItem::infoBt);
        f.Add("useBt", &VehicleViewItem::useBt);
        f.Add("nameTx", &VehicleViewItem::nameTx);
        f.Add("usingGroup", &VehicleViewItem::usingGroup);
    }

    engine::Ref<engine::SceneObject> iconHolder;
    engine::Ref<VehicleIcon> icon;
    VehicleViewData data;
    engine::Ref<engine::CanvasGroup> btCanvasGroup;
    engine::Ref<ResourceButton> buyBt;
    engine::Ref<engine::Button> infoBt;
    engine::Ref<engine::Button> useBt;
    engine::Ref<engine::Label> nameTx;
    engine::Ref<engine::SceneObject> usingGroup;
};
