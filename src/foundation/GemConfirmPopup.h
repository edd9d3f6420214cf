#pragma once
// Asks before gems are spent, with the price on the OK button. Spending is the callback's work.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"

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
        f.Add("priceTx", &GemConfirmPopup::priceTx);
    }

    engine::Ref<engine::Label> titleTx;
    engine::Ref<engine::Label> contentTx;
    engine::Ref<engine::Button> okBt;
    engine::Ref<engine::Label> priceTx;  // the price shown on okBt

private:
    Callback onAccept;
};
