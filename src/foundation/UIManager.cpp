/*
 * Creates the game's screens, popups and panels from template folders and keeps track of which are
 * open. Init has to run first, as the later lookups search the views it places under the three
 * canvases. curScreen and previousScreen hold the screen history, and popupStack holds the open
 * popups with the newest last; together they decide which view takes input and what the back key
 * closes. The manager also fits some views to the safe area and passes changes of user data on to
 * the open ones.
 */
#include "foundation/UIManager.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/BgController.h"
#include "foundation/ScreenSaveAreaDectector.h"
#include "foundation/ViewParts.h"
#include "platform/SleepSwitch.h"

namespace {

// Whether an active object of this name exists in any loaded scene.
bool ActiveObjectNamed(const std::string& name) {
    for (const auto& scene : engine::Engine::Current().Scenes()) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            bool found = false;
            // The callback cannot stop the walk, so a match is carried along in found until the
            // whole tree has been visited.
            scene->Root(i).ForEach(
                [&](engine::SceneObject& o) { found = found || (o.ActiveInHierarchy() && o.Name() == name); });
            if (found) return true;
        }
    }
    return false;
}

// "ui/panels/TopResourceBar" gives "TopResourceBar"; a path without a slash comes back whole.
std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Searches inactive children too, because LoadFolder leaves screens and popups inactive. Gives the
// first view whose class name matches, or null if there is none or the parent is gone.
template <class V>
V* FindView(const engine::Ref<engine::SceneObject>& parent, const std::string& className) {
    auto* holder = parent.Get();
    if (!holder) return nullptr;
    for (V* view : holder->GetComponentsInChildren<V>(true))
        if (views::ClassName(*view) == className) return view;
    return nullptr;
}

}  // namespace

void UIManager::Init() {
    if (isInited) return;
    // The folders come before the safe area, since RefeshPanel finds the views to anchor by name
    // and passes over those that do not exist yet.
    LoadFolder("ui/screens", screenCanvas.Get(), "Screen");
    LoadFolder("ui/popups", popupCanvas.Get(), "Popup");
    LoadFolder("ui/panels", panelCanvas.Get(), "Panel");
    safeAreaSlot_ = ScreenSaveAreaDectector::OnSafeAreaChanged().Add(*this, [this](engine::Rect r) { RefeshPanel(r); });
    if (auto watcher = ScreenSaveAreaDectector::Instance())
        watcher->UpdateSaveArea();
    else
        RefeshPanel(ScreenSaveAreaDectector::ReadSafeArea());
    popupStack.clear();
    isInited = true;
    UserDataChangeListeners::Add(*this);
}

void UIManager::LoadFolder(const std::string& folder, engine::SceneObject* parent, const char* layer) {
    auto* templates = engine::Engine::Current().FindService<engine::Templates>();
    if (!templates) {
        engine::Log::Error("UIManager: no templates to make the views of {}", folder);
        return;
    }
    for (const std::string& path : templates->ListFolder(folder)) {
        // A view that already stands active in a scene under the template's name is kept, and no
        // second copy is made.
        if (ActiveObjectNamed(BaseName(path))) continue;
        engine::SceneObject* made = templates->Instantiate(path, parent);
        if (!made) continue;
        const bool isPanel = std::string(layer) == "Panel";
        if (auto* canvas = made->GetComponent<engine::Canvas>()) {
            // Panels stay active, unlike screens and popups, so the disabled canvas is what keeps
            // a new panel from being drawn.
            canvas->SetEnabled(false);
            const bool tutorial = isPanel && made->GetComponent<BaseUIPanel>() &&
                                  views::ClassName(*made->GetComponent<BaseUIPanel>()) == "TutorialPanel";
            canvas->sortingLayer = tutorial ? "Tut" : layer;
        }
        if (!isPanel) made->SetActive(false);
    }
}

// Showing the current screen again hides nothing and leaves previousScreen alone, but still brings
// the panels, the background and the sleep setting up to date.
void UIManager::ShowScreen(BaseScreen& screen) {
    BaseScreen* current = curScreen.Get();
    if (!current || current != &screen) {
        if (current) {
            current->Hide();
            previousScreen = current;
        }
        curScreen = &screen;
    }
    CheckShowOtherUI(screen);
}

void UIManager::ShowPopup(BasePopup& popup) {
    if (!popup.ignoreRaycast) {
        // Runs before the new popup joins the stack, so that one keeps its input. If no popup
        // below takes raycasts, the screen is the next thing underneath and loses its input
        // instead.
        if (!SetRaycastForBelowPopup(false))
            if (auto* screen = curScreen.Get()) screen->SetEnableInput(false);
    }
    const engine::Ref<BasePopup> ref(&popup);
    // A popup shown twice keeps its one place in the stack.
    if (std::find(popupStack.begin(), popupStack.end(), ref) == popupStack.end()) popupStack.push_back(ref);
}

void UIManager::HidePopup(BasePopup& popup) {
    // Removed first, so the closing popup does not get its input back with the others.
    std::erase(popupStack, engine::Ref<BasePopup>(&popup));
    SetRaycastForBelowPopup(true);
    // Popups that ignore raycasts do not count here: the screen takes input again even while one
    // of them is open.
    if (!IsHavePopup(false)) {
        if (auto* screen = curScreen.Get()) {
            screen->SetEnableInput(true);
            KeepAwake(views::ClassName(*screen) == "GamePlayScreen");
        }
    }
}

// Applies to every open popup except those that ignore raycasts, and returns whether there was
// one, which tells ShowPopup if the screen has to be blocked.
bool UIManager::SetRaycastForBelowPopup(bool isEnable) {
    bool found = false;
    for (auto it = popupStack.rbegin(); it != popupStack.rend(); ++it) {
        BasePopup* p = it->Get();
        if (!p || p->ignoreRaycast) continue;
        p->SetEnableInput(isEnable);
        found = true;
    }
    return found;
}

// Skips popups that no longer exist and falls back to kBaseSortingOrder when none is left.
int UIManager::GetTopPopupSortingOrder() const {
    for (auto it = popupStack.rbegin(); it != popupStack.rend(); ++it)
        if (BasePopup* p = it->Get()) return p->GetSortingOrder();
    return kBaseSortingOrder;
}

bool UIManager::IsHavePopup(bool includeIgnoreRaycast) const {
    return std::any_of(popupStack.begin(), popupStack.end(), [includeIgnoreRaycast](const engine::Ref<BasePopup>& r) {
        BasePopup* p = r.Get();
        return p && (includeIgnoreRaycast || !p->ignoreRaycast);
    });
}

bool UIManager::IsBattleScreen(const BaseScreen& screen) {
    const std::string name = views::ClassName(screen);
    return name == "GamePlayScreen" || name == "GamePlayTestScreen";
}

// Goes by curScreen and not by its argument, so ShowScreen has to set curScreen before calling
// this.
void UIManager::CheckShowOtherUI(BaseScreen& /*screen*/) {
    BaseScreen* current = curScreen.Get();
    const bool battle = current && IsBattleScreen(*current);
    KeepAwake(battle);
    if (auto bg = BgController::Instance(); singleton::Exists(bg)) bg->SetShow(!battle);
    for (const char* name : {"BottomTabs", "TopResourceBar"}) {
        if (BaseUIPanel* panel = FindPanel(name)) {
            if (battle)
                panel->Hide();
            else
                panel->Show();
        }
    }
}

void UIManager::HideAllPopup() {
    // Hiding a popup may change popupStack, and HidePopup erases from it, so the loop runs over a
    // copy.
    const std::vector<engine::Ref<BasePopup>> open = popupStack;
    popupStack.clear();
    for (const auto& r : open)
        if (BasePopup* p = r.Get()) p->Hide();
}

// Remembers a single step back; without a previous screen nothing happens.
void UIManager::GoBackScreen() {
    if (BaseScreen* previous = previousScreen.Get()) previous->Show();
}

// The first taker wins: backKeyCover, then the tutorial check, then the newest popup, then the
// screen. A popup with ignoreEscapeBt still uses up the press, so nothing beneath it closes.
void UIManager::OnBackPress() {
    if (backKeyCover && backKeyCover()) return;
    if (tutorialCheck_ && tutorialCheck_()) return;
    if (!popupStack.empty()) {
        BasePopup* top = popupStack.back().Get();
        if (!top || top->ignoreEscapeBt) return;
        top->OnCloseBtClick();
        return;
    }
    if (BaseScreen* screen = curScreen.Get()) screen->OnCloseBtClick();
}

void UIManager::OnUpdate() {
    auto* input = engine::Engine::Current().FindService<engine::InputQueue>();
    if (!input) return;
    for (const auto& e : input->Events()) {
        if (e.kind == engine::InputKind::Back) {
            OnBackPress();
            // Several back events in one frame count as one press, so a single frame does not
            // close two views.
            break;
        }
    }
}

// Anchors are fractions of the screen. On 1080 x 1920, a safe area at y = 60 that is 1800 high and
// of full width gives (0, 0.03125) and (1, 0.96875).
void UIManager::RefeshPanel(engine::Rect safeArea) {
    const engine::Vec2 screen = ScreenSize();
    // A screen without a size yet would mean dividing by zero.
    if (screen.x <= 0 || screen.y <= 0) return;
    const engine::Vec2 anchorMin{safeArea.x / screen.x, safeArea.y / screen.y};
    const engine::Vec2 anchorMax{(safeArea.x + safeArea.w) / screen.x, (safeArea.y + safeArea.h) / screen.y};
    auto anchor = [&](engine::Component* view) {
        if (!view) return;
        if (auto* rect = view->Owner().GetComponent<engine::RectTransform>()) {
            rect->anchorMin = anchorMin;
            rect->anchorMax = anchorMax;
        }
    };
    for (const char* name : {"HomeScreen", "UpgradeScreen", "GarageScreen", "GamePlayScreen"}) anchor(FindScreen(name));
    anchor(FindPanel("TopResourceBar"));
}

void UIManager::OnUserDataChange() {
    // Collected first: a refresh may open or close views.
    std::vector<engine::Ref<engine::Component>> open;
    // The second argument is a null pointer that only carries the view type to search for. Only
    // screens and popups are collected, so panels get no SetData from here.
    auto collect = [&open](const engine::Ref<engine::SceneObject>& holder, auto* kind) {
        using V = std::remove_pointer_t<decltype(kind)>;
        if (auto* h = holder.Get())
            for (V* v : h->template GetComponentsInChildren<V>(true))
                if (v->Owner().ActiveInHierarchy()) open.emplace_back(v);
    };
    collect(screenCanvas, static_cast<BaseScreen*>(nullptr));
    collect(popupCanvas, static_cast<BasePopup*>(nullptr));
    for (const auto& r : open) {
        // A view destroyed by an earlier refresh gives null here; both casts then give null and it
        // is skipped.
        engine::Component* c = r.Get();
        if (auto* screen = dynamic_cast<BaseScreen*>(c))
            screen->SetData();
        else if (auto* popup = dynamic_cast<BasePopup*>(c))
            popup->SetData();
    }
}

// Undoes the registration made in Init, so that no change is reported to a manager that is gone.
void UIManager::OnDestroy() { UserDataChangeListeners::Remove(*this); }

// Without a UiSystem the size is taken as 1080 x 1920, the same as the fallback reference in
// GetScaleFactor.
engine::Vec2 UIManager::ScreenSize() const {
    if (auto* ui = engine::Engine::Current().FindService<engine::UiSystem>()) return ui->CurrentViewport().Size();
    return {1080, 1920};
}

// Height over width: 1080 x 1920 gives about 1.78.
float UIManager::GetScreenRatio() const {
    const engine::Vec2 size = ScreenSize();
    const float ratio = size.y / size.x;
    engine::Log::Info("Screen ratio: {}", ratio);
    return ratio;
}

// The density is worked out from the drag threshold, which is kDragThreshold times the density. At
// density 3, 16 dp become 48 pixels; with no density known they become 32.
float UIManager::DpToPx(float dp) const {
    auto* ui = engine::Engine::Current().FindService<engine::UiSystem>();
    // The service keeps density as dots per inch over 160; with none known, assume twice that.
    const float density = ui ? ui->DragThreshold() / engine::UiSystem::kDragThreshold : 0;
    return density > 0 ? dp * density : dp * 2;
}

// Takes the smaller ratio so that the reference layout fits both ways: 1080 x 2400 against 1080 x
// 1920 gives min(1.25, 1) = 1.
float UIManager::GetScaleFactor() const {
    const engine::Vec2 size = ScreenSize();
    const engine::Vec2 reference = canvasScaler ? canvasScaler->referenceResolution : engine::Vec2{1080, 1920};
    return std::min(size.y / reference.y, size.x / reference.x);
}

std::string UIManager::GetGameObjectPath(const engine::SceneObject& object) { return object.Path(); }

void UIManager::RemoveAllChild(engine::SceneObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).Destroy();
}

BaseScreen* UIManager::FindScreen(const std::string& className) const {
    return FindView<BaseScreen>(screenCanvas, className);
}

BaseUIPanel* UIManager::FindPanel(const std::string& className) const {
    return FindView<BaseUIPanel>(panelCanvas, className);
}

void UIManager::KeepAwake(bool keepAwake) { platform::SleepSwitch::SetPreventSleep(keepAwake); }
