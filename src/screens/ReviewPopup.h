/*
 * Show stores the two actions, and the click handlers added once in Init read them at click time,
 * so a click runs the actions of the latest Show.
 */
#pragma once
// A plain accept or cancel prompt; either choice runs its action, then the popup hides.
#include <functional>

#include "engine/ui/Button.h"
#include "foundation/PopupSingleton.h"

class ReviewPopup : public PopupSingleton<ReviewPopup> {
public:
    using Action = std::function<void()>;
    using BasePopup::Show;
    void Show(Action accept, Action cancel) {
        BasePopup::Show();
        onAccept = std::move(accept);
        onCancel = std::move(cancel);
    }
    void Init() override {
        BasePopup::Init();
        if (auto* bt = okBt.Get()) bt->onClick.Add(*this, [this] { Choose(onAccept); });
        if (auto* bt = cancelBt.Get()) bt->onClick.Add(*this, [this] { Choose(onCancel); });
    }

    static void Describe(engine::Fields<ReviewPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("okBt", &ReviewPopup::okBt);
        f.Add("cancelBt", &ReviewPopup::cancelBt);
    }

    engine::Ref<engine::Button> okBt;
    engine::Ref<engine::Button> cancelBt;
    Action onAccept;
    Action onCancel;

private:
    void Choose(const Action& action) {
        // Runs a copy, because the action may call Show and replace the stored function while it
        // is still executing. An empty action is skipped and the popup just hides.
        if (Action run = action) run();
        Hide();
    }
};
