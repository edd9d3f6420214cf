#include "battle/ReloadIcon.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void ReloadIcon::Describe(engine::Fields<ReloadIcon>& f) { f.Add("icon", &ReloadIcon::icon); }

// Nothing to show until the first reload.
void ReloadIcon::OnCreate() {
    if (!isShow) Show(false);
}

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
    if (totalTime <= passedTime) {
        if (image) image->fillAmount = 0;
        Show(false);
        return;
    }
    if (image) image->fillAmount = passedTime / totalTime;
}

void ReloadIcon::Show(bool show) {
    isShow = show;
    if (engine::Image* image = icon.Get()) image->Owner().SetActive(show);
}
