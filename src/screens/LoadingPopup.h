#pragma once
// The busy cover while an answer is awaited, with or without a dimmed background. It never holds
// the player for good: after a few seconds it offers its close button, and a caller may also
// give up on the wait after a time of its own (the cover then hides and the caller says why).
#include <functional>

#include "engine/core/Routine.h"
#include "foundation/PopupSingleton.h"

class LoadingPopup : public PopupSingleton<LoadingPopup> {
public:
    // Real seconds before the close button shows.
    static constexpr float kWayOutSeconds = 4;

    using BasePopup::Show;
    void Show(bool isHasBg);
    void Hide() override;
    // While the cover stays up, after seconds of real time: it hides and onGiveUp runs. Hiding the
    // cover first, or showing it again, forgets it.
    void GiveUpAfter(float seconds, std::function<void()> onGiveUp);

    static void Describe(engine::Fields<LoadingPopup>& f) {
        f.Inherit<BasePopup>();
        f.Add("bg", &LoadingPopup::bg);
    }

    engine::Ref<engine::SceneObject> bg;

private:
    void StopWaits();
    engine::RoutineHandle wayOut_, giveUp_;
};
