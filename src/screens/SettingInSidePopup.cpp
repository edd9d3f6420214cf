/*
 * Opening the popup pauses the game and fills in the settings; each way out then decides whether
 * to lift that pause before the popup goes away.
 */
#include "screens/SettingInSidePopup.h"

#include "data/ConfigHelper.h"
#include "data/DataManager.h"
#include "data/GameUtil.h"
#include "engine/core/ComponentTypes.h"
#include "rules/GameController.h"
#include "rules/GamePlayUtil.h"

void SettingInSidePopup::Init() {
    BasePopup::Init();
    if (auto* bt = resumeTx.Get()) bt->onClick.Add(*this, [this] { OnResumeClick(); });
    if (auto* bt = endRoundBt.Get()) bt->onClick.Add(*this, [this] { OnEndRoundClick(); });
}

void SettingInSidePopup::Show() {
    BasePopup::Show();
    GameUtil::SetPauseGame(true);
    SetData();
}

void SettingInSidePopup::SetData() {
    BasePopup::SetData();
    if (auto* group = userSettingGroup.Get()) group->SetData();
    if (auto* t = verTx.Get()) t->SetText("CfgVer" + std::to_string(ConfigHelper::Config().configVer));
}

// Leaving by the close button or the back key is leaving to play on.
void SettingInSidePopup::OnCloseBtClick() {
    const engine::Button* bt = closeBt.Get();
    // Read before the base call, which may hide the popup and so make the button inactive. Without
    // an active close button the pause stays on.
    const bool closes = bt && bt->Owner().ActiveInHierarchy();
    BasePopup::OnCloseBtClick();
    if (closes) GameUtil::SetPauseGame(false);
}

void SettingInSidePopup::OnResumeClick() {
    GameUtil::SetPauseGame(false);
    Hide();
}

void SettingInSidePopup::OnEndRoundClick() {
    if (auto controller = GameController::Instance(); singleton::Exists(controller)) controller->ForceEndMap();
    UserData& user = GamePlayUtil::userData();
    // Ending the battle also turns automatic mode off. The bound switch is preferred so that the
    // battle screen handles the change itself; the fallback has to clear the flag and save it
    // here. With the mode already off, the switch is not touched, since a toggle would turn it on.
    if (user.settingData.IsAuto) {
        if (toggleAutoMode) {
            toggleAutoMode();
        } else {
            user.settingData.IsAuto = false;
            DataManager::SaveLocalUserData(0, true);
        }
    }
    Hide();
}

void RegisterSettingComponents() {
    engine::ComponentTypes::Register<UserSettingGroup>("UserSettingGroup");
    engine::ComponentTypes::Register<SettingInSidePopup>("SettingInSidePopup");
}
