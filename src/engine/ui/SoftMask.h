#pragma once
// A rectangle mask whose edges fade: like RectMask it clips, and inside a band of `softness`
// canvas units along each edge the alpha of what it clips falls to zero at the edge. The fade is
// worked out per vertex, so it suits lists of rows rather than one big picture.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class SoftMask : public Component {
public:
    Vec2 softness{0, 40};  // width of the fade band on the left and right, and on the top and bottom

    // The alpha factor at a point in canvas space, given the mask's rectangle in canvas space.
    float FadeAt(Vec2 canvasPoint, const Rect& canvasRect) const;

    static void Describe(Fields<SoftMask>& f) { f.Add("softness", &SoftMask::softness); }
};

}  // namespace engine
