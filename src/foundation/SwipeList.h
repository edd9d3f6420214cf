#pragma once
// A pager over a scroll view: through the view's scroll bar it eases toward one item at a time,
// shows the centre item at full size and the others smaller, and has previous and next buttons
// and optional page dots. The garage's vehicles and the home screen's stages page this way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollBar.h"
#include "foundation/ScrollHelpers.h"

enum class Direction { Horizontal = 0, Vertical = 1 };
BOOST_DESCRIBE_ENUM(Direction, Horizontal, Vertical)

class SwipeList : public engine::Component, public engine::DragHandler {
public:
    Direction direction = Direction::Horizontal;
    float hideScale = 0.8f;
    engine::Ref<engine::Button> previousBt, nextBt;
    engine::Ref<DotScrollBar> dotScrollBar;
    engine::Ref<engine::ScrollBar> scrollBar;
    engine::Ref<engine::RectTransform> viewContent;
    engine::Signal<int> OnCenterItemChange;

    void Next();
    void Previous();
    void SetViewIndex(int index);
    void OnNextBtClick() { Next(); }
    void OnPreviousBtClick() { Previous(); }

    int CenterIndex() const { return centerIndex_; }
    float ScrollPos() const { return scrollPos_; }
    const std::vector<float>& Stops() const { return pos_; }

    void OnStart() override;
    void OnUpdate() override;
    void OnBeginDrag(engine::PointerEvent&) override { isScrolling_ = true; }
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent&) override;

    static void Describe(engine::Fields<SwipeList>& f) {
        f.Add("direction", &SwipeList::direction);
        f.Add("hideScale", &SwipeList::hideScale);
        f.Add("previousBt", &SwipeList::previousBt);
        f.Add("nextBt", &SwipeList::nextBt);
        f.Add("dotScrollBar", &SwipeList::dotScrollBar);
        f.Add("scrollBar", &SwipeList::scrollBar);
        f.Add("viewContent", &SwipeList::viewContent);
    }

private:
    void CheckCount();
    // The stop whose window holds the scroll position, or -1.
    int StopAt(float position) const;
    void FindCenter();
    void UpdateScales();
    float BarValue() const;
    void SetBarValue(float value);

    float scrollPos_ = 0;
    std::vector<float> pos_;
    int centerIndex_ = 0;
    bool isScrolling_ = false, justEndDrag_ = false, justForceChangeCenter_ = false;
    int preChildCount_ = -1;
};
