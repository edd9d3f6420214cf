#pragma once
// What the interface service carries down the tree while it walks a canvas in drawing order:
// sorting, alpha, whether rays are blocked or input is off, and the masks that clip.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Draw.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/UiSystem.h"

namespace engine {

struct UiSystem::WalkState {
    Canvas* root = nullptr;
    DrawKey key;
    float alpha = 1;
    bool blocks = true;        // no canvas group above lets rays through
    bool input = true;         // every canvas above takes input
    std::optional<Rect> clip;  // canvas space
    std::vector<std::pair<Ref<SoftMask>, Rect>> softMasks;
};

}  // namespace engine
