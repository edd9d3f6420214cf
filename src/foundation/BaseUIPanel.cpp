/*
 * Switches a panel between shown and hidden through its canvas and input, without touching the
 * object's active flag. Both directions go through SetState; an animated hide leaves that call to
 * OnHideAniComplete.
 */
#include "foundation/BaseUIPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ViewParts.h"

void BaseUIPanel::OnCreate() { OnViewCreate(); }

void BaseUIPanel::OnViewCreate() {
    // Show runs Init itself, so isInited is cleared only in the hidden branch; clearing it after
    // Show would make the next Show add up a second Init.
    if (IsDefaultShow) {
        Show();
    } else {
        SetState(false);
        isInited = false;
    }
}

void BaseUIPanel::Init() {
    isInited = true;
    views::SetSortingLayer(*this, overrideSortingLayer.empty() ? std::string("Panel") : overrideSortingLayer);
    if (auto* a = views::TakeAnimatorFor(*this)) animator = a;
    SetState(false);
}

void BaseUIPanel::Show() {
    if (!isInited) Init();
    // The canvas goes on before the animation starts, since OnShowAniComplete does nothing here
    // and would not turn it on later.
    SetState(true);
    if (auto* a = animator.Get(); views::AnimatorPlays(a))
        PlayShowAnimation();
    else
        SetState(true);
    SetData();
}

void BaseUIPanel::Hide() {
    if (!isInited) {
        engine::Log::Error("UI Panel has not been inited");
        return;
    }
    if (auto* a = animator.Get(); views::AnimatorPlays(a))
        PlayHideAnimation();
    else
        SetState(false);
}

void BaseUIPanel::PlayShowAnimation() {
    if (auto* a = animator.Get(); views::AnimatorPlays(a)) a->SetBool("IsShow", true);
}

void BaseUIPanel::PlayHideAnimation() {
    if (auto* a = animator.Get(); views::AnimatorPlays(a)) a->SetBool("IsShow", false);
}

void BaseUIPanel::OnHideAniComplete() { SetState(false); }

void BaseUIPanel::SetState(bool isShow) {
    isShow_ = isShow;
    views::SetCanvasEnabled(*this, isShow);
    views::SetReceivesInput(*this, isShow && IsEnableRaycast);
}

// Goes past IsEnableRaycast, but only until the next SetState applies that field again.
void BaseUIPanel::SetEnableInput(bool isEnable) { views::SetReceivesInput(*this, isEnable); }
