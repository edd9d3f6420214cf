#pragma once
// What the three kinds of view share: their canvas (drawing and input switches) and their
// animator, found on the view's own object. Kept apart so the view bases stay small.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class Component;
class SceneObject;
}  // namespace engine

namespace views {

// The canvas on the view's object, or nullptr.
engine::Canvas* CanvasOf(const engine::Component& view);
// Drawing on or off.
void SetCanvasEnabled(const engine::Component& view, bool enabled);
bool CanvasEnabled(const engine::Component& view);
// Whether the view takes pointer input.
void SetReceivesInput(const engine::Component& view, bool enabled);
bool ReceivesInput(const engine::Component& view);
void SetSortingLayer(const engine::Component& view, const std::string& layer);
// The animator of the view's object set to real time, so interface motion goes on while the game
// is paused; nullptr when the object has none.
engine::Animator* TakeAnimator(const engine::Component& view);
bool AnimatorEnabled(const engine::Animator* animator);
bool AnimatorPlays(const engine::Animator* animator);  // enabled and with a controller
// TakeAnimator, with the ends of its "show" and "hide" clips told to the view's
// OnShowAniComplete and OnHideAniComplete while the view lives.
template <class View>
engine::Animator* TakeAnimatorFor(View& view) {
    engine::Animator* animator = TakeAnimator(view);
    if (!animator) return nullptr;
    engine::Ref<View> self(&view);
    animator->OnClipEnd("show", [self] {
        if (View* v = self.Get()) v->OnShowAniComplete();
    });
    animator->OnClipEnd("hide", [self] {
        if (View* v = self.Get()) v->OnHideAniComplete();
    });
    return animator;
}
// The name the class was registered under for templates ("GamePlayScreen"), else its type name.
std::string ClassName(const engine::Component& component);

}  // namespace views
