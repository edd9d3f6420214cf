// Registers the battle's result, reward confirmation and in-battle settings views for templates.
#include "screens/FlowPopups.h"

#include "engine/core/ComponentTypes.h"
#include "rules/GameController.h"
#include "screens/FlowSample.h"
#include "screens/GameOverPopup.h"
#include "screens/GamePlayScreen.h"
#include "screens/IdleRewardConfirmPopup.h"
#include "screens/RewardAdsConfirmPopup.h"
#include "screens/SettingInSidePopup.h"
#include "screens/VideoAdsConfirmPopup.h"

void RegisterFlowPopupComponents() {
    using engine::ComponentTypes;
    RegisterGameOverComponents();
    RegisterSettingComponents();
    ComponentTypes::Register<VideoAdsConfirmPopup>("VideoAdsConfirmPopup");
    ComponentTypes::Register<RewardAdsConfirmPopup>("RewardAdsConfirmPopup");
    ComponentTypes::Register<IdleRewardConfirmPopup>("IdleRewardConfirmPopup");
    ComponentTypes::Register<FlowSample>("FlowSample");
}

void UseFlowSteps() {
    GameController::BattleSteps& steps = GameController::GetBattleSteps();
    steps.setGameSpeedTx = [](float display) {
        if (auto screen = GamePlayScreen::Instance()) screen->SetGameSpeedTx(display);
    };
    // Automatic mode goes off, and the battle screen's switch shows it (whatever it showed before).
    SettingInSidePopup::toggleAutoMode = [] {
        GamePlayUtil::userData().settingData.IsAuto = false;
        auto screen = GamePlayScreen::Instance();
        if (ToggleButton* toggle = screen ? screen->autoToggleBt.Get() : nullptr) toggle->SetState(false);
    };
}
