#pragma once
#include <boost/describe/enum.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
BOOST_DESCRIBE_ENUM(BodyType, Dynamic, Kinematic, Static)

// Puts its object into the physics world. A dynamic body is pushed by others and pushes them;
// a kinematic one moves only as told and pushes dynamic ones aside; a static one stays put
// unless game code moves its object. Units steer by MoveTo each step, so a crowd pushes and
// slides instead of passing through. The colliders of its object are its shape.
//
// A body whose object sits under another body's object follows its parent: it is placed where
// the hierarchy puts it after every step, whatever pushed it.
class Body final : public Component {
public:
    static void Describe(Fields<Body>& fields) {
        fields.Add("type", &Body::type_);
        fields.Add("mass", &Body::mass_);
        fields.Add("density", &Body::density_);
        fields.Add("linearDamping", &Body::linearDamping_);
    }

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    // The mass it moves with: the set one, or size times density when the set one is 0, times
    // the mass scale.
    float Mass() const;
    void SetMass(float mass);
    // Multiplies the mass it moves with, leaving the set mass and density alone: a unit that
    // plants its feet weighs more while it stands, so that walkers pressing on it slide round it
    // instead of shoving it, and its own weight again when it walks. 1 at first.
    float MassScale() const { return massScale_; }
    void SetMassScale(float scale);
    float Density() const { return density_; }
    void SetDensity(float density);
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);

    // Where the body is in the physics world (its object's position after each step).
    Vec2 Position() const;
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Sets the velocity that brings the body to target in the next step if nothing is in the
    // way (up to 2 units a step, Box2D's limit). The velocity stays afterwards, as with
    // SetVelocity: a unit that stops sets it to zero.
    void MoveTo(Vec2 target);
    // Under another body's object, and so following it.
    bool Follows() const { return follows_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class BoxCollider;
    void ApplyMass();
    // Notices re-parenting cheaply: the chain of ancestors is compared with the last one seen.
    void UpdateFollowing();
    float StepSeconds() const;

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 0;
    float massScale_ = 1;
    float density_ = 1;
    float linearDamping_ = 0;
    Vec2 velocity_;  // kept while there is no body in the world
    b2Body* body_ = nullptr;
    Vec2 synced_;  // the position body and object last agreed on
    int slot_ = -1;
    bool follows_ = false;
    ObjectId leader_;  // the nearest body above, when following
    std::vector<ObjectId> ancestry_;
};

}  // namespace engine
