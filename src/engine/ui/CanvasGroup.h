#pragma once
// Controls a whole subtree of interface at once: its alpha multiplies down through nested groups,
// and it can make everything below it non-interactable or let pointer rays pass through it (a
// dragged copy must not hide the grid under the finger).
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(Fields<CanvasGroup>& f) {
        f.Add("alpha", &CanvasGroup::alpha);
        f.Add("interactable", &CanvasGroup::interactable);
        f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace engine
