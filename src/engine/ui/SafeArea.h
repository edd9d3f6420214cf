#pragma once
// Keeps its object's rectangle on the part of the screen that nothing covers (notches, rounded
// corners, system bars): its anchors follow the safe area of its root canvas at each layout, and
// its offsets are cleared.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class SafeArea : public Component {
public:
    static void Describe(Fields<SafeArea>&) {}
};

}  // namespace engine
