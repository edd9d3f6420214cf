// Registers the battle's result, reward confirmation and in-battle settings views for templates.
#include "screens/FlowPopups.h"

#include "engine/core/ComponentTypes.h"
#include "screens/FlowSample.h"
#include "screens/GameOverPopup.h"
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
