#pragma once
// Places rectangles on pages of a fixed size, skyline style: each rectangle goes where its top
// edge lands lowest, leftmost on ties. Tall rectangles go first, which keeps the skyline flat.
// Every rectangle keeps `padding` free pixels on each side (the bake extrudes edges into them),
// so two pictures are never closer than twice the padding.
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlace {
    int page = 0;
    int x = 0;  // the picture's top left, inside its padding
    int y = 0;
};

struct PackResult {
    std::vector<PackPlace> places;  // one per input, in input order
    int pages = 0;
};

// Nothing, with the index of the first rectangle that cannot fit on an empty page, when one is
// too large.
std::optional<PackResult> Pack(const std::vector<PackSize>& sizes, int pageSize, int padding, int* tooLarge = nullptr);

}  // namespace bake
