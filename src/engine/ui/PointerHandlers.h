#pragma once
// What the UI toolkit tells a component about a press that landed on its object: the topmost
// raycast target under the pointer gets it, in the input phase.
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // canvas space, y up
    Vec2 localPosition;  // in the receiving object's rectangle space, origin at its pivot
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace engine
