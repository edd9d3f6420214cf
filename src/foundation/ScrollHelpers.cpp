/*
 * Holds the working parts of the scroll helpers, which mostly act on other objects through Refs
 * and do nothing when one is unset. Page dots take their number from another list's change signal
 * and their selection from SetSelection. The dot bar instead turns a fraction into an index and
 * switches two dots, while the remaining helpers forward drags or set a scroll view's position.
 */
#include "foundation/ScrollHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/WidgetTweens.h"

using namespace engine;

void GaraDotScroll::Init() {
    SimpleListItem::Init();
    SetSelect(false);
}

void GaraDotScroll::SetSelect(bool isSelect) {
    // Repeated calls with the same state return here, so the scale tween is not started again.
    if (isSelect == isSelect_) return;
    isSelect_ = isSelect;
    if (Image* image = inImg.Get()) widget_tweens::ScaleTo(image->Owner(), isSelect ? 1.f : 0.f, 0.2f);
}

void DotScrollBar::OnCreate() {
    listDot = GetComponent<SimpleList>();
    SceneObject* holder = contentListHolder.Get();
    SimpleList* pages = holder ? holder->GetComponent<SimpleList>() : nullptr;
    // From here on the dot count follows the page list; a holder that is unset or has no
    // SimpleList leaves the bar to direct SetQuantity calls.
    if (pages) pages->OnListQuantityChange.Add(*this, [this](int q) { SetQuantity(q); });
}

void DotScrollBar::SetQuantity(int quantity) {
    Log::Info("SetQuantity: {}", quantity);
    if (SimpleList* list = listDot.Get()) list->SetCount(quantity);
}

void DotScrollBar::SetSelection(int index) {
    Log::Info("SetSelection: {}", index);
    SceneObject& self = Owner();
    // Finds the dots through the child objects, whatever class implements IDotScroll, and tells
    // each whether it is the chosen one. An index outside the children unselects them all.
    for (int k = 0; k < self.ChildCount(); ++k)
        for (const auto& c : self.Child(k).Components())
            if (auto* dot = dynamic_cast<IDotScroll*>(c.get())) {
                dot->SetSelect(k == index);
                break;
            }
}

void ScrollBarController::SetProgress(float pos) {
    Log::Info("cur per:{}", pos);
    if (dotList.empty()) return;
    const int count = static_cast<int>(dotList.size());
    // A fraction of 1 or more marks the last dot, below 0 the first.
    const int dot = std::clamp(static_cast<int>(std::floor(pos * static_cast<float>(count))), 0, count - 1);
    // The remembered dot starts at 0, so the first dot has to be lit in the scene already: a first
    // call that lands on it changes nothing.
    if (dot == preCurDos_) return;
    Log::Info("cur dot:{}", dot);
    auto mark = [this](int index, bool on) {
        if (index < 0 || index >= static_cast<int>(dotList.size())) return;
        SceneObject* d = dotList[static_cast<std::size_t>(index)].Get();
        // The lit part of a dot is its first child; the dot object itself stays active.
        if (d && d->ChildCount() > 0) d->Child(0).SetActive(on);
    };
    mark(preCurDos_, false);
    mark(dot, true);
    preCurDos_ = dot;
}

void ScrollDragMultiplier::OnBeginDrag(PointerEvent& e) {
    if (ScrollView* view = scrollRect.Get()) view->OnBeginDrag(e);
}

void ScrollDragMultiplier::OnDrag(PointerEvent& e) {
    ScrollView* view = scrollRect.Get();
    if (!view) return;
    // Scales a copy, so the event the caller passed in keeps its real delta. At the default factor
    // of 2, a 15 unit drag reaches the view as 30.
    PointerEvent scaled = e;
    scaled.delta = e.delta * dragMultiplier;
    view->OnDrag(scaled);
}

void ScrollDragMultiplier::OnEndDrag(PointerEvent& e) {
    if (ScrollView* view = scrollRect.Get()) view->OnEndDrag(e);
}

void ScrollToItem::ScrollTo(const RectTransform& target) {
    ScrollView* view = scrollRect.Get();
    RectTransform* scrolled = content.Get();
    if (!view || !scrolled) return;
    // A view without a viewport of its own is measured by its own rectangle.
    const RectTransform* port = view->viewport.Get();
    if (!port) port = view->GetComponent<RectTransform>();
    if (!port) return;
    const Rect t = target.CanvasRect(), v = port->CanvasRect();
    const float targetTop = t.y + t.h, targetBottom = t.y;
    const float viewTop = v.y + v.h, viewBottom = v.y;
    // Normalised 1 shows the top end; one unit of it is the content's overhang past the viewport.
    const float span = scrolled->CanvasRect().h - v.h;
    // Content that fits the viewport has nowhere to scroll, and the division below needs a span
    // above zero.
    if (span <= 0) return;
    const float position = view->NormalizedPosition().y;
    float shift = 0;
    if (targetTop > viewTop || t.h > v.h)
        shift = targetTop - viewTop;  // a row taller than the view shows its top
    else if (targetBottom < viewBottom)
        shift = targetBottom - viewBottom;
    else
        return;
    // With content 1000 high in a 400 view the span is 600. A row whose bottom lies 150 below the
    // view gives a shift of -150, or -0.25, so position 1 becomes 0.75.
    view->SetVerticalNormalized(std::clamp(position + shift / span, 0.f, 1.f));
}
