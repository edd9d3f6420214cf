/*
 * Dimensions turns the number of children and the inner width into columns and rows. Arrange and
 * Preferred both go through it, so they follow the same column rule. Arrange then aligns the block
 * of cells as a whole inside the padding and places each child by its index.
 */
#include "engine/ui/GridLayout.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::Dimensions(int n, float innerWidth, int& columns, int& rows) const {
    // At least 1, as the count is a divisor below.
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumns:
            columns = count;
            break;
        case GridConstraint::FixedRows:
            // Rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            columns = std::max(1, (n + count - 1) / count);
            break;
        case GridConstraint::Flexible:
            // A row has one gap fewer than cells, so one gap is added to the width first: 320 with
            // cells of 100 and spacing 10 gives 330 / 110 = 3.
            columns = std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
            break;
    }
    rows = n > 0 ? (n + columns - 1) / columns : 0;
}

void GridLayout::Arrange(RectTransform& self) {
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const Vec2 outer = self.Size();
    const Vec2 inner{outer.x - padding.left - padding.right, outer.y - padding.top - padding.bottom};
    int columns = 1, rows = 1;
    const int n = static_cast<int>(children.size());
    Dimensions(n, inner.x, columns, rows);
    // Two children in a grid of five columns are aligned as a block of two.
    const int usedColumns = std::min(columns, n);
    const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 align = AlignFraction(childAlignment);
    const float left = padding.left + (inner.x - block.x) * align.x;
    const float top = outer.y - padding.top - (inner.y - block.y) * (1 - align.y);
    for (int i = 0; i < n; ++i) {
        const int col = i % columns, row = i / columns;
        // Bottom left corner, y up: with top 300, cells of 100 and spacing 10, row 1 starts at 300
        // - 200 - 10 = 90.
        const Vec2 corner{left + col * (cellSize.x + spacing.x), top - (row + 1) * cellSize.y - row * spacing.y};
        Place(*children[static_cast<std::size_t>(i)], corner, cellSize);
    }
}

Vec2 GridLayout::Preferred(const RectTransform& self) const {
    const int n = static_cast<int>(Children().size());
    const float innerWidth = self.Size().x - padding.left - padding.right;
    int columns = 1, rows = 0;
    Dimensions(n, innerWidth, columns, rows);
    const int usedColumns = std::max(1, std::min(columns, std::max(n, 1)));
    // A flexible grid derives its columns from the width it has, so it reports that width back and
    // only its height follows from the children.
    const float w = constraint == GridConstraint::Flexible
                        ? self.Size().x
                        : padding.left + padding.right + usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w, h};
}

}  // namespace engine
