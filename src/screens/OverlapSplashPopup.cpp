#include "screens/OverlapSplashPopup.h"

#include "engine/core/Engine.h"

void OverlapSplashPopup::OnSingletonCreate() {
    SetState(true, false);
    SetIsShow(true);
}

void OverlapSplashPopup::OnStart() { StartRoutine(LoadMainScene()); }

engine::Routine OverlapSplashPopup::LoadMainScene() {
    engine::Engine& e = engine::Engine::Current();
    e.LoadScene("MainScene");
    auto wait = engine::WaitSeconds(kUnloadDelay);
    co_await wait;
    engine::Engine::Current().UnloadScene("LoadingScene");
}

void OverlapSplashPopup::OnUpdate() { EaseFill(engine::Engine::Current().GetTime().realDeltaTime); }
