/*
 * Works out where a row or column puts its children and how much room it asks for. Arrange and
 * Preferred both collect children through Children and size them through ChildSize, so they start
 * from the same sizes; Arrange then shares out spare room and writes the result with Place.
 * PreferredSizeOf can lead back into Preferred for a nested group, so sizes are gathered
 * recursively down the tree. Place leaves a child's Size() untouched until RectTransform::Apply
 * turns the new anchors, sizeDelta and position into a rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Relies on Align being declared row by row from TopLeft, three to a row: the remainder gives the
// column, the quotient the row. Right is 5, so x is 2 * 0.5 = 1 and y is 1 - 1 * 0.5 = 0.5.
Vec2 AlignFraction(Align align) {
    const int i = static_cast<int>(align);
    return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

Vec2 PreferredSizeOf(const SceneObject& object, float width) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return {};
    // An enabled group wins over a layout element on the same object, and width is not passed on
    // to it.
    if (const LayoutGroup* g = object.GetComponent<LayoutGroup>(); g && g->Enabled()) return g->Preferred(*rt);
    for (const auto& c : object.Components())
        if (const auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && c->Enabled() && !c->IsDestroying())
            return e->PreferredSize(width >= 0 ? width : rt->Size().x);
    // Without content that asks, the size it has; along an axis the anchors do not stretch,
    // that is its sizeDelta even before its first layout.
    Vec2 size = rt->Size();
    if (rt->anchorMin.x == rt->anchorMax.x) size.x = rt->sizeDelta.x;
    if (rt->anchorMin.y == rt->anchorMax.y) size.y = rt->sizeDelta.y;
    return size;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const SceneObject& o = Owner();
    for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject& c = o.Child(i);
        if (!c.ActiveSelf() || c.IsDestroying()) continue;
        if (auto* rt = c.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// Both anchors collapse onto the parent's bottom left corner, so sizeDelta becomes the whole size.
// A corner of (10, 20), size (100, 40) and pivot (0.5, 0.5) give an anchoredPosition of (60, 40).
void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 0};
    child.sizeDelta = size;
    child.anchoredPosition = corner + Vec2::Scale(child.pivot, size);
}

Vec2 LinearLayout::ChildSize(const RectTransform& child, Vec2 inner) const {
    Vec2 size = child.Size();
    if (child.anchorMin.x == child.anchorMax.x) size.x = child.sizeDelta.x;
    if (child.anchorMin.y == child.anchorMax.y) size.y = child.sizeDelta.y;
    // The width first, so that text asked for its height knows the width it wraps at. Across
    // the axis, expanding fills the inner box; along it, Arrange shares out what is left.
    if (axis_ == 1 && expandChildWidth)
        size.x = inner.x;
    else if (controlChildWidth)
        size.x = PreferredSizeOf(child.Owner(), 0).x;
    if (controlChildHeight) size.y = PreferredSizeOf(child.Owner(), size.x).y;
    if (axis_ == 0 && expandChildHeight) size.y = inner.y;
    return size;
}

void LinearLayout::Arrange(RectTransform& self) {
    const std::vector<RectTransform*> children = Children();
    // Returning here also keeps children.size() - 1 below from wrapping round, as the size is
    // unsigned.
    if (children.empty()) return;
    const Vec2 outer = self.Size();
    const Vec2 inner{outer.x - padding.left - padding.right, outer.y - padding.top - padding.bottom};
    const int main = axis_, cross = 1 - axis_;
    auto at = [](Vec2& v, int axis) -> float& { return axis == 0 ? v.x : v.y; };

    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c, inner));
        total += at(sizes.back(), main);
    }
    Vec2 innerCopy = inner;
    const float room = at(innerCopy, main) - total;
    const bool expandMain = main == 0 ? expandChildWidth : expandChildHeight;
    // With an inner width of 320 and three children 50 wide spaced by 10, total is 170 and room
    // 150, so each grows by 50 and lead becomes 0. Negative room shrinks nothing: the children run
    // past the inner box.
    if (expandMain && room > 0) {
        for (Vec2& s : sizes) at(s, main) += room / static_cast<float>(sizes.size());
        total += room;
    }
    Vec2 align = AlignFraction(childAlignment);
    // Along a column the children run downward, so the start is measured from the top.
    const float lead = (at(innerCopy, main) - total) * (main == 0 ? align.x : 1 - align.y);
    float cursor = lead;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 corner;
        const Vec2 s = sizes[i];
        Vec2 sc = s;
        const float crossRoom = at(innerCopy, cross) - at(sc, cross);
        if (main == 0) {
            corner = {padding.left + cursor, padding.bottom + crossRoom * align.y};
        } else {
            // Place wants the bottom edge with y up: in an outer height of 200 with top padding
            // 10, a first child 40 high and lead 0 gets 150.
            corner = {padding.left + crossRoom * align.x, outer.y - padding.top - cursor - s.y};
        }
        Place(*children[i], corner, s);
        cursor += at(sc, main) + spacing;
    }
}

Vec2 LinearLayout::Preferred(const RectTransform& self) const {
    const std::vector<RectTransform*> children = Children();
    const Vec2 inner{self.Size().x - padding.left - padding.right, self.Size().y - padding.top - padding.bottom};
    float along = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    float across = 0;
    for (RectTransform* c : children) {
        const Vec2 s = ChildSize(*c, inner);
        along += axis_ == 0 ? s.x : s.y;
        across = std::max(across, axis_ == 0 ? s.y : s.x);
    }
    const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    return axis_ == 0 ? Vec2{along + padX, across + padY} : Vec2{across + padX, along + padY};
}

}  // namespace engine
