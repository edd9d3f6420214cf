#pragma once
// Where a UI object sits inside its parent's rectangle: anchors, pivot, size and offset, in canvas
// units with y up, as on a 1080 x 1920 portrait canvas. Layout sets the object's local position
// from these each frame; layouts and size fitters may set size and position themselves.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // pivot's offset from the anchor point
    Vec2 sizeDelta{100, 100};  // size beyond what the anchors span

    // The rectangle in this object's own space (origin at its pivot), after the last layout.
    Rect LocalRect() const;
    // Its size after the last layout.
    Vec2 Size() const { return size_; }
    // Whether layout has placed it yet; before that its size and position mean nothing.
    bool LaidOut() const { return laidOut_; }
    // Sets the size by changing sizeDelta, given the parent's size from the last layout. Takes
    // effect at once for Size() and fully at the next layout.
    void SetSize(Vec2 size);
    // Sets one axis (0: x, 1: y) of the size the same way.
    void SetSizeAxis(int axis, float size);
    // This object's space to canvas space.
    Affine ToCanvas() const;
    // The local rectangle's corners in canvas space: bottom left, bottom right, top right, top left.
    void CanvasCorners(Vec2 out[4]) const;
    // The rectangle's corners in canvas space (the space of the root canvas), after layout.
    Rect CanvasRect() const;
    // Lays this object out inside its parent's rectangle (parentSize) and sets the local position.
    void Apply(Vec2 parentSize, Vec2 parentPivot);
    // True when the point, in canvas space, falls inside the rectangle.
    bool Contains(Vec2 canvasPoint) const;

    static void Describe(Fields<RectTransform>& f) {
        f.Add("anchorMin", &RectTransform::anchorMin);
        f.Add("anchorMax", &RectTransform::anchorMax);
        f.Add("pivot", &RectTransform::pivot);
        f.Add("position", &RectTransform::anchoredPosition);
        f.Add("size", &RectTransform::sizeDelta);
    }

private:
    Vec2 size_{100, 100};
    bool laidOut_ = false;
};

}  // namespace engine
