/*
 * Connects the game controller, the rules and the shared widgets to the home views by storing
 * functions in the slots they offer. The functions that drive a view look it up when they are
 * called and do nothing if it is absent, so UseHomeSteps can run before the screens exist. Price
 * buttons take another path: LinkPriceButton gives each a small observer object, held in a static
 * table, that passes balance changes on. UseHomeSteps overwrites the slots it binds, except for a
 * userData step that is already set.
 */
#include "screens/HomeComponents.h"

#include <memory>
#include <unordered_map>

#include "battle/MapBase.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"
#include "foundation/AlertMessagePopup.h"
#include "foundation/MapStageItem.h"
#include "foundation/ResourceButton.h"
#include "foundation/ScreenOverlayFxPanel.h"
#include "foundation/WidgetServices.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/BottomTabs.h"
#include "screens/CommonAttButton.h"
#include "screens/EquipmentAttButton.h"
#include "screens/EquipmentAttInfo.h"
#include "screens/EquipmentViewItem.h"
#include "screens/GadgetSlot.h"
#include "screens/HomeScreen.h"
#include "screens/ResourceFxPanel.h"
#include "screens/SettingOutSidePopup.h"
#include "screens/TopResourceBar.h"
#include "screens/UpgradeScreen.h"
#include "screens/UserSettingGroup.h"
#include "screens/VehicleAttButton.h"
#include "screens/VehicleIcon.h"
#include "screens/VehicleViewItem.h"
#include "screens/ViewLookup.h"

void RegisterHomeComponents() {
    using engine::ComponentTypes;
    ComponentTypes::Register<InventoryGridView>("InventoryGridView");
    ComponentTypes::Register<BottomTabs>("BottomTabs");
    ComponentTypes::Register<HomeScreen>("HomeScreen");
    ComponentTypes::Register<TopResourceBar>("TopResourceBar");
    ComponentTypes::Register<ResourceFxPanel>("ResourceFxPanel");
    ComponentTypes::Register<UpgradeScreen>("UpgradeScreen");
    ComponentTypes::Register<CommonAttButton>("CommonAttButton");
    ComponentTypes::Register<VehicleAttButton>("VehicleAttButton");
    ComponentTypes::Register<EquipmentAttButton>("EquipmentAttButton");
    ComponentTypes::Register<EquipmentAttInfo>("EquipmentAttInfo");
    ComponentTypes::Register<EquipmentViewItem>("EquipmentViewItem");
    ComponentTypes::Register<GadgetSlot>("GadgetSlot");
    ComponentTypes::Register<VehicleIcon>("VehicleIcon");
    ComponentTypes::Register<VehicleViewItem>("VehicleViewItem");
    ComponentTypes::Register<UserSettingGroup>("UserSettingGroup");
    ComponentTypes::Register<SettingOutSidePopup>("SettingOutSidePopup");
}

namespace {

// Gives null both when there is no instance and when singleton::Exists rejects it, so callers need
// a single test. The raw pointer is meant for use at once, not for keeping.
template <class V>
V* Live() {
    auto view = V::Instance();
    return singleton::Exists(view) ? view.Get() : nullptr;
}

// A price button hears of its balance through one of these. Kept by button and dropped with it:
// the rules forget an observer once its owner, the button, has gone.
struct PriceButtonLink : ResourceChangeObserver, IMapResourceChange {
    // A Ref and not a pointer, because the button can go before its link is swept out of the
    // table; a notice in that gap finds null and is dropped.
    engine::Ref<ResourceButton> button;
    void OnResourceChange(RESOURCE_TYPE type) override {
        if (ResourceButton* b = button.Get()) b->OnResourceChange(type);
    }
    // The battle map's notices carry the quantity, while the overload above gets just the type.
    // One link implements both interfaces, so either kind of button can use it.
    void OnResourceChange(RESOURCE_TYPE type, int64_t quantity) override {
        if (ResourceButton* b = button.Get()) b->OnResourceChange(type, quantity);
    }
};

// Safe to call again for the same button: the existing link is found by id and reused.
// button->type must be set beforehand, because it decides which list the link joins.
void LinkPriceButton(engine::Ref<ResourceButton> ref) {
    static std::unordered_map<uint64_t, std::unique_ptr<PriceButtonLink>> links;
    // There is no timer or destructor hook for dead links; they are cleared whenever another
    // button is linked.
    std::erase_if(links, [](const auto& entry) {
        if (entry.second->button) return false;
        // Unregistering has to happen before returning true, which frees the link, or the rules
        // could be left with a dangling observer. Both lists are tried because the link does not
        // record which one it joined.
        GamePlayUtil::RemoveResourceObserver(*entry.second);
        GamePlayUtil::RemoveIMapResourceChange(*entry.second);
        return true;
    });
    ResourceButton* button = ref.Get();
    if (!button) return;
    const engine::ObjectId id = button->Id();
    // Index and generation are packed into one key: index 5 with generation 2 gives
    // 0x0000000500000002. Including the generation keeps a new object in a reused slot from being
    // taken for the old one. The index is widened first, since shifting a 32-bit value by 32 is
    // undefined.
    auto& link = links[(uint64_t{id.index} << 32) | id.generation];
    // The link lives on the heap, so the address given to the rules stays valid when the table
    // grows.
    if (!link) link = std::make_unique<PriceButtonLink>();
    link->button = ref;
    if (button->type != RESOURCE_TYPE::COIN) {
        GamePlayUtil::AddResourceChangeObserver(*link, button);
        button->OnResourceChange(RESOURCE_TYPE::CRYSTAL);  // the first report names gold and gems only
    } else {
        // Only a running battle tells of coins, and it tells every listener when it begins.
        GamePlayUtil::AddIMapResourceChange(*link, button);
    }
}

void ShowMainPanels() {
    if (auto* bar = Live<TopResourceBar>()) bar->Show();
    if (auto* tabs = Live<BottomTabs>()) tabs->Show();
    if (auto* fx = Live<ScreenOverlayFxPanel>()) fx->Show();
}

void ShowHomeTab() {
    if (auto* tabs = Live<BottomTabs>()) tabs->ForceSetSelect(BOTTOM_TAB_INDEX::HOME);
}

// The badges of the home screen and the tab bar.
std::vector<NotifyIcon*> Badges() {
    // Collected afresh for each call, so the list holds the badges that exist at that moment and
    // should not be stored.
    std::vector<NotifyIcon*> out;
    if (auto* home = Live<HomeScreen>()) {
        if (NotifyIcon* b = home->dailyGiftNotifyIcon.Get()) out.push_back(b);
        if (NotifyIcon* b = home->dropDownNotifyIcon.Get()) out.push_back(b);
    }
    // The free-gem badge counts just when a StoreScreen can be found.
    if (auto* tabs = Live<BottomTabs>())
        if (NotifyIcon* b = tabs->freeGemNotify.Get(); b && screens::FindScreen("StoreScreen")) out.push_back(b);
    return out;
}

}  // namespace

void UseHomeSteps() {
    // Taken by reference, like the battle steps and rules hooks below; assigning to a copy would
    // bind nothing.
    GameController::StartSteps& start = GameController::GetStartSteps();
    // The start needs the save to choose between home and a first battle.
    if (!start.userData) start.userData = [] { return &GamePlayUtil::userData(); };
    start.showMainPanels = ShowMainPanels;
    start.showHome = ShowHomeTab;
    // Going offline deactivates the badge objects. The battle step below is milder: it clears
    // their noticed mark and leaves their visibility alone.
    start.hideOfflineBadges = [] {
        for (NotifyIcon* badge : Badges()) badge->Owner().SetActive(false);
    };
    GameController::BattleSteps& battle = GameController::GetBattleSteps();
    battle.showHomeTab = ShowHomeTab;
    battle.restartNoticeBadges = [] {
        for (NotifyIcon* badge : Badges()) badge->SetNoticed(false);
    };

    RulesHooks& rules = GamePlayUtil::hooks;
    rules.lockResourceBar = [](bool locked) {
        if (auto* bar = Live<TopResourceBar>()) bar->SetLockChange(locked);
    };
    // While the fly-in panel is live, the lock is left alone here; the bar is released directly
    // just when that panel is missing.
    rules.showRewardFx = [](const RewardConfig& reward) {
        if (auto* fly = Live<ResourceFxPanel>())
            fly->Show(reward);
        else if (auto* bar = Live<TopResourceBar>())
            bar->SetLockChange(false);  // nothing will fly in to unlock it
    };

    // Bound as functions and not as values, so the game mode and balances are read anew at each
    // question.
    MapStageItem::gameMode = [] { return GamePlayUtil::userData().progressData.gameMode; };
    WidgetServices::balance = [](RESOURCE_TYPE type) { return GamePlayUtil::GetResourceQuantity(type); };
    // A controller alone is not enough: it exists outside battles too, so curMap must also be set.
    WidgetServices::hasBattleMap = [] {
        auto controller = GameController::Instance();
        return singleton::Exists(controller) && controller->curMap;
    };
    WidgetServices::addResourceObserver = LinkPriceButton;
    WidgetServices::hasProduct = [](const std::string& code) { return GamePlayUtil::userData().IsHaveProduct(code); };
    WidgetServices::showAlertByKey = [](const std::string& key, float seconds) {
        if (auto* alert = Live<AlertMessagePopup>()) alert->ShowByKey(key, seconds);
    };
}
