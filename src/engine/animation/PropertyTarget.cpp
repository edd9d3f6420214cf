/*
 * Writes or reads one named value on a scene object for an animation. Writes try the transform
 * names and "active" first, then the components that are PropertyTargets, then a canvas group,
 * then a graphic, and stop at the first that takes the name. Reads follow the same order but start
 * at the components, so they look where a write of the same look property would go.
 */
#include "engine/animation/PropertyTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How many floats the span over v covers, so the caller's array must hold four for "color".
std::size_t Dims(const std::string& property) { return property == "color" ? 4 : 1; }

}  // namespace

bool SetLookProperty(SceneObject& o, const std::string& property, const float* v) {
    if (property == "position") {
        if (auto* rect = o.GetComponent<RectTransform>())
            rect->anchoredPosition = {v[0], v[1]};
        else
            o.SetLocalPosition(Vec2{v[0], v[1]});
        return true;
    }
    if (property == "scale") {
        o.SetLocalScale({v[0], v[1]});
        return true;
    }
    if (property == "rotation") {
        o.SetLocalRotation(v[0]);
        return true;
    }
    if (property == "active") {
        // Keys are floats, so a blend from 0 to 1 switches the object on once it reaches 0.5;
        // SetActive is called just on a change.
        const bool active = v[0] >= 0.5f;
        if (o.ActiveSelf() != active) o.SetActive(active);
        return true;
    }
    for (const auto& c : o.Components()) {
        if (c->IsDestroying()) continue;
        if (auto* target = dynamic_cast<PropertyTarget*>(c.get()))
            if (target->SetAnimatedProperty(property, std::span<const float>(v, Dims(property)))) return true;
    }
    // A canvas group fades its whole tree; without one, the object's own graphic fades.
    if (auto* group = o.GetComponent<CanvasGroup>(); group && property == "alpha") {
        group->alpha = v[0];
        return true;
    }
    if (auto* g = o.GetComponent<Graphic>()) {
        if (property == "color") g->color = {v[0], v[1], v[2], v[3]};
        if (property == "alpha") g->color.a = v[0];
        // Other names fall through to the false at the end, and the graphic is marked dirty only
        // when its colour was written.
        if (property == "color" || property == "alpha") {
            g->SetDirty();
            return true;
        }
    }
    return false;
}

bool GetLookProperty(const SceneObject& o, const std::string& property, float* v) {
    for (const auto& c : o.Components()) {
        if (c->IsDestroying()) continue;
        if (auto* target = dynamic_cast<const PropertyTarget*>(c.get()))
            if (target->GetAnimatedProperty(property, std::span<float>(v, Dims(property)))) return true;
    }
    if (const auto* group = o.GetComponent<CanvasGroup>(); group && property == "alpha") {
        v[0] = group->alpha;
        return true;
    }
    if (const auto* g = o.GetComponent<Graphic>()) {
        if (property == "color") {
            v[0] = g->color.r;
            v[1] = g->color.g;
            v[2] = g->color.b;
            v[3] = g->color.a;
            return true;
        }
        if (property == "alpha") {
            v[0] = g->color.a;
            return true;
        }
    }
    return false;
}

}  // namespace engine
