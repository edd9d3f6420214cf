/*
 * Shows one vehicle as a page and carries out its buttons. SetData rebuilds the picture and sets
 * the buttons from the record; a click passes that record's code name to the static UseVehicle or
 * BuyVehicle, which change the user data and save it. The click handlers do not redraw the page,
 * so a new state shows with the next SetData.
 */
#include "screens/VehicleViewItem.h"

#include "data/DataManager.h"
#include "data/Localization.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/WidgetServices.h"
#include "rules/GamePlayUtil.h"
#include "screens/ViewLookup.h"

VehicleIcon* VehicleViewItem::MakePicture(engine::SceneObject& holder, const std::string& codeName) {
    // Old pictures go before the new template is looked up, so a vehicle without one leaves the
    // holder without a picture.
    for (VehicleIcon* old : holder.GetComponentsInChildren<VehicleIcon>(true)) old->Owner().Destroy();
    engine::SceneObject* made = screens::MakePrefab(codeName + "_Icon", &holder);
    if (!made) return nullptr;
    made->SetLocalPosition(engine::Vec3{0, 0, 0});
    made->SetLocalScale(engine::Vec2{1, 1});
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {};
    return made->GetComponent<VehicleIcon>();
}

void VehicleViewItem::UseVehicle(const std::string& codeName) {
    // Set before the save below, so that the save includes it. Ownership is not checked here; the
    // page offers the use button only for an owned vehicle.
    GamePlayUtil::userData().progressData.curVehicle = codeName;
    WidgetServices::PlaySound(codeName);
    DataManager::SaveLocalUserData(0, true);
}

void VehicleViewItem::BuyVehicle(const std::string& codeName, int price) {
    // Name and price are captured by value: codeName may refer to the page's own data, which a
    // refill overwrites.
    GamePlayUtil::SpendResource(RESOURCE_TYPE::GEM, price, [codeName, price] {
        if (GamePlayUtil::AddVehicle(codeName)) {
            DataManager::SaveLocalUserData(0, true);
            return;
        }
        // A vehicle that cannot be added gives its gems back at once, without the fly-in.
        RewardConfig refund;
        // The refund equals the amount spent: a price of 50 gives back 50 gems.
        refund.gem = price;
        GamePlayUtil::GetResourceReward(&refund, false);
    });
}

void VehicleViewItem::Init() {
    SimpleListItem::Init();
    if (ResourceButton* b = buyBt.Get()) b->onBtClick.Add(*this, [this] { OnBuyBtClick(); });
    if (engine::Button* b = useBt.Get()) b->onClick.Add(*this, [this] { OnUseBtClick(); });
    if (engine::Button* b = infoBt.Get()) b->onClick.Add(*this, [this] { OnInfoBtClick(); });
}

void VehicleViewItem::SetData(const std::any& element) {
    const auto* given = std::any_cast<VehicleViewData>(&element);
    // A record of another type leaves the page as it was.
    if (!given) return;
    data = *given;
    // Cleared first, so that without a new picture icon does not keep pointing at the old one.
    icon = {};
    if (engine::SceneObject* holder = iconHolder.Get())
        if (VehicleIcon* picture = MakePicture(*holder, data.codeName)) {
            icon = picture;
            picture->SetData(data);
            picture->SetShowSlotGrid(data.isOwned, 0);
        }
    // The flags give three states: not owned shows the buy button with its price, owned but not
    // equipped shows the use button, and owned and equipped shows neither, only the using mark.
    if (ResourceButton* b = buyBt.Get()) {
        b->Owner().SetActive(!data.isOwned);
        b->SetPice(data.price, false);
    }
    if (engine::Button* b = useBt.Get()) b->Owner().SetActive(data.isOwned && !data.isEquipped);
    if (engine::Button* b = infoBt.Get()) b->Owner().SetActive(static_cast<bool>(showVehicleInfo));
    if (engine::SceneObject* mark = usingGroup.Get()) mark->SetActive(data.isEquipped);
    if (engine::Label* name = nameTx.Get()) name->SetText(Localization::GetString(data.codeName + "_Name"));
}

void VehicleViewItem::OnUseBtClick() { UseVehicle(data.codeName); }

void VehicleViewItem::OnBuyBtClick() { BuyVehicle(data.codeName, data.price); }

void VehicleViewItem::OnInfoBtClick() {
    // Calling an empty std::function throws, hence the test even though the button is hidden while
    // unbound.
    if (showVehicleInfo) showVehicleInfo(data.codeName);
}

void VehicleViewItem::SetFocusMatchGrid(const std::string& draggingTag) {
    if (VehicleIcon* picture = icon.Get()) picture->SetFocusMatchGrid(draggingTag);
}

void VehicleViewItem::SetEnableRaycastBtGroup(bool isEnable) {
    if (engine::CanvasGroup* group = btCanvasGroup.Get()) group->blocksRaycasts = isEnable;
}
