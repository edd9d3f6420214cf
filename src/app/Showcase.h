#pragma once
// The engine's showcase: a zombie walking down a road, goo particles, a scrolling list, a text
// field, a popup over blur and text in the five scripts the game prints. It runs with
// `tilvaro --scene Showcase` and in the drive tool's pictures, so the engine can be seen at work
// before any game screen exists.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

namespace app {

class Showcase : public engine::Component {
public:
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::SceneObject> popup;
    engine::Ref<engine::Animator> popupAnimator;
    engine::Ref<engine::SceneObject> zombie;
    engine::Ref<engine::SceneObject> listContent;
    std::string rowTemplate;
    int rowCount = 20;
    float walkSpeed = 0.8f;  // world units a second
    float walkFrom = -6, walkTo = 6;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(engine::Fields<Showcase>& f) {
        f.Add("openButton", &Showcase::openButton);
        f.Add("closeButton", &Showcase::closeButton);
        f.Add("okButton", &Showcase::okButton);
        f.Add("popup", &Showcase::popup);
        f.Add("popupAnimator", &Showcase::popupAnimator);
        f.Add("zombie", &Showcase::zombie);
        f.Add("listContent", &Showcase::listContent);
        f.Add("rowTemplate", &Showcase::rowTemplate);
        f.Add("rowCount", &Showcase::rowCount);
        f.Add("walkSpeed", &Showcase::walkSpeed);
    }

private:
    void ShowPopup(bool show);
};

}  // namespace app
