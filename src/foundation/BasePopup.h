#pragma once
// The base of every popup: a view stacked over the current screen, drawn on the sorting layer
// "Popup" at orders from 101 upward. It initialises itself at its first Show, animates with the
// bool "IsShow" on real time, blurs what lies behind it while shown, and fills itself in SetData.
// The UI manager keeps the stack and decides which popup takes input.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

class BasePopup : public engine::Component {
public:
    void OnCreate() override;

    virtual void OnShowAniComplete() {}
    virtual void OnHideAniComplete();
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    // The close button and the back key: hides only while the close button is there and active.
    virtual void OnCloseBtClick();
    virtual void SetData() {}

    void SetState(bool isShow, bool isEnableRayCaster);
    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    void SetEnableInput(bool isEnable);

    bool IsShow() const { return isShow_; }
    void SetIsShow(bool isShow) { isShow_ = isShow; }
    bool IsInited() const { return isInited; }
    // The blur strength behind the popup, 0 to 5, as the last blur step set it.
    float BlurSize() const { return blurSize_; }

    static void Describe(engine::Fields<BasePopup>& f) {
        f.Add("closeBt", &BasePopup::closeBt);
        f.Add("blurFx", &BasePopup::blurFx);
        f.Add("ignoreRaycast", &BasePopup::ignoreRaycast);
        f.Add("ignoreEscapeBt", &BasePopup::ignoreEscapeBt);
    }

    engine::Ref<engine::Button> closeBt;
    engine::Ref<engine::SceneObject> blurFx;
    bool ignoreRaycast = false;   // takes no input and takes none away from the views below
    bool ignoreEscapeBt = false;  // the back key does nothing while this popup is on top

protected:
    // The view's own step at creation: hidden and not initialised.
    virtual void OnViewCreate();

    bool isInited = false;
    engine::Ref<engine::Animator> animator;

private:
    void SetBlur(float size, bool active);
    bool isShow_ = false;
    float blurSize_ = 0;
    engine::RoutineHandle blurTask_;
};
