#pragma once
// The cloud cover that hides the switch between home and battle. The caller builds the battle
// while it covers the screen (onShowDone) and goes on once it uncovers (onHide). It stays at
// least defaultShowTime after Show however fast the work behind it is, so it never flickers.
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"

class CloudPopup : public PopupSingleton<CloudPopup> {
public:
    using Callback = std::function<void()>;
    using BasePopup::Show;
    void Show(Callback onShowDone, Callback onHide);
    // The same, and hides by itself showTime seconds after it has appeared. The shortest stay
    // still counts from the last Show.
    void ShowAndAutoHide(Callback onShowDone, Callback onHide, float showTime);
    void Hide() override;
    void OnShowAniComplete() override;

    static void Describe(engine::Fields<CloudPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("hintText", &CloudPopup::hintText);
        f.Add("defaultShowTime", &CloudPopup::defaultShowTime);
    }

    engine::Ref<engine::Label> hintText;
    float defaultShowTime = 1.5f;

private:
    void Cover(Callback onShowDone, Callback onHide);
    void HideNow();
    static double Now();

    Callback onShowDone;
    Callback onHide;
    bool isAutoHide = false;
    float customShowTime = 0;
    double startShowTime = 0;
};
