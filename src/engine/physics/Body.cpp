/*
 * Ties a component to a Box2D body that exists only while the component is enabled. Enabling
 * creates the body, registers it with Physics and pulls the object's colliders onto it; disabling
 * hands the colliders back and destroys it. The component's own fields hold the settings and
 * outlive the body, so setters store first and then update the body if there is one. Changes that
 * affect weight end in ApplyMass, because Box2D on its own knows only shapes and densities.
 */
#include "engine/physics/Body.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Box2dGlue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The colliders of an object, those being destroyed included: their shapes live on its body.
std::vector<BoxCollider*> CollidersOf(const SceneObject& object) {
    std::vector<BoxCollider*> out;
    for (const auto& c : object.Components())
        if (auto* collider = dynamic_cast<BoxCollider*>(c.get())) out.push_back(collider);
    return out;
}
}  // namespace

void Body::OnEnable() {
    Physics* physics = Physics::Find();
    if (!physics) {
        Log::Error("Body on {}: the engine has no physics", Owner().Path());
        return;
    }
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = engine::ToB2(Owner().Position().XY());
    // Boxes must stay unrotated: FixtureBox and the queries read them as axis-aligned.
    def.fixedRotation = true;
    def.linearDamping = linearDamping_;
    if (type_ != BodyType::Static) def.linearVelocity = engine::ToB2(velocity_);
    def.userData.pointer = PackId(Id());
    body_ = physics->B2().CreateBody(&def);
    // Starts in agreement with the object, so the first step does not take its position for a move
    // by game code.
    synced_ = FromB2(def.position);
    physics->AddBody(*this);
    ancestry_.clear();
    ancestry_.push_back({});  // names nothing, so the first look sees a change
    UpdateFollowing();
    // Colliders that came first sit on static bodies of their own: they move onto this one.
    for (BoxCollider* c : CollidersOf(Owner()))
        if (c->fixture_) c->Rebuild();
    ApplyMass();
}

void Body::OnDisable() {
    if (!body_) return;
    Physics* physics = Physics::Find();
    // Read while the body still exists, so that enabling again resumes with the same velocity.
    velocity_ = Velocity();
    // Fixtures on this body go before it does, or the colliders would keep pointers to destroyed
    // shapes. Attaching them again must wait, since body_ is still set here and Attach would
    // choose it once more.
    for (BoxCollider* c : CollidersOf(Owner())) {
        if (!c->fixture_ || c->ownBody_) continue;
        c->Detach();
        // A collider that stays takes a static body at the next step.
        if (physics && c->IsActiveAndEnabled() && Owner().ActiveInHierarchy()) physics->QueueAttach(*c);
    }
    if (physics) {
        physics->RemoveBody(*this);
        physics->B2().DestroyBody(body_);
    }
    body_ = nullptr;
}

// Works in two passes: the first only compares the parent chain with ancestry_, and the second
// rebuilds it and picks the nearest ancestor with a Body as leader.
void Body::UpdateFollowing() {
    std::size_t depth = 0;
    bool same = true;
    for (const SceneObject* p = Owner().Parent(); p; p = p->Parent(), ++depth)
        if (depth >= ancestry_.size() || ancestry_[depth] != p->Id()) {
            same = false;
            break;
        }
    // The length check catches a chain that got shorter: [A, B] seen before and [A] now match at
    // depth 0, but 1 is not 2.
    if (same && depth == ancestry_.size()) return;
    ancestry_.clear();
    follows_ = false;
    leader_ = {};
    for (const SceneObject* p = Owner().Parent(); p; p = p->Parent()) {
        ancestry_.push_back(p->Id());
        if (follows_) continue;
        if (const Body* leader = p->GetComponent<Body>()) {
            follows_ = true;
            leader_ = leader->Id();
        }
    }
}

void Body::SetType(BodyType type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // Box2D recomputes the mass from the shapes when the type changes, which would drop the set
    // mass and the scale.
    ApplyMass();
}

float Body::Mass() const { return body_ ? body_->GetMass() : mass_ * massScale_; }

void Body::SetMass(float mass) {
    mass_ = mass < 0 ? 0 : mass;
    ApplyMass();
}

void Body::SetMassScale(float scale) {
    // Zero, a negative scale or NaN counts as 1.
    scale = scale > 0 ? scale : 1;
    if (scale == massScale_) return;  // asked every step: only a change costs anything
    massScale_ = scale;
    ApplyMass();
}

void Body::SetDensity(float density) {
    density_ = density < 0 ? 0 : density;
    if (!body_) return;
    // A fixture's new density does not reach the body's mass until ApplyMass resets it.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density_);
    ApplyMass();
}

void Body::SetLinearDamping(float damping) {
    linearDamping_ = damping < 0 ? 0 : damping;
    if (body_) body_->SetLinearDamping(linearDamping_);
}

void Body::ApplyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    // Starts again from shapes and densities, so the scale never compounds: a 2 by 1 box of
    // density 1 at scale 3 weighs 6 however often this runs.
    body_->ResetMassData();
    if (mass_ > 0 || massScale_ != 1) {
        b2MassData data;
        data.mass = (mass_ > 0 ? mass_ : body_->GetMass()) * massScale_;
        data.center = b2Vec2(0, 0);
        data.I = 0;  // no rotation
        body_->SetMassData(&data);
    }
}

Vec2 Body::Position() const { return body_ ? FromB2(body_->GetPosition()) : Owner().Position().XY(); }

Vec2 Body::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(engine::ToB2(velocity));
}

float Body::StepSeconds() const { return Engine::Current().GetTime().fixedStep; }

void Body::MoveTo(Vec2 target) {
    if (!body_) return;
    if (type_ == BodyType::Static) {
        // The body itself follows at the next step, when SyncBeforeStep sees that the object
        // moved.
        Owner().SetPosition(target);
        return;
    }
    const float step = StepSeconds();
    if (step <= 0) return;
    Vec2 velocity = (target - Position()) / step;
    // Box2D damps the velocity by 1 / (1 + step * damping) before it moves the body; undo that.
    if (type_ == BodyType::Dynamic) velocity *= 1 + step * linearDamping_;
    SetVelocity(velocity);
}

}  // namespace engine
