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
    e.LoadScene("MainScene");
    auto wait = engine::WaitSeconds(kUnloadDelay);
    co_await wait;
    engine::Engine::Current().UnloadScene("LoadingScene");
}
