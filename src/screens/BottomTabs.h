#pragma once
// The bar along the bottom of every screen outside battle: garage, upgrade, home, cards and store.
// It shows which of the garage, card and store screens are still locked, badges the store tab
// while free gems wait, refuses the store offline, and slides its highlight under the chosen tab.
// It holds no rule of its own: locks come from the rules service, taps go to the screens.
#include <boost/describe/enum.hpp>

#include <functional>
#include <string>

#include "data/UserDataChangeObserver.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LockButton.h"
#include "foundation/NotifyIcon.h"
#include "foundation/TabGroup.h"
#include "foundation/UIPanelSingleton.h"

// The tabs in the order they stand in the tab group.
enum class BOTTOM_TAB_INDEX { GARAGE = 0, UPGRADE = 1, HOME = 2, CARD = 3, STORE = 4 };
BOOST_DESCRIBE_ENUM(BOTTOM_TAB_INDEX, GARAGE, UPGRADE, HOME, CARD, STORE)

class BaseScreen;

class BottomTabs : public UIPanelSingleton<BottomTabs>, public UserDataChangeObserver {
public:
    // The fixed stage and level the lock screen names for the garage and the store.
    static constexpr int kGarageLockStage = 1, kGarageLockLevel = 5;
    static constexpr int kStoreLockStage = 1, kStoreLockLevel = 3;

    void Init() override;
    void SetData() override;
    // Selects the tab even when it is already the selected one, so its screen opens again; the
    // offline refusal of the store does not apply.
    void ForceSetSelect(BOTTOM_TAB_INDEX tab);
    void OnUserDataChange() override { SetData(); }
    void OnDestroy() override;

    int CurrentTab() const;
    // The screen of a tab that is unlocked and exists, else nullptr (the tab then shows locked).
    static BaseScreen* TabScreen(BOTTOM_TAB_INDEX tab);

    static void Describe(engine::Fields<BottomTabs>& f) {
        f.Inherit<BaseUIPanel>();
        f.Add("tabs", &BottomTabs::tabs);
        f.Add("slideSelector", &BottomTabs::slideSelector);
        f.Add("freeGemNotify", &BottomTabs::freeGemNotify);
        f.Add("garageIcon", &BottomTabs::garageIcon);
        f.Add("garageLock", &BottomTabs::garageLock);
        f.Add("garageTx", &BottomTabs::garageTx);
        f.Add("cardIcon", &BottomTabs::cardIcon);
        f.Add("cardLock", &BottomTabs::cardLock);
        f.Add("cardTx", &BottomTabs::cardTx);
        f.Add("storeIcon", &BottomTabs::storeIcon);
        f.Add("storeLock", &BottomTabs::storeLock);
        f.Add("storeTx", &BottomTabs::storeTx);
    }

    engine::Ref<TabGroup> tabs;
    engine::Ref<engine::SceneObject> slideSelector;
    engine::Ref<NotifyIcon> freeGemNotify;
    engine::Ref<engine::Image> garageIcon;
    engine::Ref<LockIcon> garageLock;
    engine::Ref<engine::Label> garageTx;
    engine::Ref<engine::Image> cardIcon;
    engine::Ref<LockIcon> cardLock;
    engine::Ref<engine::Label> cardTx;
    engine::Ref<engine::Image> storeIcon;
    engine::Ref<LockIcon> storeLock;
    engine::Ref<engine::Label> storeTx;

private:
    void OnTabSelect(int index);
    void SlideSelector(int index);
    static void ShowLockScreen(int stage, int level);
    void SetTabLook(bool unlocked, engine::Image* icon, LockIcon* lock, engine::Label* label, const char* key);

    engine::RoutineHandle slide_;
};
