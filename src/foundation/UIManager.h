#pragma once
// The keeper of the interface: at boot it makes every screen, popup and panel from the template
// folders ui/screens, ui/popups and ui/panels; then it keeps the current and previous screen and
// the stack of open popups (their sorting orders and which of them take input), shows the bars
// and background that only belong outside battle, keeps the device awake in battle, routes the
// back key, anchors the main screens to the safe area and refills open views after each save.
#include <functional>
#include <string>
#include <vector>

#include "data/UserDataChangeObserver.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Canvas.h"
#include "foundation/BasePopup.h"
#include "foundation/BaseScreen.h"
#include "foundation/BaseUIPanel.h"
#include "foundation/MonoSingleton.h"

class UIManager : public MonoSingleton<UIManager>, public UserDataChangeObserver {
public:
    // The sorting order of an empty popup stack; the first popup goes one above it.
    static constexpr int kBaseSortingOrder = 100;

    void Init();
    void ShowScreen(BaseScreen& screen);
    void ShowPopup(BasePopup& popup);
    void HidePopup(BasePopup& popup);
    int GetTopPopupSortingOrder() const;
    bool IsHavePopup(bool includeIgnoreRaycast) const;
    // Switches input on every input-taking popup of the stack; tells whether there was one.
    bool SetRaycastForBelowPopup(bool isEnable);
    void CheckShowOtherUI(BaseScreen& screen);
    void HideAllPopup();
    void GoBackScreen();
    void OnBackPress();
    void RefeshPanel(engine::Rect safeArea);
    void OnUserDataChange() override;
    void CheckStartPopup() {}
    void OnFontChange() {}

    float GetScreenRatio() const;
    float DpToPx(float dp) const;
    float GetScaleFactor() const;
    static std::string GetGameObjectPath(const engine::SceneObject& object);
    static void RemoveAllChild(engine::SceneObject& parent);

    // Whether a tutorial runs; the tutorial panel installs it. The back key does nothing meanwhile.
    void SetTutorialCheck(std::function<bool()> check) { tutorialCheck_ = std::move(check); }
    // Something drawn over every view (a full-screen advert, the consent form) takes the back key
    // first; it answers whether it took it. Set once by the app's bindings.
    static inline std::function<bool()> backKeyCover;

    engine::Ref<BaseScreen> CurScreen() const { return curScreen; }
    engine::Ref<BaseScreen> PreviousScreen() const { return previousScreen; }
    const std::vector<engine::Ref<BasePopup>>& PopupStack() const { return popupStack; }
    bool IsInited() const { return isInited; }
    // A view made by Init, by the name its class is registered under ("BottomTabs").
    BaseScreen* FindScreen(const std::string& className) const;
    BaseUIPanel* FindPanel(const std::string& className) const;

    void OnUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<UIManager>& f) {
        f.Add("screenCanvas", &UIManager::screenCanvas);
        f.Add("popupCanvas", &UIManager::popupCanvas);
        f.Add("panelCanvas", &UIManager::panelCanvas);
        f.Add("canvasScaler", &UIManager::canvasScaler);
    }

    engine::Ref<engine::SceneObject> screenCanvas;
    engine::Ref<engine::SceneObject> popupCanvas;
    engine::Ref<engine::SceneObject> panelCanvas;
    engine::Ref<engine::Canvas> canvasScaler;

private:
    void LoadFolder(const std::string& folder, engine::SceneObject* parent, const char* layer);
    // The screen size in pixels, from the interface service's viewport.
    engine::Vec2 ScreenSize() const;
    static void KeepAwake(bool keepAwake);
    static bool IsBattleScreen(const BaseScreen& screen);

    engine::Ref<BaseScreen> curScreen;
    std::vector<engine::Ref<BasePopup>> popupStack;
    bool isInited = false;
    engine::Ref<BaseScreen> previousScreen;
    std::function<bool()> tutorialCheck_;
    engine::SignalSlot safeAreaSlot_;
};
