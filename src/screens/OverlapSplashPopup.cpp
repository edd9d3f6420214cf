#include "screens/OverlapSplashPopup.h"

#include "engine/core/Engine.h"

void OverlapSplashPopup::OnSingletonCreate() {
    // Visible on its own, without the interface manager that the main scene brings.
    SetState(true, false);
    SetIsShow(true);
    InitBar();
}

void OverlapSplashPopup::OnStart() { StartRoutine(LoadMainScene()); }

engine::Routine OverlapSplashPopup::LoadMainScene() {
    engine::Engine& e = engine::Engine::Current();
    // What the game makes from now on (a battle resumed at once, effects) belongs to the main
    // scene, not to the loading scene that is about to go.
    if (engine::Scene* main = e.LoadScene("MainScene")) e.SetActiveScene(*main);
    auto wait = engine::WaitSeconds(kUnloadDelay);
    co_await wait;
    engine::Engine::Current().UnloadScene("LoadingScene");
}
