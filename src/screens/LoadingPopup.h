#pragma once
// The busy cover while an answer is awaited, with or without a dimmed background.
#include "foundation/PopupSingleton.h"

class LoadingPopup : public PopupSingleton<LoadingPopup> {
public:
    using BasePopup::Show;
    void Show(bool isHasBg) {
        if (auto* object = bg.Get()) object->SetActive(isHasBg);
        BasePopup::Show();
    }

    static void Describe(engine::Fields<LoadingPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("bg", &LoadingPopup::bg);
    }

    engine::Ref<engine::SceneObject> bg;
};
