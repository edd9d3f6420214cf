#pragma once
// A recycling grid inside a scroll view: only the cells of the visible lines (and one more) exist,
// and cells that scroll out are handed to the data that scrolls in. It can snap to the nearest
// cell, scroll smoothly to one, and drive a dot bar with how far it has scrolled.
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ScrollHelpers.h"
#include "foundation/SimpleList.h"

enum class SCROLL_TYPE { HORIZONTAL = 0, VERTICAL = 1 };
BOOST_DESCRIBE_ENUM(SCROLL_TYPE, HORIZONTAL, VERTICAL)

// Base of a cell of a ScrollViewController.
class ScrollViewItem : public engine::Component {
public:
    bool IsSelected() const { return isSelected_; }
    virtual void SetData(const std::any& data) { (void)data; }
    virtual void OnItemSelected() { isSelected_ = true; }
    virtual void OnItemUnselected() { isSelected_ = false; }

    static void Describe(engine::Fields<ScrollViewItem>&) {}

private:
    bool isSelected_ = false;
};

class ScrollViewController : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SceneObject> viewPort;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> itemPrf;
    std::string itemTemplate;
    engine::Ref<ScrollBarController> scrollBar;
    bool autoCorrectPos = false;

    template <class T>
    void SetData(const std::vector<T>& dataList) {
        SetDataAny(std::vector<std::any>(dataList.begin(), dataList.end()));
    }
    void SetDataAny(std::vector<std::any> dataList);
    void SetSelect(int index);
    // The cell showing the selected index, if it is shown; the argument is not used.
    ScrollViewItem* GetItemController(int index) const;
    void SetStartIndex(int index);
    // The content offset along the scrolling axis that puts index at the start of the view.
    float GetScrollPos(int index) const;
    engine::RoutineHandle SmoothScrollTo(int index, std::function<void()> endCallBack);
    engine::Vec2 GetItemPos(int index) const;
    int GetNearestIndex() const;

    SCROLL_TYPE ScrollType() const { return scrollType_; }
    int StartIndex() const { return startIndex_; }
    int EndIndex() const { return endIndex_; }
    int VisibleItemCount() const { return visibleItemCount_; }
    // The cells showing data now, by data index.
    const std::map<int, engine::Ref<ScrollViewItem>>& Cells() const { return cellList_; }
    void UpdateList();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent& e) override;

    static void Describe(engine::Fields<ScrollViewController>& f) {
        f.Add("canvas", &ScrollViewController::canvas);
        f.Add("viewPort", &ScrollViewController::viewPort);
        f.Add("content", &ScrollViewController::content);
        f.Add("itemPrf", &ScrollViewController::itemPrf);
        f.Add("itemTemplate", &ScrollViewController::itemTemplate);
        f.Add("scrollBar", &ScrollViewController::scrollBar);
        f.Add("autoCorrectPos", &ScrollViewController::autoCorrectPos);
    }

private:
    engine::RectTransform* ContentRect() const;
    float Pitch() const { return scrollType_ == SCROLL_TYPE::VERTICAL ? cellHight_ : cellWidth_; }
    int LineCount() const { return scrollType_ == SCROLL_TYPE::VERTICAL ? columnCount_ : rowCount_; }
    void SetScrollCoordinate(float value);
    float ScrollCoordinate() const;
    engine::Routine SnapRoutine();
    engine::Routine ScrollRoutine(float from, float to, float duration);

    SCROLL_TYPE scrollType_ = SCROLL_TYPE::HORIZONTAL;
    engine::Ref<engine::ScrollView> scrollRect_;
    engine::Ref<engine::GridLayout> grid_;
    float scrollPos_ = 0, preScrollPos_ = 0;
    std::map<int, engine::Ref<ScrollViewItem>> cellList_;
    std::vector<engine::Ref<ScrollViewItem>> recycleList_;
    std::vector<std::any> datas_;
    int selectIndex_ = -1;
    engine::Vec2 gridSize_;
    float cellHight_ = 100, cellWidth_ = 100;
    engine::Padding padding_;
    int columnCount_ = 1, rowCount_ = 1, visibleItemCount_ = 0;
    int startRowColumn_ = 0, preStartRowColumn_ = -1;
    int startIndex_ = 0, endIndex_ = -1;
    bool isDraging_ = false;
    float scrollSpeed_ = 0;
    engine::RoutineHandle autoScrollTask_, snapTask_;
    std::function<void()> endAutoScrollCallBack_;
};
