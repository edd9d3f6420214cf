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
    // A click on the battle screen's switch, so that its own event writes the setting.
    SettingInSidePopup::toggleAutoMode = [] {
        auto screen = GamePlayScreen::Instance();
        if (ToggleButton* toggle = screen ? screen->autoToggleBt.Get() : nullptr)
            toggle->Toggle();
        else
            GamePlayUtil::userData().settingData.IsAuto = false;  // no switch on screen: the setting itself
    };
}
