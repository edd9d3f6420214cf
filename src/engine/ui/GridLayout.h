#pragma once
// Places the active children in equal cells, row by row from the top left. The number of columns
// is fixed, follows from a fixed number of rows, or is as many as fit the width.
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint : uint8_t { Flexible, FixedColumns, FixedRows };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumns, FixedRows)

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for n children inside an inner width.
    void Dimensions(int n, float innerWidth, int& columns, int& rows) const;

    void Arrange(RectTransform& self) override;
    Vec2 Preferred(const RectTransform& self) const override;

    static void Describe(Fields<GridLayout>& f) {
        f.Inherit<LayoutGroup>();
        f.Add("cellSize", &GridLayout::cellSize);
        f.Add("spacing", &GridLayout::spacing);
        f.Add("constraint", &GridLayout::constraint);
        f.Add("constraintCount", &GridLayout::constraintCount);
    }
};

}  // namespace engine
