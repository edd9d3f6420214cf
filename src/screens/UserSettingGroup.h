#pragma once
// The four switches both settings popups share: music, sound, vibration and effects. A tap flips
// the setting (which applies at once and saves); SetData shows the saved settings.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/ToggleButton.h"

class UserSettingGroup : public engine::Component {
public:
    void OnCreate() override;
    void SetData();

    static void Describe(engine::Fields<UserSettingGroup>& f) {
        f.Add("musicBt", &UserSettingGroup::musicBt);
        f.Add("soundBt", &UserSettingGroup::soundBt);
        f.Add("vibrateBt", &UserSettingGroup::vibrateBt);
        f.Add("fxBt", &UserSettingGroup::fxBt);
    }

    engine::Ref<ToggleButton> musicBt;
    engine::Ref<ToggleButton> soundBt;
    engine::Ref<ToggleButton> vibrateBt;
    engine::Ref<ToggleButton> fxBt;
};
