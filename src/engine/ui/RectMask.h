#pragma once
// Clips its object and everything below it to its rectangle, with a scissor; pointer events
// outside the rectangle miss what it clips. Nested masks clip to their intersection.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class RectMask : public Component {
public:
    static void Describe(Fields<RectMask>&) {}
};

}  // namespace engine
