#pragma once
// Something whose content asks for a size: a label for its text, an image for its picture. Layout
// groups and size fitters ask it.
#include "engine/core/Math.h"

namespace engine {

class LayoutElement {
public:
    virtual ~LayoutElement() = default;
    // The size it would like, in canvas units. width is the width it will be given, for text that
    // wraps; 0 or less when it may take its natural width.
    virtual Vec2 PreferredSize(float width) const = 0;
};

}  // namespace engine
