/*
 * Small null-tolerant helpers that look up the canvas or animator on a view's owner at the time of
 * the call and keep nothing. Setters do nothing when the part is absent, and queries then answer
 * false.
 */
#include "foundation/ViewParts.h"

#include <typeindex>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace views {

engine::Canvas* CanvasOf(const engine::Component& view) { return view.Owner().GetComponent<engine::Canvas>(); }

void SetCanvasEnabled(const engine::Component& view, bool enabled) {
    if (auto* c = CanvasOf(view)) c->SetEnabled(enabled);
}

bool CanvasEnabled(const engine::Component& view) {
    auto* c = CanvasOf(view);
    // A view without a canvas counts as not drawn.
    return c && c->Enabled();
}

void SetReceivesInput(const engine::Component& view, bool enabled) {
    if (auto* c = CanvasOf(view)) c->receivesInput = enabled;
}

bool ReceivesInput(const engine::Component& view) {
    auto* c = CanvasOf(view);
    return c && c->receivesInput;
}

void SetSortingLayer(const engine::Component& view, const std::string& layer) {
    if (auto* c = CanvasOf(view)) c->sortingLayer = layer;
}

engine::Animator* TakeAnimator(const engine::Component& view) {
    auto* animator = view.Owner().GetComponent<engine::Animator>();
    // Taking the animator changes it: the real-time setting stays on for its other users too.
    if (animator) animator->realTime = true;
    return animator;
}

bool AnimatorEnabled(const engine::Animator* animator) { return animator && animator->Enabled(); }

bool AnimatorPlays(const engine::Animator* animator) { return AnimatorEnabled(animator) && animator->HasController(); }

std::string ClassName(const engine::Component& component) {
    // typeid on the reference gives the dynamic type, so a BaseScreen reference to a
    // GamePlayScreen looks up GamePlayScreen.
    if (const auto* type = engine::ComponentTypes::Find(std::type_index(typeid(component)))) return type->name;
    return component.TypeName();
}

}  // namespace views
