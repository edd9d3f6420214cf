#pragma once
// The splash of the first scene. It shows at once, has the main scene loaded beside it, steps
// aside when the main splash shows, and after seven seconds of game time unloads its own scene.
// It does not wait for the load to finish before counting.
#include "foundation/PopupSingleton.h"
#include "screens/SplashPopup.h"

class OverlapSplashPopup : public PopupSingleton<OverlapSplashPopup>, public SplashParts {
public:
    static constexpr float kUnloadDelay = 7;

    void Init() override { BasePopup::Init(); }
    void Hide() override { BasePopup::Hide(); }
    void SetProgress(int progress) { SplashParts::SetProgress(progress); }
    void SetBackendID(const std::string& id) { SplashParts::SetBackendID(id); }
    void OnStart() override;

    static void Describe(engine::Fields<OverlapSplashPopup>& f) {
        f.Inherit<BasePopup>();
        SplashParts::Describe(f);
    }

protected:
    void OnSingletonCreate() override;

private:
    engine::Routine LoadMainScene();
    engine::Routine StepAsideForMainSplash();
};
