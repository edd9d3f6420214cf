#pragma once
// Offered when the boot cannot log in for any reason but a wrong password: it says what still
// works offline, and its OK lets the boot go on with the local data.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"

class OfflinePopup : public PopupSingleton<OfflinePopup> {
public:
    using Action = std::function<void()>;
    using BasePopup::Show;
    void Show(Action onAccept);
    void Init() override;
    void OnOkClick();
    // The unlock rules live with the game rules; they tell this popup which lines apply.
    static inline std::function<bool()> isUnlockDailyGift;
    static inline std::function<bool()> isUnlockGoldExtra;
    static std::string OfflineText();

    static void Describe(engine::Fields<OfflinePopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("okBt", &OfflinePopup::okBt);
        f.Add("contentTx", &OfflinePopup::contentTx);
    }

    engine::Ref<engine::Button> okBt;
    engine::Ref<engine::Label> contentTx;
    Action onOkAction;

private:
    // Lays the popup out at once with the frame grown to the whole text.
    void FitFrameToText(engine::Label& label);
    float templateHeight_ = 0;
};
