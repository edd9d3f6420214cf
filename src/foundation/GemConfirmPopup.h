#pragma once
// Asks before gems are spent, with the price on the OK button, a gem price button that also shows
// whether the gems suffice and answers a press without enough with the lack-of-gems alert.
// Spending is the callback's work.
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ResourceButton.h"

class GemConfirmPopup : public PopupSingleton<GemConfirmPopup> {
public:
    using Callback = std::function<void()>;
    using BasePopup::Show;
    void Show(const std::string& tit, const std::string& content, int price, Callback onAccep);
    void Init() override;
    void onOkBtClick();

    static void Describe(engine::Fields<GemConfirmPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("titleTx", &GemConfirmPopup::titleTx);
        f.Add("contentTx", &GemConfirmPopup::contentTx);
        f.Add("okBt", &GemConfirmPopup::okBt);
    }

    engine::Ref<engine::Label> titleTx;
    engine::Ref<engine::Label> contentTx;
    engine::Ref<ResourceButton> okBt;  // set to gems in the template

private:
    Callback onAccept;
};
