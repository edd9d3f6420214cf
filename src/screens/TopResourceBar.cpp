/*
 * Keeps the gold and gem counters in step with the user data. Resource reports reach UpdateTx
 * through OnResourceChange, and UpdateTx either counts up or writes the balance directly. The lock
 * holds both counters back until it is released, when they catch up. The settings button chooses
 * its popup by whether a battle is going on.
 */
#include "screens/TopResourceBar.h"

#include "battle/MapBase.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/FormatUtil.h"
#include "foundation/UIManager.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"
#include "screens/SettingInSidePopup.h"
#include "screens/SettingOutSidePopup.h"

void TopResourceBar::Init() {
    BaseUIPanel::Init();
    // The first report comes at once, so the counters count up from 0 to the balances.
    GamePlayUtil::AddResourceChangeObserver(*this, this);
    if (engine::Button* bt = settingBt.Get()) bt->onClick.Add(*this, [this] { OnSettingBtClick(); });
}

void TopResourceBar::OnDestroy() { GamePlayUtil::RemoveResourceObserver(*this); }

void TopResourceBar::OnResourceChange(RESOURCE_TYPE type) {
    if (type == RESOURCE_TYPE::GEM)
        UpdateGemTx();
    else if (type == RESOURCE_TYPE::GOLD)
        UpdateGoldTx();
}

void TopResourceBar::UpdateGoldTx() { UpdateTx(goldQuantityTx, goldQuantity, GamePlayUtil::userData().gold); }

void TopResourceBar::UpdateGemTx() { UpdateTx(gemQuantityTx, gemQuantity, GamePlayUtil::userData().gem); }

void TopResourceBar::UpdateTx(const engine::Ref<engine::Label>& label, int64_t& shown, int64_t balance) {
    // A report that comes while locked is not queued. Nothing is lost by that, since
    // SetLockChange(false) reads the current balances afresh.
    if (isLock) return;
    auto runner = CoroutineUtil::Instance();
    if (enableTxChangeFx && singleton::Exists(runner)) {
        // A count-up still running is left alone: the one that ends last shows the latest balance.
        engine::Ref<engine::Label> target = label;
        // The callback runs after this method has returned, so it holds its own Ref and checks it
        // at each value.
        runner->ExcuteSmoothChangeRealTime(CoroutineUtil::ValueTask<int64_t>([target](int64_t value) {
                                               if (engine::Label* l = target.Get())
                                                   l->SetText(FormatUtil::FormatNumber(static_cast<double>(value)));
                                           }),
                                           shown, balance, kCountUpTime, {});
    } else if (engine::Label* l = label.Get()) {
        l->SetText(FormatUtil::FormatNumber(static_cast<double>(balance)));
    }
    // Takes the target at once, not when the count-up ends. If gold goes from 100 to 250 and then
    // to 300, the second count-up starts at 250 even while the first is still on its way.
    shown = balance;
}

void TopResourceBar::SetLockChange(bool lock) {
    // The flag must change before the updates below, which would otherwise return at UpdateTx's
    // lock check.
    isLock = lock;
    if (lock) return;
    UpdateGoldTx();
    UpdateGemTx();
}

void TopResourceBar::SetShowCoint(bool showCoint) {
    if (engine::Animator* a = animator.Get()) a->SetBool("IsShowCoin", showCoint);
}

void TopResourceBar::OnSettingBtClick() {
    bool inBattle = false;
    // The battle popup needs the battle screen to be showing and its current map to be ongoing. A
    // map that is no longer ongoing, or a missing controller, leads to the outside popup.
    if (auto manager = UIManager::Instance(); singleton::Exists(manager))
        if (BaseScreen* battle = manager->FindScreen("GamePlayScreen"); battle && battle->IsShow()) {
            auto controller = GameController::Instance();
            const MapBase* map = singleton::Exists(controller) ? controller->curMap.Get() : nullptr;
            inBattle = map && map->isOnGoing;
        }
    if (inBattle) {
        if (auto popup = SettingInSidePopup::Instance(); singleton::Exists(popup)) popup->Show();
    } else if (auto popup = SettingOutSidePopup::Instance(); singleton::Exists(popup)) {
        popup->Show();
    }
}
