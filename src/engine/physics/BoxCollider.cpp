/*
 * Turns a collider's settings into a Box2D fixture and takes it away again. Attach chooses between
 * the body of the object's Body component and a private static body, and Detach undoes whichever
 * was chosen. Size, offset, trigger, layer and mask are fixed when the fixture is made, so
 * changing one of them rebuilds it, while friction is changed in place. While no fixture exists
 * the setters only store values, which the next Attach reads.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Box2dGlue.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
// Box2D needs boxes of some size; a collider drawn flat still gets a sliver.
constexpr float kMinHalfSize = 0.005f;
}  // namespace

Vec2 BoxCollider::WorldCentre() const {
    const SceneObject& owner = Owner();
    return owner.Position().XY() + Vec2::Scale(offset_, owner.LossyScale());
}

Rect BoxCollider::Bounds() const {
    const Vec2 scale = Owner().LossyScale();
    // A negative scale flips the offset, but the size must stay positive.
    const Vec2 size{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y)};
    const Vec2 centre = WorldCentre();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vec2 BoxCollider::ClosestPoint(Vec2 p) const {
    const Rect box = Bounds();
    return {std::clamp(p.x, box.x, box.x + box.w), std::clamp(p.y, box.y, box.y + box.h)};
}

void BoxCollider::OnEnable() { Attach(); }
void BoxCollider::OnDisable() { Detach(); }

void BoxCollider::Attach() {
    if (fixture_) return;
    Physics* physics = Physics::Find();
    if (!physics) {
        Log::Error("BoxCollider on {}: the engine has no physics", Owner().Path());
        return;
    }
    const CollisionLayers& layers = physics->Layers();
    int layer = layers.Index(layer_);
    if (layer < 0) {
        Log::Error("BoxCollider on {}: unknown collision layer \"{}\"", Owner().Path(), layer_);
        // An unknown layer falls back to layer 0, so the collider still takes part in the world.
        layer = 0;
    }
    LayerMask mask = kAllLayers;
    if (!mask_.empty()) {
        mask = 0;
        for (const std::string& name : mask_) {
            const int index = layers.Index(name);
            if (index < 0)
                Log::Error("BoxCollider on {}: unknown collision layer \"{}\" in its mask", Owner().Path(), name);
            // An unknown name has index -1, whose bit is 0, so it adds nothing. A mask of unknown
            // names alone therefore touches nothing, unlike an empty one.
            mask |= CollisionLayers::Bit(index);
        }
    }
    // Both the collider's mask and the layer matrix must allow a layer: a mask of layers 1 and 3
    // (0b1010) with layer 1 barred by the matrix leaves 0b1000.
    mask &= layers.CollidesWith(layer);
    layerBit_ = CollisionLayers::Bit(layer);

    const Vec2 scale = Owner().LossyScale();
    const float hx = std::max(kMinHalfSize, std::fabs(size_.x * scale.x) / 2);
    const float hy = std::max(kMinHalfSize, std::fabs(size_.y * scale.y) / 2);
    b2PolygonShape shape;
    Body* body = Owner().GetComponent<Body>();
    // Null also when the Body is there but disabled; the collider then takes a static body, and
    // Body::OnEnable moves it over later.
    b2Body* target = body ? body->body_ : nullptr;
    if (target) {
        // On a shared body the offset goes into the shape. On a private body it is already in the
        // body's position, so the box there is centred.
        shape.SetAsBox(hx, hy, ToB2(Vec2::Scale(offset_, scale)), 0);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        synced_ = WorldCentre();
        def.position = ToB2(synced_);
        ownBody_ = physics->B2().CreateBody(&def);
        physics->AddStatic(*this);
        shape.SetAsBox(hx, hy);
        target = ownBody_;
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.density = body ? body->density_ : 1;
    def.friction = friction_;
    def.restitution = 0;
    def.isSensor = trigger_;
    def.filter.categoryBits = static_cast<uint16>(layerBit_);
    def.filter.maskBits = static_cast<uint16>(mask);
    // Contacts and queries find their way back to this component through the id, which gives null
    // once it has gone.
    def.userData.pointer = PackId(Id());
    fixture_ = target->CreateFixture(&def);
    // Adding a shape makes Box2D recompute the mass, so the set mass and scale are applied again.
    if (body && !ownBody_) body->ApplyMass();
}

void BoxCollider::Detach() {
    if (!fixture_) return;
    Physics* physics = Physics::Find();
    // Fetched first, because the fixture cannot be asked once it is destroyed.
    b2Body* on = fixture_->GetBody();
    if (ownBody_) {
        // Destroying the body takes the fixture with it and ends its contacts.
        if (physics) {
            physics->RemoveStatic(*this);
            physics->B2().DestroyBody(ownBody_);
        }
        ownBody_ = nullptr;
    } else {
        on->DestroyFixture(fixture_);
        if (auto* body = static_cast<Body*>(Object::Find(UnpackId(on->GetUserData().pointer)))) body->ApplyMass();
    }
    fixture_ = nullptr;
}

// Ends the current contacts; those that still hold begin anew in the next step.
void BoxCollider::Rebuild() {
    if (!fixture_) return;
    Detach();
    Attach();
}

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

void BoxCollider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Rebuild();
}

void BoxCollider::SetLayer(std::string layer) {
    layer_ = std::move(layer);
    Rebuild();
}

void BoxCollider::SetMask(std::vector<std::string> layers) {
    mask_ = std::move(layers);
    Rebuild();
}

void BoxCollider::SetFriction(float friction) {
    friction_ = friction;
    // Contacts that already exist keep the friction they were made with.
    if (fixture_) fixture_->SetFriction(friction);
}

}  // namespace engine
