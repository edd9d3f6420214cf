/*
 * Fills an image from 0 to 1 over the time given to SetCoolDown, then empties it and switches its
 * own object off until the next call.
 */
#include "battle/ReloadIcon.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void ReloadIcon::Describe(engine::Fields<ReloadIcon>& f) { f.Add("icon", &ReloadIcon::icon); }

void ReloadIcon::OnCreate() { isShow = Owner().ActiveSelf(); }

void ReloadIcon::SetCoolDown(float time) {
    totalTime = time;
    passedTime = 0;
    if (engine::Image* image = icon.Get()) image->fillAmount = 0;
    Show(true);
}

void ReloadIcon::OnUpdate() {
    if (!isShow) return;
    passedTime += engine::Engine::Current().GetTime().deltaTime;
    engine::Image* image = icon.Get();
    // Tested before the division, so a time of 0 ends here; with 2 s to go, 0.5 s passed gives a
    // fill of 0.25.
    if (totalTime <= passedTime) {
        if (image) image->fillAmount = 0;
        Show(false);
        return;
    }
    if (image) image->fillAmount = passedTime / totalTime;
}

// The whole clock comes and goes; its template starts it hidden.
void ReloadIcon::Show(bool show) {
    isShow = show;
    Owner().SetActive(show);
}
