/*
 * Keeps a scroll position on one of several evenly spaced stops, one per active child of the view.
 * Each frame OnUpdate recounts the children, settles a finished drag on a stop, then follows the
 * bar while a drag lasts or eases it toward centerIndex_, and last rescales the children. Next,
 * Previous and SetViewIndex move centerIndex_ themselves and announce it. scrollPos_ mirrors the
 * bar's value and stands in for it when no bar is set.
 */
#include "foundation/SwipeList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

using namespace engine;

float SwipeList::BarValue() const {
    const ScrollBar* bar = scrollBar.Get();
    return bar ? bar->value : scrollPos_;
}

void SwipeList::SetBarValue(float value) {
    if (ScrollBar* bar = scrollBar.Get()) bar->SetValue(value);
    scrollPos_ = value;
}

void SwipeList::OnStart() {
    if (Button* b = previousBt.Get()) b->onClick.Add(*this, [this] { OnPreviousBtClick(); });
    if (Button* b = nextBt.Get()) b->onClick.Add(*this, [this] { OnNextBtClick(); });
    CheckCount();
    OnCenterItemChange.Add(*this, [this](int index) {
        if (DotScrollBar* dots = dotScrollBar.Get()) dots->SetSelection(index);
    });
}

// Rebuilds the stops only when the number of active children has changed; preChildCount_ starts at
// -1, so the first count goes through even for an empty view.
void SwipeList::CheckCount() {
    const RectTransform* view = viewContent.Get();
    if (!view) return;
    const SceneObject& holder = view->Owner();
    int n = 0;
    for (int i = 0; i < holder.ChildCount(); ++i) n += holder.Child(i).ActiveSelf() ? 1 : 0;
    if (n == preChildCount_) return;
    preChildCount_ = n;
    pos_.assign(static_cast<std::size_t>(n), 0.f);
    // Five items give 0, 0.25, 0.5, 0.75 and 1. A single item sits at 0, which also avoids a
    // division by zero.
    for (int i = 0; i < n; ++i) pos_[static_cast<std::size_t>(i)] = n > 1 ? static_cast<float>(i) / (n - 1) : 0.f;
    if (n == 0) return;
    // Fewer items than before must not leave the centre past the last stop.
    centerIndex_ = std::clamp(centerIndex_, 0, n - 1);
    SetBarValue(pos_[static_cast<std::size_t>(centerIndex_)]);
}

// Each window reaches half a gap to both sides, edges excluded: with five stops, 0.3 lies between
// 0.125 and 0.375 and gives 1.
int SwipeList::StopAt(float position) const {
    const int n = static_cast<int>(pos_.size());
    if (n == 1) return 0;
    const float half = 0.5f / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        const float stop = pos_[static_cast<std::size_t>(i)];
        if (stop - half < position && position < stop + half) return i;
    }
    return -1;
}

void SwipeList::FindCenter() {
    if (pos_.empty()) return;
    // Between windows or beyond the ends the old centre stays, and the list eases back to it.
    if (const int found = StopAt(scrollPos_); found >= 0) centerIndex_ = found;
}

void SwipeList::OnUpdate() {
    CheckCount();
    if (pos_.empty()) return;
    if (justEndDrag_ && !justForceChangeCenter_) {
        justEndDrag_ = false;
        FindCenter();
        OnCenterItemChange(centerIndex_);
    }
    // A button press wins over the drag that ended with it, this frame and after.
    if (justForceChangeCenter_) justEndDrag_ = false;
    justForceChangeCenter_ = false;
    if (isScrolling_) {
        scrollPos_ = BarValue();
    } else {
        const float value = BarValue();
        // Covers a tenth of the remaining distance per frame: from 0.5 toward 0.75 it goes to
        // 0.525, then 0.5475.
        SetBarValue(value + (pos_[static_cast<std::size_t>(centerIndex_)] - value) * 0.1f);
    }
    UpdateScales();
}

void SwipeList::UpdateScales() {
    RectTransform* view = viewContent.Get();
    if (!view) return;
    SceneObject& holder = view->Owner();
    const int centre = StopAt(scrollPos_);
    const int n = std::min(static_cast<int>(pos_.size()), holder.ChildCount());
    for (int i = 0; i < n; ++i) {
        SceneObject& child = holder.Child(i);
        const float target = i == centre ? 1.f : hideScale;
        const Vec2 s = child.LocalScale();
        child.SetLocalScale(Vec2{s.x + (target - s.x) * 0.1f, s.y + (target - s.y) * 0.1f});
    }
}

void SwipeList::Next() {
    if (centerIndex_ < static_cast<int>(pos_.size()) - 1) {
        ++centerIndex_;
        OnCenterItemChange(centerIndex_);
    }
    // Set even at the last item, so a drag that ended in the same frame cannot pick another
    // centre.
    justForceChangeCenter_ = true;
}

void SwipeList::Previous() {
    if (centerIndex_ > 0) {
        --centerIndex_;
        OnCenterItemChange(centerIndex_);
    }
    justForceChangeCenter_ = true;
}

void SwipeList::SetViewIndex(int index) {
    CheckCount();  // pages added this frame count already
    if (pos_.empty() || index < 0 || index >= static_cast<int>(pos_.size())) return;
    // Jumps straight to the stop, whereas Next and Previous leave the move to the easing in
    // OnUpdate.
    SetBarValue(pos_[static_cast<std::size_t>(index)]);
    centerIndex_ = index;
    OnCenterItemChange(index);
}

void SwipeList::OnEndDrag(PointerEvent&) {
    isScrolling_ = false;
    justEndDrag_ = true;
}
