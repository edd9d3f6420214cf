/*
 * Wires the home screen's buttons and repaints it from the player data and the rules. Init
 * attaches handlers and settles which feature controls can appear, so the modules behind Features
 * must be bound before it runs. SetData then refreshes pages, locks and offers, and leaves two
 * jobs for later: placing the pager on the next frame and checking for a new stage after a delay.
 * Swiping closes the loop, as the pager reports its centre page and OnSwipeStageChange stores it
 * as the current stage.
 */
#include "screens/HomeScreen.h"

#include <algorithm>

#include "data/Localization.h"
#include "data/ProductCodeName.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfirmPopup.h"
#include "foundation/CoroutineUtil.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/ViewLookup.h"

namespace {

using screens::Alert;
using screens::IsOffline;

// Switches the owning object, so the whole control disappears and not just this component. An
// empty reference is ignored.
template <class C>
void SetShown(const engine::Ref<C>& ref, bool shown) {
    if (C* c = ref.Get()) c->Owner().SetActive(shown);
}

bool Owns(const char* product) { return GamePlayUtil::userData().IsHaveProduct(product); }

}  // namespace

HomeScreen::Features& HomeScreen::GetFeatures() {
    // Built on first use, so modules can bind their features whatever the order of static
    // initialization.
    static Features features;
    return features;
}

void HomeScreen::Init() {
    BaseScreen::Init();
    const Features& features = GetFeatures();
    if (features.initIdleBar) features.initIdleBar();
    // For callbacks that are not tied to this screen as a listener: the Ref gives null once the
    // screen has gone, where a raw this would dangle.
    engine::Ref<HomeScreen> self(this);
    // The handler is captured by value because the click comes long after wire has returned. The
    // next and previous stage buttons are not wired here; this class just shows and hides them.
    auto wire = [this](const engine::Ref<engine::Button>& ref, void (HomeScreen::*handler)()) {
        if (engine::Button* b = ref.Get()) b->onClick.Add(*this, [this, handler] { (this->*handler)(); });
    };
    wire(battleBt, &HomeScreen::OnBattleBtClick);
    wire(beginnerOfferBt, &HomeScreen::OnBeginnerOfferBtClick);
    wire(masterOfferBt, &HomeScreen::OnMasterOfferBtClick);
    wire(legendOfferBt, &HomeScreen::OnLegendOfferBtClick);
    wire(gameSpeedOffetBt, &HomeScreen::OnGameSpeedOfferBtClick);
    wire(removeAdsOfferBt, &HomeScreen::OnRemoveAdsOfferBtClick);
    wire(profileBt, &HomeScreen::OnProfileBtClick);
    if (DropDownMenu* menu = leftDropDownMenu.Get())
        menu->onStateChanged.Add(*this, [this](bool isOpen) { OnLeftDropDownStageChange(isOpen); });
    if (features.initExtraGold) features.initExtraGold();
    if (SwipeList* pager = stageMapSwipteList.Get())
        pager->OnCenterItemChange.Add(*this, [this](int index) { OnSwipeStageChange(index); });

    if (LockButton* bt = dailyGiftBt.Get()) {
        bt->SetOnClickLock([] { Alert("ALERT_LOCK_PLAYMORE"); });
        // The offline test comes first, so a refused tap leaves the badge unnoticed and the
        // reminder stays for the next try.
        bt->SetOnClickUnLock([self] {
            if (IsOffline()) {
                Alert("OFFLINE_ALERT");
                return;
            }
            HomeScreen* home = self.Get();
            if (!home) return;
            if (NotifyIcon* badge = home->dailyGiftNotifyIcon.Get()) badge->SetNoticed(true);
            if (const auto& show = GetFeatures().showDailyGift) show();
        });
    }
    if (LockButton* bt = leadedBoardBt.Get()) {
        bt->SetOnClickLock([] { Alert("ALERT_LOCK_PLAYMORE"); });
        // Captures nothing, since opening the leaderboard does not touch this screen.
        bt->SetOnClickUnLock([] {
            if (IsOffline()) {
                Alert("OFFLINE_ALERT");
                return;
            }
            if (const auto& show = GetFeatures().showLeaderBoard) show();
        });
    }
    // This button gets an answer for the locked state alone; SetDataLockButtons keeps it locked.
    if (LockButton* bt = achievementBt.Get()) bt->SetOnClickLock([] { Alert("ALERT_COMMING_SOON"); });
    if (NotifyIcon* badge = dailyGiftNotifyIcon.Get()) badge->SetCheckFunction(&GamePlayUtil::IsShowDailyGiftNotify);
    if (NotifyIcon* badge = dropDownNotifyIcon.Get()) badge->SetCheckFunction(&GamePlayUtil::IsShowDropDownNotify);

    // Controls of features that are not there yet stay hidden for good.
    SetShown(dailyGiftBt, static_cast<bool>(features.showDailyGift));
    // These controls are settled here and not in SetData, so a feature bound after Init does not
    // bring its button back by itself. The offer buttons differ: SetDataOfferGroup works them out
    // again at each refresh.
    SetShown(leadedBoardBt, static_cast<bool>(features.showLeaderBoard));
    SetShown(profileBt, static_cast<bool>(features.showProfile));
    if (engine::SceneObject* bar = idleResourceBar.Get()) bar->SetActive(static_cast<bool>(features.showIdleBar));
    if (engine::SceneObject* group = extraGoldBtGroup.Get())
        group->SetActive(static_cast<bool>(features.setDataExtraGold));
    // An empty row template hides the list, and SetData then skips filling it.
    if (SimpleList* gifts = levelGiftList.Get()) gifts->Owner().SetActive(!features.levelGiftRow.empty());
}

void HomeScreen::SetData() {
    BaseScreen::SetData();
    ProgressData& progress = GamePlayUtil::userData().progressData;
    // Recomputed before the pages and the pager are touched, because OnSwipeStageChange reads
    // lastStage to decide whether a next stage can be offered.
    progress.lastStage = GamePlayUtil::GetLastStageFromBestLevel();
    const Features& features = GetFeatures();
    if (features.showIdleBar) features.showIdleBar();
    if (features.setDataExtraGold) features.setDataExtraGold();
    if (SimpleList* gifts = levelGiftList.Get(); gifts && !features.levelGiftRow.empty())
        gifts->SetData(GamePlayUtil::GetLevelGiftLevelData(), RowSource{{}, features.levelGiftRow});
    if (SimpleList* pages = mapStageList.Get()) pages->SetData(GamePlayUtil::GetMapStageItemData());
    // After the pages have been laid out, so the pager knows how many there are.
    engine::Ref<HomeScreen> self(this);
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner)) {
        runner->CallOnNextFrame([self] {
            HomeScreen* home = self.Get();
            if (!home) return;
            // curStage counts from 1 and the pager from 0, so stage 3 is shown at index 2. The
            // value is read when the callback runs, not when it is queued.
            if (SwipeList* pager = home->stageMapSwipteList.Get())
                pager->SetViewIndex(GamePlayUtil::userData().progressData.curStage - 1);
        });
    }
    SetDataLockButtons();
    SetDataOfferGroup();
    SetIdleBarOnline(!IsOffline());
    if (auto runner = CoroutineUtil::Instance(); singleton::Exists(runner)) {
        // Each refresh queues its own check, so several may fall due close together; the flag in
        // CheckNewStage lets one of them act.
        runner->ExecuteDelayInRealTime(kNewStageDelay, [self] {
            if (HomeScreen* home = self.Get()) home->CheckNewStage();
        });
    }
}

void HomeScreen::CheckNewStage() {
    if (!newStateUnlock) return;
    // Cleared before the move, so a second queued check cannot advance the pager by another stage.
    newStateUnlock = false;
    AutoChangeCurStage();
}

void HomeScreen::SetDataLockButtons() {
    // Equality here means out of step, since one flag says locked and the other unlocked. If
    // isLock is true and the gift is unlocked, SetLock(false) follows; if isLock is true and it is
    // still locked, nothing is called. SetLock thus runs on a change alone.
    if (LockButton* bt = dailyGiftBt.Get(); bt && bt->isLock == GamePlayUtil::IsUnlockDailyGift())
        bt->SetLock(!GamePlayUtil::IsUnlockDailyGift());
    if (LockButton* bt = leadedBoardBt.Get(); bt && bt->isLock == GamePlayUtil::IsUnlockLeaderBoard())
        bt->SetLock(!GamePlayUtil::IsUnlockLeaderBoard());
    if (LockButton* bt = achievementBt.Get(); bt && !bt->isLock) bt->SetLock(true);
}

void HomeScreen::SetIdleBarOnline(bool online) {
    if (const auto& set = GetFeatures().setIdleBarOnline) set(online);
    engine::SceneObject* bar = idleResourceBar.Get();
    if (!bar) return;
    auto* group = bar->GetComponent<engine::CanvasGroup>();
    // Added on first need, so the bar's template does not have to carry a CanvasGroup.
    if (!group) group = &bar->AddComponent<engine::CanvasGroup>();
    // Offline the bar turns fully transparent and takes no input, but its object stays active;
    // whether it is active at all was decided in Init by the feature being bound.
    group->alpha = online ? 1.f : 0.f;
    group->interactable = online;
    group->blocksRaycasts = online;
}

void HomeScreen::SetDataOfferGroup() {
    const Features& features = GetFeatures();
    const bool store = GamePlayUtil::IsUnlockStore();
    // The three packs form a ladder with at most one offer showing: owning nothing shows beginner,
    // owning beginner shows master, owning both shows legend. A player with master but not
    // beginner still sees the beginner offer.
    const bool beginner = Owns(ProductCodeName::BEGINNER_PACK), master = Owns(ProductCodeName::MASTER_PACK);
    const bool goldOffers = static_cast<bool>(features.showGoldOffer);
    SetShown(beginnerOfferBt, goldOffers && store && !beginner);
    SetShown(masterOfferBt, goldOffers && store && beginner && !master);
    SetShown(legendOfferBt, goldOffers && store && beginner && master && !Owns(ProductCodeName::LEGEND_PACK));
    // The speed offer has its own rule and does not wait for the store to unlock.
    SetShown(gameSpeedOffetBt, features.showSpeedUpOffer && GamePlayUtil::IsShowGameSpeedIAP());
    // The remove-ads offer hides with its frame, which is its parent.
    if (engine::Button* bt = removeAdsOfferBt.Get())
        if (engine::SceneObject* parent = bt->Owner().Parent())
            parent->SetActive(features.showRemoveAdsOffer && store && !Owns(ProductCodeName::REMOVE_ADS));
}

void HomeScreen::OnBattleBtClick() {
    if (auto controller = GameController::Instance(); singleton::Exists(controller)) controller->StartMapMain();
}

void HomeScreen::OnProfileBtClick() {
    if (const auto& show = GetFeatures().showProfile) show();
}

void HomeScreen::OnBeginnerOfferBtClick() {
    // The slot is tested again at the click, because calling an empty std::function throws.
    if (const auto& show = GetFeatures().showGoldOffer) show(ProductCodeName::BEGINNER_PACK);
}

void HomeScreen::OnMasterOfferBtClick() {
    if (const auto& show = GetFeatures().showGoldOffer) show(ProductCodeName::MASTER_PACK);
}

void HomeScreen::OnLegendOfferBtClick() {
    if (const auto& show = GetFeatures().showGoldOffer) show(ProductCodeName::LEGEND_PACK);
}

void HomeScreen::OnGameSpeedOfferBtClick() {
    if (const auto& show = GetFeatures().showSpeedUpOffer) show();
}

void HomeScreen::OnRemoveAdsOfferBtClick() {
    if (const auto& show = GetFeatures().showRemoveAdsOffer) show();
}

void HomeScreen::AutoChangeCurStage() {
    const int cur = GamePlayUtil::userData().progressData.curStage;
    // With 10 configured stages, stage 9 moves the pager on and stage 10 shows the all-stages
    // message instead. curStage is not written here; that is left to OnSwipeStageChange when the
    // pager reports its new centre.
    if (cur < GamePlayUtil::GetTotalStageCfgCount()) {
        if (SwipeList* pager = stageMapSwipteList.Get()) pager->Next();
        return;
    }
    if (auto confirm = ConfirmPopup::Instance(); singleton::Exists(confirm))
        confirm->Show(Localization::GetString("CONFIRM_ALL_STAGE_TIT"),
                      Localization::GetString("CONFIRM_ALL_STAGE_DES"), {}, true, false);
}

void HomeScreen::OnSwipeStageChange(int index) {
    ProgressData& progress = GamePlayUtil::userData().progressData;
    progress.curStage = index + 1;
    // lastStage can run past the configured stages, so the smaller number is the limit. With 10
    // stages and lastStage 4, index 2 becomes stage 3 and both arrows show; index 3 becomes stage
    // 4 and the next arrow hides.
    const int last = std::min(GamePlayUtil::GetTotalStageCfgCount(), progress.lastStage);
    SetShown(previousStageBt, progress.curStage > 1);
    SetShown(nextStageBt, progress.curStage < last);
}

void HomeScreen::OnLeftDropDownStageChange(bool isOpen) {
    // Opening the menu counts as having seen its badge; closing changes nothing.
    if (!isOpen) return;
    if (NotifyIcon* badge = dropDownNotifyIcon.Get()) badge->SetNoticed(true);
}
