/*
 * Turns tab selections into opened screens or lock messages, and keeps the bar's look in step with
 * the user data. TabScreen is the shared test: OnTabSelect and SetData both ask it, so a tab drawn
 * as locked also refuses to open. A selection moves the highlight first, then shows the screen or
 * falls back to ShowLockScreen. Between Init and OnDestroy the panel is registered as a user data
 * listener, and a change runs SetData again.
 */
#include "screens/BottomTabs.h"

#include "data/ConfigHelper.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LockScreen.h"
#include "foundation/UIManager.h"
#include "foundation/WidgetTweens.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/HomeScreen.h"
#include "screens/ViewLookup.h"

namespace {

constexpr float kSlideTime = 0.25f;

using screens::Alert;
using screens::IsOffline;

using screens::FindScreen;

// The rule that opens a tab, and the screen class it opens.
struct TabInfo {
    // Null means the tab has no lock rule, so it must be tested before the call.
    bool (*unlocked)();
    const char* screen;
};

TabInfo InfoOf(BOTTOM_TAB_INDEX tab) {
    switch (tab) {
        case BOTTOM_TAB_INDEX::GARAGE:
            return {&GamePlayUtil::IsUnlockGarage, "GarageScreen"};
        case BOTTOM_TAB_INDEX::UPGRADE:
            return {nullptr, "UpgradeScreen"};
        case BOTTOM_TAB_INDEX::HOME:
            return {nullptr, "HomeScreen"};
        case BOTTOM_TAB_INDEX::CARD:
            return {&GamePlayUtil::IsUnlockCardFunction, "CardScreen"};
        case BOTTOM_TAB_INDEX::STORE:
            return {&GamePlayUtil::IsUnlockStore, "StoreScreen"};
    }
    // Reached only by a value outside the enum, which is possible because OnTabSelect casts a
    // plain index.
    return {nullptr, ""};
}

}  // namespace

BaseScreen* BottomTabs::TabScreen(BOTTOM_TAB_INDEX tab) {
    const TabInfo info = InfoOf(tab);
    if (info.unlocked && !info.unlocked()) return nullptr;
    return FindScreen(info.screen);
}

void BottomTabs::Init() {
    BaseUIPanel::Init();
    if (TabGroup* group = tabs.Get()) {
        group->preSelectTab = [](int index) {
            // Returning false refuses the selection; only the store does so, and only while
            // offline.
            if (index == static_cast<int>(BOTTOM_TAB_INDEX::STORE) && IsOffline()) {
                Alert("OFFLINE_ALERT");
                return false;
            }
            return true;
        };
        group->OnTabSlect.Add(*this, [this](int index) { OnTabSelect(index); });
    }
    if (NotifyIcon* badge = freeGemNotify.Get()) {
        // A badge on a store that cannot open yet would promise what the tab cannot keep.
        if (FindScreen("StoreScreen"))
            badge->SetCheckFunction(&GamePlayUtil::IsCanClaimFreeStore);
        else
            badge->SetNoticed(true);
    }
    UserDataChangeListeners::Add(*this);
}

// Undoes the Add in Init; otherwise the listeners would still refer to a destroyed panel.
void BottomTabs::OnDestroy() { UserDataChangeListeners::Remove(*this); }

// -1 means there is no tab group to ask.
int BottomTabs::CurrentTab() const {
    const TabGroup* group = tabs.Get();
    return group ? group->GetCurIndex() : -1;
}

void BottomTabs::ForceSetSelect(BOTTOM_TAB_INDEX tab) {
    if (TabGroup* group = tabs.Get()) group->SelectTab(static_cast<int>(tab), true);
}

void BottomTabs::OnTabSelect(int index) {
    engine::Log::Info("Select tab: {}", index);
    // Comes before any lock check, so the highlight slides under a locked tab as well.
    SlideSelector(index);
    const auto tab = static_cast<BOTTOM_TAB_INDEX>(index);
    // Null has two causes, a locked tab or a screen that was not found. The branches below ask the
    // rule again to tell them apart: a locked tab names its stage and level, while an open one
    // without a screen passes 0, 0.
    BaseScreen* screen = TabScreen(tab);
    switch (tab) {
        case BOTTOM_TAB_INDEX::GARAGE:
            if (screen)
                screen->Show();
            else if (!GamePlayUtil::IsUnlockGarage())
                ShowLockScreen(kGarageLockStage, kGarageLockLevel);
            else
                ShowLockScreen(0, 0);
            break;
        // Neither tab has a lock rule, so null here can only mean the screen was not found, and
        // the tap then does no more than move the highlight.
        case BOTTOM_TAB_INDEX::UPGRADE:
        case BOTTOM_TAB_INDEX::HOME:
            if (screen) screen->Show();
            break;
        case BOTTOM_TAB_INDEX::CARD:
            if (screen) {
                screen->Show();
            } else if (!GamePlayUtil::IsUnlockCardFunction()) {
                // The config holds a single level number, which the two helpers split into a stage
                // and a level within it; the garage and store use fixed pairs instead.
                const int level = ConfigHelper::Config().gamePlayCfg.cardFunctionCfg.levelUnlock;
                ShowLockScreen(GamePlayUtil::GetStageFromLevel(level), GamePlayUtil::GetLevelInStage(level));
            } else {
                ShowLockScreen(0, 0);
            }
            break;
        case BOTTOM_TAB_INDEX::STORE:
            if (screen) {
                screen->Show();
                if (NotifyIcon* badge = freeGemNotify.Get()) badge->SetNoticed(true);
            } else if (!GamePlayUtil::IsUnlockStore()) {
                ShowLockScreen(kStoreLockStage, kStoreLockLevel);
            } else {
                ShowLockScreen(0, 0);
            }
            break;
    }
}

void BottomTabs::ShowLockScreen(int stage, int level) {
    auto lock = LockScreen::Instance();
    if (!singleton::Exists(lock)) return;
    // A stage of 0: the feature is open by the rules but its screen is still to come.
    if (stage <= 0) {
        lock->Show(Localization::GetString("ALERT_COMMING_SOON"));
        return;
    }
    std::string text = Localization::GetString("UNLOCK_DES");
    // Stage 1 and level 5 put "1" in place of {0} and "5" in place of {1}. The 3 is the length of
    // a mark; only the first occurrence of each is replaced, and a text that lacks a mark stays as
    // it is.
    for (const auto& [mark, value] : {std::pair{"{0}", stage}, std::pair{"{1}", level}})
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    lock->Show(text);
}

void BottomTabs::SlideSelector(int index) {
    engine::SceneObject* selector = slideSelector.Get();
    TabGroup* group = tabs.Get();
    // The negative test must come before the cast to std::size_t below, where -1 would become a
    // huge index.
    if (!selector || !group || index < 0 || index >= static_cast<int>(group->Tabs().size())) return;
    TabButton* tab = group->Tabs()[static_cast<std::size_t>(index)].Get();
    auto* from = selector->GetComponent<engine::RectTransform>();
    auto* to = tab ? tab->GetComponent<engine::RectTransform>() : nullptr;
    if (!from || !to) return;
    // The tween outlives this call, so its callbacks hold a reference they can test at each step,
    // not the raw pointer.
    engine::Ref<engine::RectTransform> rect(from);
    widget_tweens::FloatTo(
        *from, [rect] { return rect ? rect->anchoredPosition.x : 0.f; },
        [rect](float x) {
            if (auto* r = rect.Get()) r->anchoredPosition.x = x;
        },
        to->anchoredPosition.x, kSlideTime, true);
}

// Each widget may be null and is then skipped. The key counts only for an unlocked tab, as locked
// ones share the LOCK_BT text.
void BottomTabs::SetTabLook(bool unlocked, engine::Image* icon, LockIcon* lock, engine::Label* label, const char* key) {
    if (lock) lock->SetLock(!unlocked);
    if (icon) icon->SetEnabled(unlocked);
    if (label) label->SetText(Localization::GetString(unlocked ? key : "LOCK_BT"));
}

void BottomTabs::SetData() {
    BaseUIPanel::SetData();
    // Upgrade and home are left out because they have no lock to show.
    SetTabLook(TabScreen(BOTTOM_TAB_INDEX::GARAGE) != nullptr, garageIcon.Get(), garageLock.Get(), garageTx.Get(),
               "TAB_GARAGE");
    SetTabLook(TabScreen(BOTTOM_TAB_INDEX::CARD) != nullptr, cardIcon.Get(), cardLock.Get(), cardTx.Get(), "TAB_CARD");
    SetTabLook(TabScreen(BOTTOM_TAB_INDEX::STORE) != nullptr, storeIcon.Get(), storeLock.Get(), storeTx.Get(),
               "TAB_STORE");
    // Until the player has taken free gems once, every refresh makes them claimable again.
    if (GamePlayUtil::IsUnlockStore() && GamePlayUtil::userData().gameStatistic.storeFreeGem == 0)
        GamePlayUtil::ForceCanClaimFreeStore();
}
