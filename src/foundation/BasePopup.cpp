/*
 * Takes a popup from its first show to its being put away. Show prepares the view once, gives it
 * an order above the current top popup, registers it with the UI manager, makes it visible, and
 * then starts the animation and the blur. Hide tells the manager and cuts input at once, but with
 * a playing animator the canvas stays up until OnHideAniComplete switches it off. Without one, the
 * state changes immediately.
 */
#include "foundation/BasePopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BlurBehind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/UIManager.h"
#include "foundation/ViewParts.h"

namespace {
constexpr float kBlurMax = 5;
constexpr float kBlurTime = 0.25f;
}  // namespace

void BasePopup::OnCreate() { OnViewCreate(); }

void BasePopup::OnViewCreate() {
    isShow_ = false;
    isInited = false;
}

void BasePopup::Init() {
    isInited = true;
    if (auto* canvas = views::CanvasOf(*this)) {
        canvas->overrideSorting = true;
        canvas->sortingLayer = "Popup";
    }
    if (auto* a = views::TakeAnimatorFor(*this)) animator = a;
    if (auto* bt = closeBt.Get()) bt->onClick.Add(*this, [this] { OnCloseBtClick(); });
}

void BasePopup::Show() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    if (!isInited) Init();
    auto manager = UIManager::Instance();
    // The order is read before ShowPopup registers this popup, so it is one above whatever was on
    // top until now: over a popup at 103 this one gets 104.
    SetSortingOrder((manager ? manager->GetTopPopupSortingOrder() : UIManager::kBaseSortingOrder) + 1);
    if (manager) manager->ShowPopup(*this);
    SetState(true, !ignoreRaycast);
    // OnHideAniComplete switched the animator off, so a popup shown again needs it back on before
    // the animation is asked for.
    if (auto* a = animator.Get()) a->SetEnabled(true);
    PlayShowAnimation();
    if (blurFx) {
        // A fade still running from an earlier Hide would otherwise write its own sizes in between
        // those of the new fade.
        CoroutineUtil::StopRunningCoroutine(blurTask_);
        // The step holds a Ref and not a bare this, because the routine runs on CoroutineUtil and
        // may still be going when the popup is gone.
        engine::Ref<BasePopup> self(this);
        auto step = [self](float v) {
            if (auto* p = self.Get()) p->SetBlur(v, true);
        };
        auto runner = CoroutineUtil::Instance();
        if (runner)
            blurTask_ =
                runner->ExcuteSmoothChangeRealTime(std::function<void(float)>(step), 0.f, kBlurMax, kBlurTime, {});
        else
            SetBlur(kBlurMax, true);
    }
    // Comes last, so an override fills a view that is already initialised, sorted and registered.
    SetData();
}

void BasePopup::Hide() {
    if (!isInited) {
        engine::Log::Error("UI Popup has not been inited");
        return;
    }
    if (auto manager = UIManager::Instance()) manager->HidePopup(*this);
    // A popup on its way out takes no more taps: a second tap during the fade would do again
    // what the first one did (a claim would pay twice).
    SetEnableInput(false);
    PlayHideAnimation();
    if (blurFx) {
        CoroutineUtil::StopRunningCoroutine(blurTask_);
        engine::Ref<BasePopup> self(this);
        auto step = [self](float v) {
            if (auto* p = self.Get()) p->SetBlur(v, false);
        };
        auto runner = CoroutineUtil::Instance();
        if (runner)
            blurTask_ =
                runner->ExcuteSmoothChangeRealTime(std::function<void(float)>(step), kBlurMax, 0.f, kBlurTime, {});
        else
            SetBlur(0, false);
    }
}

void BasePopup::SetBlur(float size, bool active) {
    blurSize_ = size;
    auto* fx = blurFx.Get();
    if (!fx) return;
    fx->SetActive(active);
    // Size 0 to 5 becomes the renderer's scale-down, 2 (barely soft) to 12.
    if (auto* blur = fx->GetComponent<engine::BlurBehind>()) blur->strength = 2 + 2 * size;
}

void BasePopup::OnCloseBtClick() {
    auto* bt = closeBt.Get();
    if (bt && bt->Owner().ActiveInHierarchy()) Hide();
}

void BasePopup::PlayShowAnimation() {
    if (auto* a = animator.Get(); views::AnimatorPlays(a))
        a->SetBool("IsShow", true);
    else
        SetState(true, true);
}

void BasePopup::PlayHideAnimation() {
    if (auto* a = animator.Get(); views::AnimatorPlays(a)) {
        a->SetBool("IsShow", false);
        // Hidden again before its show began (in the same frame): there is no way out of the
        // hidden state to wait for, so it is put away now rather than left up for good.
        if (a->CurrentState() == "hidden") OnHideAniComplete();
    } else
        SetState(false, true);
}

// Ends an animated hide. A hide without a playing animator goes through SetState alone and leaves
// the object active, which is why Show tests for that before waking it.
void BasePopup::OnHideAniComplete() {
    SetState(false, true);
    if (auto* a = animator.Get()) a->SetEnabled(false);
    Owner().SetActive(false);
}

void BasePopup::SetState(bool isShow, bool isEnableRayCaster) {
    isShow_ = isShow;
    views::SetCanvasEnabled(*this, isShow);
    // Being hidden wins over the second argument: SetState(false, true) still leaves input off.
    views::SetReceivesInput(*this, isShow && isEnableRayCaster);
}

void BasePopup::SetSortingOrder(int order) {
    if (auto* canvas = views::CanvasOf(*this)) canvas->sortingOrder = order;
}

int BasePopup::GetSortingOrder() const {
    auto* canvas = views::CanvasOf(*this);
    return canvas ? canvas->sortingOrder : 0;
}

// A popup with ignoreRaycast stays without input even when the caller asks to enable it.
void BasePopup::SetEnableInput(bool isEnable) { views::SetReceivesInput(*this, isEnable && !ignoreRaycast); }
