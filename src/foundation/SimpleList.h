#pragma once
// Lists of the screens and popups. A SimpleList shows one row per element of a list: its object's
// children are the rows, reused by position and hidden when surplus, never destroyed, so a list
// that refills often makes no garbage. Every row derives from SimpleListItem; SimpleSelectGroup
// adds single selection on top.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Signal.h"

namespace engine {
class SceneObject;
}

// Where new rows come from: a template by path, or a live object (often a hidden one) to copy.
struct RowSource {
    engine::Ref<engine::SceneObject> object;
    std::string path;
    bool Empty() const { return !object && path.empty(); }
    // A copy under parent, or nullptr when there is nothing to copy.
    engine::SceneObject* Make(engine::SceneObject& parent) const;
};

// Base of every list row.
class SimpleListItem : public engine::Component {
public:
    int index = 0;
    engine::Signal<int> onItemClick;

    // At creation; the base wires the row's own button to OnItemClick.
    virtual void Init();
    // Shows one element; each row class knows what it gets.
    virtual void SetData(const std::any& data) { (void)data; }
    virtual void SetSelect(bool isSelect) { (void)isSelect; }

    void OnCreate() override { Init(); }
    void OnItemClick();

    static void Describe(engine::Fields<SimpleListItem>&) {}
};

class SimpleList : public engine::Component {
public:
    engine::Ref<engine::SceneObject> itemPrefab;  // row template: a live object to copy...
    std::string itemTemplate;                     // ...or a template path
    engine::Ref<engine::SceneObject> empltyGroup;
    engine::Signal<int> OnListQuantityChange;

    template <class T>
    void SetData(const std::vector<T>& dataList, const RowSource& itemPrf = {}) {
        std::vector<std::any> boxed;
        boxed.reserve(dataList.size());
        for (const T& d : dataList) boxed.emplace_back(d);
        SetDataAny(boxed, itemPrf);
    }
    void SetDataAny(const std::vector<std::any>& dataList, const RowSource& itemPrf = {});
    void SetCount(int count);
    int GetCount() const { return count_; }
    void UpdateItem(int index, const std::any& data);
    void Clear();
    SimpleListItem* GetItemCtrl(int index) const;
    std::vector<SimpleListItem*> GetItemCtrl() const;

    static void Describe(engine::Fields<SimpleList>& f) {
        f.Add("itemPrefab", &SimpleList::itemPrefab);
        f.Add("itemTemplate", &SimpleList::itemTemplate);
        f.Add("empltyGroup", &SimpleList::empltyGroup);
    }

private:
    RowSource OwnSource() const { return RowSource{itemPrefab, itemTemplate}; }
    SimpleListItem* RowAt(int index, const RowSource& source);
    void Finish();
    int count_ = 0;
};

// Single selection over the rows of the SimpleList on the same object.
class SimpleSelectGroup : public engine::Component {
public:
    engine::Ref<SimpleList> listItem;
    int curSelectIndex = -1;
    engine::Ref<SimpleListItem> curSelectItem;
    std::vector<engine::Ref<SimpleListItem>> controllerList;
    std::function<void(int)> onItemClick;

    template <class T>
    void SetData(const std::vector<T>& listData, std::function<void(int)> onClick) {
        std::vector<std::any> boxed(listData.begin(), listData.end());
        SetDataAny(boxed, std::move(onClick));
    }
    void SetDataAny(const std::vector<std::any>& listData, std::function<void(int)> onClick);
    void SetCount(int count, std::function<void(int)> onClick);
    void SelectItem(int index);

    void OnStart() override;

    static void Describe(engine::Fields<SimpleSelectGroup>&) {}
};
