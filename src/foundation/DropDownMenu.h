#pragma once
// A menu that folds open and shut under its button; the button's picture turns over half-way. A
// touch anywhere outside the open menu folds it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

class DropDownMenu : public engine::Component {
public:
    float openSize = 300;
    engine::Ref<engine::Button> mainBt;
    std::string openSprite, closeSprite;
    engine::Ref<engine::SceneObject> dropDownContent;
    engine::Signal<bool> onStateChanged;

    void SwitchState();
    void OnDropDownOpenBtClick() { SwitchState(); }
    bool IsOpen() const { return isOpen_; }
    bool IsInAnimation() const { return isInAnimation_; }

    void OnCreate() override;
    void OnUpdate() override;

    static void Describe(engine::Fields<DropDownMenu>& f) {
        f.Add("openSize", &DropDownMenu::openSize);
        f.Add("mainBt", &DropDownMenu::mainBt);
        f.Add("openSprite", &DropDownMenu::openSprite);
        f.Add("closeSprite", &DropDownMenu::closeSprite);
        f.Add("dropDownContent", &DropDownMenu::dropDownContent);
    }

private:
    void SizeContent(float height);
    float sizeX_ = 0;
    bool isOpen_ = false;
    bool isInAnimation_ = false;
};
