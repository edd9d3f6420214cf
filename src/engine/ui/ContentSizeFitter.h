#pragma once
// Sizes its object to what its content asks for: the preferred size of its layout group (from
// the children) or of a layout element on the object, such as a label. Each axis is fitted or
// left alone.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    static void Describe(Fields<ContentSizeFitter>& f) {
        f.Add("fitWidth", &ContentSizeFitter::fitWidth);
        f.Add("fitHeight", &ContentSizeFitter::fitHeight);
    }
};

}  // namespace engine
