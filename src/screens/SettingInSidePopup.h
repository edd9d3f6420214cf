#pragma once
// The settings of a running battle: the four switches, the configuration version, resume and
// end-the-battle. It pauses the battle while open; leaving it by resume, the close button or the
// back key resumes, while ending the battle leaves the game paused for the battle's end.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "screens/UserSettingGroup.h"

class SettingInSidePopup : public PopupSingleton<SettingInSidePopup> {
public:
    void Init() override;
    void Show() override;
    void SetData() override;
    void OnCloseBtClick() override;
    void OnResumeClick();
    void OnEndRoundClick();

    // The battle screen's automatic-mode switch, clicked; bound by the battle screen. Unbound,
    // automatic mode is switched off in the settings directly.
    static inline std::function<void()> toggleAutoMode;

    static void Describe(engine::Fields<SettingInSidePopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("userSettingGroup", &SettingInSidePopup::userSettingGroup);
        f.Add("endRoundBt", &SettingInSidePopup::endRoundBt);
        f.Add("resumeTx", &SettingInSidePopup::resumeTx);
        f.Add("verTx", &SettingInSidePopup::verTx);
    }

    engine::Ref<UserSettingGroup> userSettingGroup;
    engine::Ref<engine::Button> endRoundBt;
    engine::Ref<engine::Button> resumeTx;
    engine::Ref<engine::Label> verTx;
};

void RegisterSettingComponents();
