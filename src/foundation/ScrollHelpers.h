#pragma once
// Small helpers around scroll views: page dots that follow a list of pages, a dot bar driven by a
// fraction, a drag that moves a scroll view further than the finger, and a scroll that brings a
// row into view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SimpleList.h"

// One page dot.
class IDotScroll {
public:
    virtual ~IDotScroll() = default;
    virtual void SetSelect(bool isSelect) = 0;
};

// The garage's page dot: its inner fill grows in when selected and shrinks away when not.
class GaraDotScroll : public SimpleListItem, public IDotScroll {
public:
    engine::Ref<engine::Image> inImg;

    void Init() override;
    void SetSelect(bool isSelect) override;
    bool IsSelect() const { return isSelect_; }

    static void Describe(engine::Fields<GaraDotScroll>& f) { f.Add("inImg", &GaraDotScroll::inImg); }

private:
    bool isSelect_ = false;
};

// One dot per page of another list; the dot count follows that list's row count.
class DotScrollBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> contentListHolder;
    engine::Ref<SimpleList> listDot;

    void SetQuantity(int quantity);
    void SetSelection(int index);

    void OnCreate() override;

    static void Describe(engine::Fields<DotScrollBar>& f) {
        f.Add("contentListHolder", &DotScrollBar::contentListHolder);
    }
};

// A fixed row of dots; a fraction from 0 to 1 marks the dot it falls on.
class ScrollBarController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> dotList;

    void SetProgress(float pos);
    int CurrentDot() const { return preCurDos_; }

    static void Describe(engine::Fields<ScrollBarController>& f) { f.Add("dotList", &ScrollBarController::dotList); }

private:
    int preCurDos_ = 0;
};

// Passes drags on to a scroll view, multiplied, so a short swipe scrolls far.
class ScrollDragMultiplier : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<engine::ScrollView> scrollRect;
    float dragMultiplier = 2;

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    static void Describe(engine::Fields<ScrollDragMultiplier>& f) {
        f.Add("scrollRect", &ScrollDragMultiplier::scrollRect);
        f.Add("dragMultiplier", &ScrollDragMultiplier::dragMultiplier);
    }
};

// Scrolls a vertical scroll view just far enough that a row lies inside its viewport.
class ScrollToItem : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> itemToScroll;

    void ScrollTo(const engine::RectTransform& target);

    static void Describe(engine::Fields<ScrollToItem>& f) {
        f.Add("scrollRect", &ScrollToItem::scrollRect);
        f.Add("content", &ScrollToItem::content);
        f.Add("itemToScroll", &ScrollToItem::itemToScroll);
    }
};
