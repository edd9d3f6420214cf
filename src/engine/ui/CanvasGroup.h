#pragma once
// Controls a whole subtree of interface at once: its alpha multiplies down through nested groups,
// and it can make everything below it non-interactable or let pointer rays pass through it (a
// dragged copy must not hide the grid under the finger).
#include "engine/animation/PropertyTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class CanvasGroup : public Component, public PropertyTarget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Animations fade a whole view through its group.
    bool SetAnimatedProperty(std::string_view name, std::span<const float> values) override {
        if (name != "alpha" || values.empty()) return false;
        alpha = values[0];
        return true;
    }
    bool GetAnimatedProperty(std::string_view name, std::span<float> values) const override {
        if (name != "alpha" || values.empty()) return false;
        values[0] = alpha;
        return true;
    }

    static void Describe(Fields<CanvasGroup>& f) {
        f.Add("alpha", &CanvasGroup::alpha);
        f.Add("interactable", &CanvasGroup::interactable);
        f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace engine
