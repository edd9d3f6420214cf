#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The object whose space is canvas space: the outermost canvas above (or at) o.
const SceneObject* CanvasRoot(const SceneObject& o) {
    const SceneObject* root = nullptr;
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (p->GetComponent<Canvas>()) root = p;
    return root;
}

Vec2 ParentSize(const SceneObject& o) {
    const SceneObject* parent = o.Parent();
    const RectTransform* rt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->Size() : Vec2{};
}

}  // namespace

Rect RectTransform::LocalRect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }

void RectTransform::SetSize(Vec2 size) {
    SetSizeAxis(0, size.x);
    SetSizeAxis(1, size.y);
}

void RectTransform::SetSizeAxis(int axis, float size) {
    const Vec2 parent = ParentSize(Owner());
    if (axis == 0) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.x;
        size_.x = size;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.y;
        size_.y = size;
    }
}

Affine RectTransform::ToCanvas() const {
    const SceneObject* root = CanvasRoot(Owner());
    if (!root || root == &Owner()) return {};
    return root->WorldMatrix().Inverse() * Owner().WorldMatrix();
}

void RectTransform::CanvasCorners(Vec2 out[4]) const {
    const Affine m = ToCanvas();
    const Rect r = LocalRect();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.w, r.y});
    out[2] = m.Apply({r.x + r.w, r.y + r.h});
    out[3] = m.Apply({r.x, r.y + r.h});
}

Rect RectTransform::CanvasRect() const {
    Vec2 c[4];
    CanvasCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::Apply(Vec2 parentSize, Vec2 parentPivot) {
    // The parent's rectangle in its own space starts at -pivot * size.
    const Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    const Vec2 aMin = parentMin + Vec2::Scale(anchorMin, parentSize);
    const Vec2 aMax = parentMin + Vec2::Scale(anchorMax, parentSize);
    size_ = (aMax - aMin) + sizeDelta;
    laidOut_ = true;
    // The anchored position is measured from the point between the anchors that the pivot names,
    // so a stretched object keeps its margins whatever its pivot.
    const Vec2 reference = aMin + Vec2::Scale(aMax - aMin, pivot);
    Owner().SetLocalPosition(reference + anchoredPosition);
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
    return LocalRect().Contains(ToCanvas().Inverse().Apply(canvasPoint));
}

}  // namespace engine
