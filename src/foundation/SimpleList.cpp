/*
 * Fills a list by matching data elements to child objects by position, and lets a group treat
 * those children as selectable rows. Both ways of filling end in the same closing step, which
 * hides the surplus and announces the new count. The group fills its list first and only then
 * gathers the rows, because filling is what creates them. A click travels from the row's button
 * through the row's signal, which carries its index, to the group.
 */
#include "foundation/SimpleList.h"

#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

using namespace engine;

// A live object wins over the path; the path is tried only when the object is unset or gone, and
// needs a running engine with a Templates service.
SceneObject* RowSource::Make(SceneObject& parent) const {
    if (SceneObject* o = object.Get()) return &CopyObject(*o, &parent);
    if (path.empty() || !Engine::HasCurrent()) return nullptr;
    Templates* templates = Engine::Current().FindService<Templates>();
    return templates ? templates->Instantiate(path, &parent) : nullptr;
}

void SimpleListItem::Init() {
    if (Button* button = GetComponent<Button>()) button->onClick.Add(*this, [this] { OnItemClick(); });
}

void SimpleListItem::OnItemClick() {
    Log::Info("Click item: {}", index);
    onItemClick(index);
}

// Callers go upward from 0, so a missing row is always the next child: with 3 children, index 3
// makes the fourth. A child that has no SimpleListItem gives nullptr.
SimpleListItem* SimpleList::RowAt(int index, const RowSource& source) {
    SceneObject& self = Owner();
    if (index < self.ChildCount()) return self.Child(index).GetComponent<SimpleListItem>();
    SceneObject* made = source.Make(self);
    if (!made) return nullptr;  // made as the last child
    made->SetLocalScale(Vec2{1, 1});
    return made->GetComponent<SimpleListItem>();
}

// The list's own template outranks the itemPrf argument, and the first existing row is the last
// resort. With none of them the call returns before count_ changes, so the old rows stay as they
// were.
void SimpleList::SetDataAny(const std::vector<std::any>& dataList, const RowSource& itemPrf) {
    RowSource source = OwnSource();
    if (source.Empty()) source = itemPrf;
    if (source.Empty()) {
        // The first row already in the list serves as its own template.
        if (SimpleListItem* first = Owner().GetComponentInChildren<SimpleListItem>()) source.object = &first->Owner();
    }
    if (source.Empty()) return;
    count_ = static_cast<int>(dataList.size());
    for (int i = 0; i < count_; ++i) {
        SimpleListItem* row = RowAt(i, source);
        if (!row) continue;
        row->Owner().SetActive(true);
        row->SetData(dataList[static_cast<std::size_t>(i)]);
    }
    Finish();
}

// Shows rows without giving them data. Only the list's own template is used here, so without one
// no more rows appear than there are children.
void SimpleList::SetCount(int count) {
    count_ = count;
    for (int i = 0; i < count_; ++i) {
        SimpleListItem* row = RowAt(i, OwnSource());
        if (row) row->Owner().SetActive(true);
    }
    Finish();
}

// With 5 children and a count of 3, children 3 and 4 are hidden. The signal fires last, so its
// listeners see the rows and the empty group already settled.
void SimpleList::Finish() {
    SceneObject& self = Owner();
    for (int i = count_; i < self.ChildCount(); ++i) self.Child(i).SetActive(false);
    if (SceneObject* empty = empltyGroup.Get()) empty->SetActive(count_ == 0);
    OnListQuantityChange(count_);
}

void SimpleList::UpdateItem(int index, const std::any& data) {
    if (SimpleListItem* row = GetItemCtrl(index)) row->SetData(data);
}

// Hides the rows only: count_ keeps its value, and neither the empty group nor the signal is
// touched.
void SimpleList::Clear() {
    SceneObject& self = Owner();
    for (int i = 0; i < self.ChildCount(); ++i) self.Child(i).SetActive(false);
}

SimpleListItem* SimpleList::GetItemCtrl(int index) const {
    SceneObject& self = Owner();
    if (index < 0 || index >= self.ChildCount()) return nullptr;
    return self.Child(index).GetComponent<SimpleListItem>();
}

// Hidden surplus rows are included, so the result can be longer than GetCount().
std::vector<SimpleListItem*> SimpleList::GetItemCtrl() const {
    std::vector<SimpleListItem*> out;
    SceneObject& self = Owner();
    for (int i = 0; i < self.ChildCount(); ++i)
        if (SimpleListItem* row = self.Child(i).GetComponent<SimpleListItem>()) out.push_back(row);
    return out;
}

void SimpleSelectGroup::OnStart() {
    if (!listItem) listItem = GetComponent<SimpleList>();
}

void SimpleSelectGroup::SetDataAny(const std::vector<std::any>& listData, std::function<void(int)> onClick) {
    onItemClick = std::move(onClick);
    if (!listItem) listItem = GetComponent<SimpleList>();
    SimpleList* list = listItem.Get();
    if (listData.empty() || !list) {
        Log::Error("Lack of component SimpleList");
        return;
    }
    list->SetDataAny(listData);
    controllerList.clear();
    for (SimpleListItem* row : list->GetItemCtrl()) controllerList.emplace_back(row);
    for (std::size_t k = 0; k < controllerList.size(); ++k) {
        SimpleListItem& row = *controllerList[k];
        const int index = static_cast<int>(k);
        row.index = index;
        row.SetSelect(false);
        row.onItemClick.Add(*this, [this, index](int) {
            if (onItemClick) onItemClick(index);
        });
        row.onItemClick.Add(*this, [this, index](int) { SelectItem(index); });
    }
}

void SimpleSelectGroup::SetCount(int count, std::function<void(int)> onClick) {
    (void)onClick;
    if (!listItem) listItem = GetComponent<SimpleList>();
    if (SimpleList* list = listItem.Get()) list->SetCount(count);
}

// An index outside controllerList leaves the selection alone. The previous row is unselected
// before the new one is selected, so choosing the same row again still ends with it selected.
void SimpleSelectGroup::SelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(controllerList.size())) return;
    curSelectIndex = index;
    if (SimpleListItem* previous = curSelectItem.Get()) previous->SetSelect(false);
    curSelectItem = controllerList[static_cast<std::size_t>(index)];
    if (SimpleListItem* current = curSelectItem.Get()) current->SetSelect(true);
    if (onItemClick) onItemClick(index);
    Log::Info("Select: {}", index);
}
