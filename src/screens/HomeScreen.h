#pragma once
// The screen the player comes back to after every battle: the stages of the main map as pages
// with the battle button, and around them the daily gift, leaderboard, achievement, profile and
// offer buttons, the level gifts, the idle reward bar and the extra-gold buttons. Two seconds after
// a battle opens a new stage, the pager moves on to it by itself. It decides nothing: locks, offers
// and progress come from the rules service and the player data.
//
// The home features that have screens of their own plug in through Features. A control whose
// feature is not plugged in stays hidden, so no button on the screen is ever dead.
#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/DropDownMenu.h"
#include "foundation/LockButton.h"
#include "foundation/NotifyIcon.h"
#include "foundation/ScreenSingleton.h"
#include "foundation/SimpleList.h"
#include "foundation/SwipeList.h"

class HomeScreen : public ScreenSingleton<HomeScreen> {
public:
    using Action = std::function<void()>;

    // Bound by the modules that own these features; empty means not there (its control hides).
    struct Features {
        // The idle reward bar: set-up once, shown at each refresh, dimmed and deaf offline.
        Action initIdleBar;
        Action showIdleBar;
        std::function<void(bool online)> setIdleBarOnline;
        // The extra-gold buttons: set-up once, refreshed with the screen.
        Action initExtraGold;
        Action setDataExtraGold;
        // The level gift rows ("" when none): the row template the level-gift list makes.
        std::string levelGiftRow;
        Action showDailyGift;
        Action showLeaderBoard;
        Action showProfile;
        std::function<void(const std::string& productCode)> showGoldOffer;
        Action showSpeedUpOffer;
        Action showRemoveAdsOffer;
    };
    static Features& GetFeatures();

    static constexpr float kNewStageDelay = 2;  // real seconds after a refresh

    void Init() override;
    void SetData() override;
    void SetDataOfferGroup();
    void OnBattleBtClick();
    void OnProfileBtClick();
    void OnBeginnerOfferBtClick();
    void OnMasterOfferBtClick();
    void OnLegendOfferBtClick();
    void OnGameSpeedOfferBtClick();
    void OnRemoveAdsOfferBtClick();
    void AutoChangeCurStage();
    void OnSwipeStageChange(int index);
    void OnLeftDropDownStageChange(bool isOpen);

    static void Describe(engine::Fields<HomeScreen>& f) {
        f.Inherit<BaseScreen>();
        f.Add("idleResourceBar", &HomeScreen::idleResourceBar);
        f.Add("dailyGiftBt", &HomeScreen::dailyGiftBt);
        f.Add("achievementBt", &HomeScreen::achievementBt);
        f.Add("leftDropDownMenu", &HomeScreen::leftDropDownMenu);
        f.Add("extraGoldBtGroup", &HomeScreen::extraGoldBtGroup);
        f.Add("leadedBoardBt", &HomeScreen::leadedBoardBt);
        f.Add("battleBt", &HomeScreen::battleBt);
        f.Add("levelGiftList", &HomeScreen::levelGiftList);
        f.Add("stageMapSwipteList", &HomeScreen::stageMapSwipteList);
        f.Add("mapStageList", &HomeScreen::mapStageList);
        f.Add("nextStageBt", &HomeScreen::nextStageBt);
        f.Add("previousStageBt", &HomeScreen::previousStageBt);
        f.Add("profileBt", &HomeScreen::profileBt);
        f.Add("beginnerOfferBt", &HomeScreen::beginnerOfferBt);
        f.Add("masterOfferBt", &HomeScreen::masterOfferBt);
        f.Add("legendOfferBt", &HomeScreen::legendOfferBt);
        f.Add("gameSpeedOffetBt", &HomeScreen::gameSpeedOffetBt);
        f.Add("removeAdsOfferBt", &HomeScreen::removeAdsOfferBt);
        f.Add("dailyGiftNotifyIcon", &HomeScreen::dailyGiftNotifyIcon);
        f.Add("dropDownNotifyIcon", &HomeScreen::dropDownNotifyIcon);
    }

    // The objects of the idle bar and the extra-gold group; their own modules drive them.
    engine::Ref<engine::SceneObject> idleResourceBar;
    engine::Ref<LockButton> dailyGiftBt;
    engine::Ref<LockButton> achievementBt;
    engine::Ref<DropDownMenu> leftDropDownMenu;
    engine::Ref<engine::SceneObject> extraGoldBtGroup;
    engine::Ref<LockButton> leadedBoardBt;
    engine::Ref<engine::Button> battleBt;
    engine::Ref<SimpleList> levelGiftList;
    engine::Ref<SwipeList> stageMapSwipteList;
    engine::Ref<SimpleList> mapStageList;
    engine::Ref<engine::Button> nextStageBt;
    engine::Ref<engine::Button> previousStageBt;
    engine::Ref<engine::Button> profileBt;
    engine::Ref<engine::Button> beginnerOfferBt;
    engine::Ref<engine::Button> masterOfferBt;
    engine::Ref<engine::Button> legendOfferBt;
    engine::Ref<engine::Button> gameSpeedOffetBt;
    engine::Ref<engine::Button> removeAdsOfferBt;
    // Set by the battle map when a battle's target level is passed for the first time.
    bool newStateUnlock = false;
    engine::Ref<NotifyIcon> dailyGiftNotifyIcon;
    engine::Ref<NotifyIcon> dropDownNotifyIcon;

private:
    void SetDataLockButtons();
    void SetIdleBarOnline(bool online);
    void CheckNewStage();
};
