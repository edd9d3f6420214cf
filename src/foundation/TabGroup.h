#pragma once
// Tab bars: a row of TabButtons tied to pages (TabContent) so that exactly one page is visible and
// takes input. The subclasses of TabButton give the looks of the game's tab bars.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class TabButtonBehavior {
public:
    virtual ~TabButtonBehavior() = default;
    virtual void Init(int index, std::function<void(int)> onClick) = 0;
    virtual void SetToggle(bool isOn) = 0;
    virtual void OnIndexChange(int curIndex) = 0;
};

class TabContentBehavior {
public:
    virtual ~TabContentBehavior() = default;
    virtual void Init(int index) = 0;
    virtual void SetToggle(bool isOn) = 0;
};

class TabButton : public engine::Component, public TabButtonBehavior {
public:
    void Init(int index, std::function<void(int)> onClick) override;
    void SetToggle(bool isOn) override;
    virtual void SetUI(bool isOn) { (void)isOn; }
    void OnIndexChange(int curIndex) override { (void)curIndex; }

    bool State() const { return state_; }
    int Index() const { return index_; }
    // What a tap on its button does.
    void OnClick() {
        if (onClick_) onClick_(index_);
    }

    void OnStart() override;

    static void Describe(engine::Fields<TabButton>&) {}

private:
    friend class TabGroup;
    bool state_ = false;
    engine::Ref<engine::Button> button_;
    int index_ = 0;
    std::function<void(int)> onClick_;
};

// Both looks slide between two heights while the "off" look fades out (on) or in (off).
class UpDownTabButton : public TabButton {
public:
    engine::Ref<engine::Image> uiOn, uiOff;
    float posYLow = 0, posYHight = 20;

    void SetUI(bool isOn) override;

    static void Describe(engine::Fields<UpDownTabButton>& f) {
        f.Add("uiOn", &UpDownTabButton::uiOn);
        f.Add("uiOff", &UpDownTabButton::uiOff);
        f.Add("posYLow", &UpDownTabButton::posYLow);
        f.Add("posYHight", &UpDownTabButton::posYHight);
    }

private:
    engine::RoutineHandle move_;
};

// The bottom bar's tab: its icon grows when on.
class MainMenuTabButton : public TabButton {
public:
    engine::Ref<engine::SceneObject> icon;

    void SetUI(bool isOn) override;

    static void Describe(engine::Fields<MainMenuTabButton>& f) { f.Add("icon", &MainMenuTabButton::icon); }
};

// Cross-fades an "on" and an "off" look through their canvas groups.
class UIOnOffTabButton : public TabButton {
public:
    engine::Ref<engine::SceneObject> uiOn, uiOff;

    void SetUI(bool isOn) override;

    static void Describe(engine::Fields<UIOnOffTabButton>& f) {
        f.Add("uiOn", &UIOnOffTabButton::uiOn);
        f.Add("uiOff", &UIOnOffTabButton::uiOff);
    }
};

// A page: stays active, and only its visibility and input change.
class TabContent : public engine::Component, public TabContentBehavior {
public:
    void Init(int index) override;
    void SetToggle(bool isOn) override;

    static void Describe(engine::Fields<TabContent>&) {}
};

class TabGroup : public engine::Component {
public:
    engine::Ref<engine::SceneObject> tabGroup;
    engine::Ref<engine::SceneObject> contentGroup;
    int defaultSelectIndex = -1;
    engine::Signal<int> OnTabSlect;
    // May refuse a tapped tab (the bottom bar does while a feature is locked).
    std::function<bool(int)> preSelectTab;

    void SelectTab(int index, bool isForce = false);
    void OnTabClick(int index);
    int GetCurIndex() const { return curSelectIndex_; }
    const std::vector<engine::Ref<TabButton>>& Tabs() const { return listTab_; }

    void OnCreate() override;

    static void Describe(engine::Fields<TabGroup>& f) {
        f.Add("tabGroup", &TabGroup::tabGroup);
        f.Add("contentGroup", &TabGroup::contentGroup);
        f.Add("defaultSelectIndex", &TabGroup::defaultSelectIndex);
    }

private:
    TabContent* Page(int index) const;
    std::vector<engine::Ref<TabButton>> listTab_;
    std::vector<engine::Ref<TabContent>> listContent_;
    int curSelectIndex_ = -1;
};
