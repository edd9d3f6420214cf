#include "screens/OverlapSplashPopup.h"

#include "engine/core/Engine.h"

void OverlapSplashPopup::OnSingletonCreate() {
    // Visible on its own, without the interface manager that the main scene brings.
    SetState(true, false);
    SetIsShow(true);
    InitBar();
}

void OverlapSplashPopup::OnStart() {
    StartRoutine(LoadMainScene());
    StartRoutine(StepAsideForMainSplash());
}

// The main splash shows the boot's progress, takes the boot's popups and leaves when the game is
// ready. This one takes no touches, so it must not stay over the game for the rest of its seven
// seconds: it steps aside as soon as the main splash shows.
engine::Routine OverlapSplashPopup::StepAsideForMainSplash() {
    auto shown = engine::Until([] {
        auto splash = SplashPopup::Instance();
        return singleton::Exists(splash) && splash->IsShow();
    });
    co_await shown;
    SetState(false, false);
}

engine::Routine OverlapSplashPopup::LoadMainScene() {
    engine::Engine& e = engine::Engine::Current();
    // What the game makes from now on (a battle resumed at once, effects) belongs to the main
    // scene, not to the loading scene that is about to go.
    if (engine::Scene* main = e.LoadScene("MainScene")) e.SetActiveScene(*main);
    auto wait = engine::WaitSeconds(kUnloadDelay);
    co_await wait;
    engine::Engine::Current().UnloadScene("LoadingScene");
}
