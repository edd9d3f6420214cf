/*
 * Shows a long data list through a small set of reused cells. OnCreate takes the measures from the
 * content's GridLayout, SetDataAny sizes the content for all rows, and UpdateList then gives cells
 * only to the indices near the viewport whenever the first visible line changes. Snapping and
 * smooth scrolling run as routines that move the content's anchored position, and the cells follow
 * from that position in the late update. A "line" is a row in a vertical view and a column in a
 * horizontal one.
 */
#include "foundation/ScrollViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ScrollHelpers.h"

using namespace engine;

namespace {
// Before the first layout the rectangle has no computed size yet, so its sizeDelta is used.
Vec2 SizeOf(const RectTransform& rect) { return rect.LaidOut() ? rect.Size() : rect.sizeDelta; }
}  // namespace

RectTransform* ScrollViewController::ContentRect() const {
    SceneObject* c = content.Get();
    return c ? c->GetComponent<RectTransform>() : nullptr;
}

void ScrollViewController::OnCreate() {
    scrollRect_ = GetComponent<ScrollView>();
    SceneObject* c = content.Get();
    GridLayout* grid = c ? c->GetComponent<GridLayout>() : nullptr;
    grid_ = grid;
    if (c)
        for (int i = 0; i < c->ChildCount(); ++i) c->Child(i).Destroy();
    // No real line or row is -1, so the first layout runs and nothing starts out selected.
    preStartRowColumn_ = -1;
    selectIndex_ = -1;
    const ScrollView* view = scrollRect_.Get();
    const bool horizontal = view && view->horizontal, vertical = view && view->vertical;
    if (horizontal && vertical) Log::Info("Multi direction scroll");
    // Vertical needs a view that scrolls vertically alone; both directions, neither, or no view at
    // all count as horizontal.
    scrollType_ = !horizontal && vertical ? SCROLL_TYPE::VERTICAL : SCROLL_TYPE::HORIZONTAL;
    if (!grid) return;
    // Each axis takes its own measures, so oblong cells space correctly too.
    cellWidth_ = grid->cellSize.x + grid->spacing.x;
    cellHight_ = grid->cellSize.y + grid->spacing.y;
    padding_ = grid->padding;
    // At least 1, because line counts are used as divisors and multipliers below.
    const int lines = std::max(grid->constraintCount, 1);
    Vec2 viewSize{};
    if (SceneObject* port = viewPort.Get())
        if (const RectTransform* rect = port->GetComponent<RectTransform>()) viewSize = SizeOf(*rect);
    float visibleLines = 0;
    if (scrollType_ == SCROLL_TYPE::VERTICAL) {
        columnCount_ = lines;
        visibleLines = viewSize.y / cellHight_;
    } else {
        rowCount_ = lines;
        visibleLines = viewSize.x / cellWidth_;
    }
    // The extra line covers the one that is partly scrolled out at the start. A view 500 high with
    // a pitch of 120 and 3 columns needs ceil(4.17) + 1 = 6 lines, so 18 cells.
    visibleItemCount_ = lines * (static_cast<int>(std::ceil(visibleLines)) + 1);
    // The grid served only as a source of measures. Left enabled, it would lay the children out
    // itself and fight the positions set in UpdateList.
    grid->SetEnabled(false);
}

// Distance scrolled from the first line, growing toward later rows on either axis. The padding is
// taken off so that line n starts at exactly n times the pitch.
float ScrollViewController::ScrollCoordinate() const {
    const RectTransform* rect = ContentRect();
    if (!rect) return 0;
    return scrollType_ == SCROLL_TYPE::VERTICAL ? rect->anchoredPosition.y - padding_.top
                                                : -rect->anchoredPosition.x - padding_.left;
}

// Writes the raw anchored position, padding and sign included, so it takes values from
// GetScrollPos and not from ScrollCoordinate.
void ScrollViewController::SetScrollCoordinate(float value) {
    RectTransform* rect = ContentRect();
    if (!rect) return;
    if (scrollType_ == SCROLL_TYPE::VERTICAL)
        rect->anchoredPosition.y = value;
    else
        rect->anchoredPosition.x = value;
}

void ScrollViewController::OnUpdate() {
    scrollPos_ = ScrollCoordinate();
    const float dt = Engine::Current().GetTime().deltaTime;
    // Units per second, read by SnapRoutine. A frame with no elapsed time counts as standing
    // still, which avoids a division by zero.
    scrollSpeed_ = dt > 0 ? (scrollPos_ - preScrollPos_) / dt : 0;
    preScrollPos_ = scrollPos_;
}

void ScrollViewController::OnLateUpdate() { UpdateList(); }

// Runs each late update but does its work only when the first visible line changes. Cells that
// leave the window go to recycleList_, and indices that enter it take a cell from there before a
// new one is made.
void ScrollViewController::UpdateList() {
    if (datas_.empty()) return;
    scrollPos_ = ScrollCoordinate();
    const float pitch = Pitch();
    startRowColumn_ = pitch > 0 ? static_cast<int>(scrollPos_ / pitch) : 0;
    if (startRowColumn_ == preStartRowColumn_) return;
    preStartRowColumn_ = startRowColumn_;
    // At scroll position 250 with a pitch of 120 the first line is 2; with 3 per line and 18 cells
    // the window is 6 to 23.
    startIndex_ = startRowColumn_ * LineCount();
    endIndex_ = startIndex_ + visibleItemCount_ - 1;
    SceneObject* holder = content.Get();
    for (int index = 0; index < static_cast<int>(datas_.size()); ++index) {
        auto shown = cellList_.find(index);
        // The loop goes upward, so when scrolling forward the leaving cells are freed before the
        // entering rows ask for one. When scrolling back, the entering rows come first and may
        // need new cells.
        if (index < startIndex_ || index > endIndex_) {
            if (shown != cellList_.end()) {
                recycleList_.push_back(shown->second);
                cellList_.erase(shown);
            }
            continue;
        }
        if (shown != cellList_.end() || !holder) continue;
        ScrollViewItem* cell = nullptr;
        while (!cell && !recycleList_.empty()) {
            // A recycled cell may have been destroyed meanwhile; its Ref is then empty and the
            // next one is tried.
            cell = recycleList_.front().Get();
            recycleList_.erase(recycleList_.begin());
        }
        if (!cell) {
            SceneObject* made = RowSource{itemPrf, itemTemplate}.Make(*holder);
            if (!made) return;
            made->SetActive(true);
            cell = made->GetComponent<ScrollViewItem>();
            if (!cell) return;
        }
        if (auto* rect = cell->GetComponent<RectTransform>()) rect->anchoredPosition = GetItemPos(index);
        cell->SetData(datas_[static_cast<std::size_t>(index)]);
        // A reused cell still carries the selected state of its former row, so it is brought in
        // line with the row it now shows.
        if (index == selectIndex_ && !cell->IsSelected())
            cell->OnItemSelected();
        else if (index != selectIndex_ && cell->IsSelected())
            cell->OnItemUnselected();
        cellList_[index] = cell;
    }
    if (ScrollBarController* bar = scrollBar.Get())
        bar->SetProgress(static_cast<float>(startIndex_) / static_cast<float>(datas_.size()));
}

// Vertical views fill row by row, horizontal ones column by column. With 3 columns, index 7 is row
// 2, column 1; cells of pitch 100 by 120 without padding put it at (100, -240), negative because
// rows run downward.
Vec2 ScrollViewController::GetItemPos(int index) const {
    int row = 0, column = 0;
    if (scrollType_ == SCROLL_TYPE::VERTICAL) {
        row = index / std::max(columnCount_, 1);
        column = index % std::max(columnCount_, 1);
    } else {
        column = index / std::max(rowCount_, 1);
        row = index % std::max(rowCount_, 1);
    }
    return {cellWidth_ * static_cast<float>(column) + padding_.left,
            -(cellHight_ * static_cast<float>(row) + padding_.top)};
}

void ScrollViewController::SetDataAny(std::vector<std::any> dataList) {
    datas_ = std::move(dataList);
    const int count = static_cast<int>(datas_.size());
    if (RectTransform* rect = ContentRect()) {
        Vec2 size = SizeOf(*rect);
        if (scrollType_ == SCROLL_TYPE::VERTICAL) {
            // Rounds up so that a partly filled last line gets its room: 7 items in 3 columns give
            // (7 + 2) / 3 = 3 rows.
            const int rows = (count + columnCount_ - 1) / std::max(columnCount_, 1);
            size.y = static_cast<float>(rows) * cellHight_ + padding_.top + padding_.bottom;
        } else {
            const int columns = (count + rowCount_ - 1) / std::max(rowCount_, 1);
            size.x = static_cast<float>(columns) * cellWidth_ + padding_.left + padding_.right;
        }
        gridSize_ = size;
        rect->SetSize(size);
    }
    // New data is laid out afresh.
    preStartRowColumn_ = -1;
    // Every cell in use goes back for recycling, because an index kept in cellList_ would be
    // skipped by UpdateList and go on showing its old data.
    for (auto& [index, cell] : cellList_) recycleList_.push_back(cell);
    cellList_.clear();
    UpdateList();
    // The handle guards against a second snap loop when data is set again.
    if (autoCorrectPos && !snapTask_) snapTask_ = StartRoutine(SnapRoutine());
}

int ScrollViewController::GetNearestIndex() const {
    const float pitch = Pitch();
    return pitch > 0 ? static_cast<int>(std::nearbyint(ScrollCoordinate() / pitch)) : 0;
}

// A vertical view scrolls its content up (y grows) to reach lower rows, whose cells sit at
// negative y; so the offset for a cell is the negated cell position on both axes.
float ScrollViewController::GetScrollPos(int index) const {
    const Vec2 p = GetItemPos(index);
    return scrollType_ == SCROLL_TYPE::VERTICAL ? -p.y : -p.x;
}

// Only moves the content; the cells follow in the next late update.
void ScrollViewController::SetStartIndex(int index) { SetScrollCoordinate(GetScrollPos(index)); }

Routine ScrollViewController::SnapRoutine() {
    while (autoCorrectPos) {
        auto wait = EndOfFrame();
        co_await wait;
        // The flag may have been switched off during the wait, and then the content must not be
        // moved again.
        if (!autoCorrectPos) break;
        const int nearest = GetNearestIndex() * LineCount();
        const float target = GetScrollPos(nearest);
        // Snapping waits until the finger is up and the content has slowed below 250 units per
        // second, so it does not fight a drag or a fling.
        if (!isDraging_ && std::fabs(scrollSpeed_) < 250) {
            // Covers a share of the remaining distance each frame, a fifth at 0.02 seconds, which
            // slows toward the target. The clamp keeps a frame longer than 0.1 seconds from
            // overshooting.
            const float t = std::clamp(Engine::Current().GetTime().deltaTime * 10.f, 0.f, 1.f);
            RectTransform* rect = ContentRect();
            if (!rect) continue;
            float& coordinate =
                scrollType_ == SCROLL_TYPE::VERTICAL ? rect->anchoredPosition.y : rect->anchoredPosition.x;
            coordinate += (target - coordinate) * t;
        }
    }
    // Clearing the handle lets a later SetDataAny start the loop again.
    snapTask_ = {};
}

RoutineHandle ScrollViewController::SmoothScrollTo(int index, std::function<void()> endCallBack) {
    // A scroll still under way is replaced, and its callback is dropped without being called.
    endAutoScrollCallBack_ = std::move(endCallBack);
    StopRoutine(autoScrollTask_);
    const RectTransform* rect = ContentRect();
    if (!rect) return {};
    const float from = scrollType_ == SCROLL_TYPE::VERTICAL ? rect->anchoredPosition.y : rect->anchoredPosition.x;
    autoScrollTask_ = StartRoutine(ScrollRoutine(from, GetScrollPos(index), 1.2f));
    return autoScrollTask_;
}

Routine ScrollViewController::ScrollRoutine(float from, float to, float duration) {
    const double start = Engine::Current().GetTime().gameTime;
    while (true) {
        auto wait = EndOfFrame();
        co_await wait;
        const double p = (Engine::Current().GetTime().gameTime - start) / duration;
        if (p >= 1) {
            // Sets the end value itself, so the content lands exactly on the target however late
            // the last frame comes.
            SetScrollCoordinate(to);
            break;
        }
        SetScrollCoordinate(from + (to - from) * static_cast<float>(std::clamp(p, 0.0, 1.0)));
    }
    autoScrollTask_ = {};
    // The handle and the stored callback are cleared before the call, because the callback may
    // start another SmoothScrollTo, whose own handle and callback must survive.
    std::function<void()> done = std::move(endAutoScrollCallBack_);
    endAutoScrollCallBack_ = {};
    if (done) done();
}

void ScrollViewController::OnBeginDrag(PointerEvent&) {
    isDraging_ = true;
    // Touching the list ends an automatic scroll where it stands; its callback still runs, so
    // whoever waits for the end is not left waiting.
    if (autoScrollTask_) {
        StopRoutine(autoScrollTask_);
        autoScrollTask_ = {};
        std::function<void()> done = std::move(endAutoScrollCallBack_);
        endAutoScrollCallBack_ = {};
        if (done) done();
    }
}

void ScrollViewController::OnEndDrag(PointerEvent&) {
    Log::Info("End Drag");
    isDraging_ = false;
}

ScrollViewItem* ScrollViewController::GetItemController(int) const {
    auto it = cellList_.find(selectIndex_);
    return it == cellList_.end() ? nullptr : it->second.Get();
}

void ScrollViewController::SetSelect(int index) {
    // The old cell must be handled before selectIndex_ changes, since the lookup goes by that
    // field.
    if (ScrollViewItem* old = GetItemController(selectIndex_); old && old->IsSelected()) old->OnItemUnselected();
    selectIndex_ = index;
    // A row outside the window has no cell to notify; UpdateList selects it when it scrolls into
    // view.
    if (ScrollViewItem* now = GetItemController(selectIndex_); now && !now->IsSelected()) now->OnItemSelected();
}
