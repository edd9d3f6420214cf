#pragma once
// Places the active children of its object. A layout group drives its children's anchors,
// position and (where it controls it) size at each layout, so values set on them by hand along
// those lines are overwritten. RowLayout goes left to right, ColumnLayout top to bottom; the grid
// is in GridLayout.h.
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};
BOOST_DESCRIBE_STRUCT(Padding, (), (left, right, top, bottom))

enum class Align : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Where an alignment sits within a box, from the bottom left: (0, 0) to (1, 1).
Vec2 AlignFraction(Align align);

// The size an object asks for: its layout group's, its layout element's or, failing those, its
// own. width is the width it will be given (for text that wraps); below 0, its current width.
Vec2 PreferredSizeOf(const SceneObject& object, float width = -1);

class LayoutGroup : public Component {
public:
    Padding padding;
    Align childAlignment = Align::TopLeft;

    // Sets the children's rectangles inside this object's rectangle (already laid out).
    virtual void Arrange(RectTransform& self) = 0;
    // The size this object asks for to hold its children.
    virtual Vec2 Preferred(const RectTransform& self) const = 0;

    static void Describe(Fields<LayoutGroup>& f) {
        f.Add("padding", &LayoutGroup::padding);
        f.Add("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    // The active children that have a RectTransform, in order.
    std::vector<RectTransform*> Children() const;
    // Puts a child's bottom left corner at `corner` (from the parent's bottom left) with a size.
    static void Place(RectTransform& child, Vec2 corner, Vec2 size);
};

// A row or a column: `axis` 0 lays children along x, 1 along y (from the top).
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Sets each child's size along that axis to its preferred size.
    bool controlChildWidth = false, controlChildHeight = false;
    // Stretches children to fill the space along that axis.
    bool expandChildWidth = false, expandChildHeight = false;

    void Arrange(RectTransform& self) override;
    Vec2 Preferred(const RectTransform& self) const override;

    static void Describe(Fields<LinearLayout>& f) {
        f.Inherit<LayoutGroup>();
        f.Add("spacing", &LinearLayout::spacing);
        f.Add("controlChildWidth", &LinearLayout::controlChildWidth);
        f.Add("controlChildHeight", &LinearLayout::controlChildHeight);
        f.Add("expandChildWidth", &LinearLayout::expandChildWidth);
        f.Add("expandChildHeight", &LinearLayout::expandChildHeight);
    }

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    Vec2 ChildSize(const RectTransform& child, Vec2 inner) const;
    int axis_;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
    static void Describe(Fields<RowLayout>& f) { f.Inherit<LinearLayout>(); }
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
    static void Describe(Fields<ColumnLayout>& f) { f.Inherit<LinearLayout>(); }
};

}  // namespace engine
