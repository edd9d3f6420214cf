/*
 * Pairs tab buttons with pages by position and keeps one pair selected. OnCreate gathers both
 * lists, gives each button its index and a callback, and hides the pages; a tap then runs through
 * OnTabClick, where preSelectTab may refuse it, to SelectTab. SelectTab switches the old pair off
 * and the new one on, then tells the listeners and every tab. Each button class draws its own
 * state in SetUI, which is called only when that state changes.
 */
#include "foundation/TabGroup.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/WidgetTweens.h"

using namespace engine;

void TabButton::OnStart() {
    button_ = GetComponent<Button>();
    if (Button* b = button_.Get()) b->onClick.Add(*this, [this] { OnClick(); });
}

// Falls back to the off look only if the button was on; a button that is already off is not
// redrawn.
void TabButton::Init(int index, std::function<void(int)> onClick) {
    index_ = index;
    onClick_ = std::move(onClick);
    if (state_) {
        state_ = false;
        SetUI(false);
    }
}

void TabButton::SetToggle(bool isOn) {
    if (isOn == state_) return;
    state_ = isOn;
    SetUI(isOn);
}

// Without a CoroutineUtil to run the slide, the look stays as it is.
void UpDownTabButton::SetUI(bool isOn) {
    Ref<CoroutineUtil> runner = CoroutineUtil::Instance();
    if (!runner) return;
    // A slide still under way is stopped first, or two of them would set the same positions and
    // alpha in turn.
    CoroutineUtil::StopRunningCoroutine(move_);
    Ref<UpDownTabButton> self(this);
    const float from = isOn ? posYLow : posYHight, to = isOn ? posYHight : posYLow;
    move_ = runner->ExcuteSmoothChangeRealTime(
        [self, from, to, isOn](float t) {
            UpDownTabButton* tab = self.Get();
            if (!tab) return;
            // With the default heights, switching on has both images at y = 10 halfway through,
            // and the off image at alpha 0.5.
            const float y = from + (to - from) * t;
            for (Image* image : {tab->uiOn.Get(), tab->uiOff.Get()})
                if (image) image->Owner().SetLocalPosition(Vec3{0, y, 0});
            if (Image* off = tab->uiOff.Get()) off->color = Color{1, 1, 1, isOn ? 1 - t : t};
        },
        0.f, 1.f, 0.15f, {});
}

void MainMenuTabButton::SetUI(bool isOn) {
    if (SceneObject* o = icon.Get()) widget_tweens::ScaleTo(*o, isOn ? 1.f : 0.8f, 0.2f);
}

namespace {
// Does nothing for a missing object or one without a CanvasGroup. The callbacks hold a Ref and
// check it at each step, since the group may go away before the fade ends.
void FadeGroup(SceneObject* object, float alpha) {
    CanvasGroup* group = object ? object->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    Ref<CanvasGroup> target(group);
    widget_tweens::FloatTo(
        *group, [target] { return target ? target->alpha : 0.f; },
        [target](float a) {
            if (CanvasGroup* g = target.Get()) g->alpha = a;
        },
        alpha, 0.3f);
}
}  // namespace

void UIOnOffTabButton::SetUI(bool isOn) {
    FadeGroup(uiOn.Get(), isOn ? 1.f : 0.f);
    FadeGroup(uiOff.Get(), isOn ? 0.f : 1.f);
}

void TabContent::Init(int) { SetToggle(false); }

void TabContent::SetToggle(bool isOn) {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    // A page needs no CanvasGroup of its own: the first toggle adds one.
    if (!group) group = &Owner().AddComponent<CanvasGroup>();
    group->alpha = isOn ? 1.f : 0.f;
    group->blocksRaycasts = isOn;
}

namespace {
// Whether the object is switched on all the way up to root. At creation the hierarchy flags of the
// children may not be up to date yet, so the own switches are read instead.
bool OnUnder(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o && o != &root; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    // The loop stops short of root, so root's own switch is checked here.
    return root.ActiveSelf();
}

// Leaves out objects that are switched off, so they take up no index and do not shift the pairing
// of tabs with pages.
template <class T>
std::vector<Ref<T>> Gather(SceneObject& root) {
    std::vector<Ref<T>> out;
    for (T* found : root.GetComponentsInChildren<T>(true))
        if (OnUnder(found->Owner(), root)) out.emplace_back(found);
    return out;
}
}  // namespace

void TabGroup::OnCreate() {
    listTab_.clear();
    listContent_.clear();
    if (SceneObject* tabs = tabGroup.Get()) listTab_ = Gather<TabButton>(*tabs);
    if (SceneObject* pages = contentGroup.Get()) {
        listContent_ = Gather<TabContent>(*pages);
        // Pairing by position needs equal counts. On a mismatch both lists are emptied, so no tab
        // gets a callback and SelectTab rejects every index. A group with no contentGroup skips
        // this check and works without pages.
        if (listContent_.size() != listTab_.size()) {
            Log::Error("Tab and content count not match: {}", Owner().Path());
            listTab_.clear();
            listContent_.clear();
            return;
        }
    }
    for (std::size_t i = 0; i < listTab_.size(); ++i) {
        listTab_[i]->Init(static_cast<int>(i), [this](int index) { OnTabClick(index); });
        if (TabContent* page = Page(static_cast<int>(i))) page->SetToggle(false);
    }
    OnTabSlect.Add([](int) {});
    if (defaultSelectIndex != -1) SelectTab(defaultSelectIndex, false);
}

TabContent* TabGroup::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(listContent_.size())) return nullptr;
    return listContent_[static_cast<std::size_t>(index)].Get();
}

// Only taps ask preSelectTab; a direct call to SelectTab goes past it.
void TabGroup::OnTabClick(int index) {
    if (preSelectTab && !preSelectTab(index)) return;
    SelectTab(index, false);
}

void TabGroup::SelectTab(int index, bool isForce) {
    // A disabled or inactive group ignores the call, and this includes the default selection made
    // in OnCreate.
    if (!Enabled() || !Owner().ActiveInHierarchy()) return;
    if (index < 0 || index >= static_cast<int>(listTab_.size())) return;
    // With isForce the current tab is switched off and on again, and listeners hear of it once
    // more.
    if (index == curSelectIndex_ && !isForce) return;
    if (curSelectIndex_ >= 0 && curSelectIndex_ < static_cast<int>(listTab_.size())) {
        if (TabButton* old = listTab_[static_cast<std::size_t>(curSelectIndex_)].Get(); old && old->state_) {
            old->state_ = false;
            old->SetUI(false);
        }
        if (TabContent* page = Page(curSelectIndex_)) page->SetToggle(false);
    }
    // Stored before the signal goes out, so a listener that calls GetCurIndex gets the new tab.
    curSelectIndex_ = index;
    if (TabButton* now = listTab_[static_cast<std::size_t>(index)].Get(); now && !now->state_) {
        now->state_ = true;
        now->SetUI(true);
    }
    if (TabContent* page = Page(index)) page->SetToggle(true);
    OnTabSlect(index);
    for (const auto& tab : listTab_)
        if (TabButton* t = tab.Get()) t->OnIndexChange(curSelectIndex_);
}
