/*
 * Shows and hides a full screen. Show wakes the object, prepares it once and tells the UI manager,
 * then starts the animation or sets the state at once, and fills in the data last. On the animated
 * path, OnShowAniComplete and OnHideAniComplete settle the final state. SetState ties the canvas,
 * the input and the object's active flag together.
 */
#include "foundation/BaseScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/UIManager.h"
#include "foundation/ViewParts.h"

void BaseScreen::OnCreate() { OnViewCreate(); }

void BaseScreen::OnViewCreate() {
    isShow_ = false;
    isInited = false;
}

void BaseScreen::Init() {
    isInited = true;
    views::SetSortingLayer(*this, "Screen");
    if (auto* a = views::TakeAnimatorFor(*this)) animator = a;
    if (auto* bt = closeBt.Get()) bt->onClick.Add(*this, [this] { OnCloseBtClick(); });
    SetState(false, true);
}

void BaseScreen::Show() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    if (!isInited) Init();
    if (auto manager = UIManager::Instance()) manager->ShowScreen(*this);
    if (views::AnimatorEnabled(animator.Get()))
        PlayShowAnimation();
    else
        SetState(true, true);
    SetData();
}

void BaseScreen::Hide() {
    if (!isInited) {
        engine::Log::Error("UI Screen has not been inited");
        return;
    }
    if (views::AnimatorEnabled(animator.Get())) {
        PlayHideAnimation();
    } else {
        Owner().SetActive(false);
        SetState(false, true);
    }
}

void BaseScreen::PlayShowAnimation() {
    if (auto* a = animator.Get(); views::AnimatorPlays(a))
        a->SetBool("IsShow", true);
    else
        SetState(true, true);
}

void BaseScreen::PlayHideAnimation() {
    if (auto* a = animator.Get(); views::AnimatorPlays(a))
        a->SetBool("IsShow", false);
    else
        SetState(false, true);
}

void BaseScreen::OnShowAniComplete() { SetState(true, true); }

void BaseScreen::OnHideAniComplete() {
    SetState(false, true);
    Owner().SetActive(false);
}

void BaseScreen::SetState(bool isShow, bool isEnableRayCaster) {
    isShow_ = isShow;
    views::SetCanvasEnabled(*this, isShow);
    auto manager = UIManager::Instance();
    // A screen shown beneath such a popup is drawn but gets no input: SetState(true, true) then
    // enables the canvas and leaves the raycasts off.
    const bool popupOver = manager && manager->IsHavePopup(false);
    views::SetReceivesInput(*this, isShow && isEnableRayCaster && !popupOver);
    Owner().SetActive(isShow);
}

// Sets input directly, without the popup test that SetState makes, so the caller has to know what
// lies above the screen.
void BaseScreen::SetEnableInput(bool isEnable) { views::SetReceivesInput(*this, isEnable); }
