#pragma once
// A title over a long text, for explanations and for errors the player should read.
#include <string>

#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"

class DetailInfoPopup : public PopupSingleton<DetailInfoPopup> {
public:
    using BasePopup::Show;
    void Show(const std::string& title, const std::string& content);

    static void Describe(engine::Fields<DetailInfoPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("titleTx", &DetailInfoPopup::titleTx);
        f.Add("contentTx", &DetailInfoPopup::contentTx);
    }

    engine::Ref<engine::Label> titleTx;
    engine::Ref<engine::Label> contentTx;
};
