/*
 * Ties four toggles to the saved settings: OnCreate connects each one to its flip function, and
 * SetData copies the saved values onto them.
 */
#include "screens/UserSettingGroup.h"

#include "data/GameUtil.h"
#include "rules/GamePlayUtil.h"

void UserSettingGroup::OnCreate() {
    // The switch's own state is not passed on: the setting flips, and the look follows it.
    auto bind = [this](const engine::Ref<ToggleButton>& toggle, bool (*flip)()) {
        // flip is captured by value because bind's parameters are gone by the time a tap arrives.
        // A toggle that is not set is skipped.
        if (ToggleButton* t = toggle.Get()) t->OnToggle.Add(*this, [flip](bool) { flip(); });
    };
    bind(musicBt, &GameUtil::ToggleMusic);
    bind(soundBt, &GameUtil::ToggleSound);
    bind(vibrateBt, &GameUtil::ToggleVibrate);
    bind(fxBt, &GameUtil::ToggleFx);
}

void UserSettingGroup::SetData() {
    const UserSettingData& s = GamePlayUtil::userData().settingData;
    if (ToggleButton* t = musicBt.Get()) t->SetState(s.IsMusic);
    if (ToggleButton* t = soundBt.Get()) t->SetState(s.IsSound);
    if (ToggleButton* t = vibrateBt.Get()) t->SetState(s.IsVibrate);
    if (ToggleButton* t = fxBt.Get()) t->SetState(s.IsFx);
}
