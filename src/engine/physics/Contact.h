#pragma once
// What a component hears about one touch of its object's collider, in OnContactBegin and
// OnContactEnd. Contacts are gathered during a physics step and told after it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class BoxCollider;

struct Contact {
    Ref<SceneObject> other;          // may test false in an end contact: the other has just gone
    Ref<BoxCollider> otherCollider;  // the collider touched; compare ids when it has gone
    Ref<BoxCollider> collider;       // the receiving object's own collider that touched
    bool trigger = false;            // either collider is a trigger: they overlap, nothing pushes
    Vec2 point;                      // where they touch, in world units
};

}  // namespace engine
