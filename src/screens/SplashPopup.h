#pragma once
// The splash of the main scene: the title picture with the boot's progress, the game version, the
// backend account id and a hint, from the first step of the boot until the game starts.
#include <string>

#include "data/LocalizationObserver.h"
#include "engine/ui/Label.h"
#include "foundation/PopupSingleton.h"
#include "foundation/ProgressBar.h"

// The texts and bar both splashes share.
struct SplashParts {
    engine::Ref<ProgressBar> loadingBar;  // range 0..100
    engine::Ref<engine::Label> loadingTx;
    engine::Ref<engine::Label> hintText;
    engine::Ref<engine::Label> gameVerTx;  // optional
    engine::Ref<engine::Label> backendIDTx;

    // The creation step both splashes share: the bar's range.
    void InitBar();
    // The bar takes the value at once, without animation.
    void SetProgress(int progress);
    void SetBackendID(const std::string& id);
    void ShowVersion();
    // "LOADING_TEXT" with the value in place of {0}, or the fixed English pattern without it.
    static std::string ProgressText(int progress);

    template <class T>
    static void Describe(engine::Fields<T>& f) {
        f.Add("loadingBar", &T::loadingBar);
        f.Add("loadingTx", &T::loadingTx);
        f.Add("hintText", &T::hintText);
        f.Add("gameVerTx", &T::gameVerTx);
        f.Add("backendIDTx", &T::backendIDTx);
    }
};

class SplashPopup : public PopupSingleton<SplashPopup>, public SplashParts, public LocalizationObserver {
public:
    void Init() override;
    void SetData() override;
    void SetProgress(int progress) { SplashParts::SetProgress(progress); }
    void SetBackendID(const std::string& id) { SplashParts::SetBackendID(id); }
    void OnLocalizationLoadDone() override;
    void OnFontChange() override {}
    void OnDestroy() override;

    static void Describe(engine::Fields<SplashPopup>& f) {
        f.Inherit<BasePopup>();
        SplashParts::Describe(f);
    }

protected:
    void OnSingletonCreate() override;

private:
    bool observing_ = false;
};
