#pragma once
// The base of every overlay panel (bars, tabs, effect layers, the tutorial layer). A panel stays
// active while hidden, so its per-frame work goes on; it draws on "Panel" unless its template
// names another layer, and may show itself as soon as it is made.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class BaseUIPanel : public engine::Component {
public:
    void OnCreate() override;

    virtual void OnShowAniComplete() {}
    virtual void OnHideAniComplete();
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    virtual void SetData() {}

    void SetState(bool isShow);
    void SetEnableInput(bool isEnable);

    bool IsShow() const { return isShow_; }
    void SetIsShow(bool isShow) { isShow_ = isShow; }
    bool IsInited() const { return isInited; }

    static void Describe(engine::Fields<BaseUIPanel>& f) {
        f.Add("IsDefaultShow", &BaseUIPanel::IsDefaultShow);
        f.Add("IsEnableRaycast", &BaseUIPanel::IsEnableRaycast);
        f.Add("overrideSortingLayer", &BaseUIPanel::overrideSortingLayer);
    }

    bool IsDefaultShow = false;        // shows itself when made
    bool IsEnableRaycast = false;      // takes input while shown
    std::string overrideSortingLayer;  // empty: "Panel"

protected:
    virtual void OnViewCreate();

    bool isInited = false;
    engine::Ref<engine::Animator> animator;

private:
    bool isShow_ = false;
};
