#pragma once
// The base of every full screen. One screen is current at a time; showing another hides it. A
// screen initialises itself at its first Show, draws on the sorting layer "Screen", is active
// only while shown, and takes input only while no input-taking popup lies over it.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class BaseScreen : public engine::Component {
public:
    void OnCreate() override;

    virtual void OnShowAniComplete();
    virtual void OnHideAniComplete();
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    virtual void OnCloseBtClick() {}
    virtual void SetData() {}

    void SetState(bool isShow, bool isEnableRayCaster);
    void SetEnableInput(bool isEnable);

    bool IsShow() const { return isShow_; }
    void SetIsShow(bool isShow) { isShow_ = isShow; }
    bool IsInited() const { return isInited; }

    static void Describe(engine::Fields<BaseScreen>& f) { f.Add("closeBt", &BaseScreen::closeBt); }

    engine::Ref<engine::Button> closeBt;

protected:
    virtual void OnViewCreate();

    bool isInited = false;
    engine::Ref<engine::Animator> animator;

private:
    bool isShow_ = false;
};
