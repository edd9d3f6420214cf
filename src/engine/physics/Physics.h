#pragma once
// The physics of a battle: a top-down world with no gravity and no rotation, stepped by the
// engine's fixed step. Scene objects take part through a Body and BoxColliders.
//
// Each step: bodies whose objects were moved by game code are placed there; the world steps;
// moving bodies write their positions back to their objects, and a body under another body's
// object follows its parent; then the contacts gathered during the step are told to the
// components of both objects (OnContactBegin / OnContactEnd).
//
// Contact rules:
// - Box2D reports no contact between two bodies that are both static or kinematic, triggers
//   included: a trigger on the road only sees a vehicle whose body is dynamic.
// - A begin is told to each side that is alive when its turn comes; an object destroyed by an
//   earlier handler hears nothing more. An end is told only to a side that heard the begin.
// - When a collider goes away while touching (disabled, its object deactivated or destroyed),
//   the other side hears the end after the next step, as a player would expect: a bumper stops
//   hitting a zombie that has died. The other object may already be gone then, so compare ids.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionLayers.h"

class b2World;

namespace engine {

class Body;
class BoxCollider;
class SceneObject;

struct PhysicsSettings {
    // Crowds of zombies need little accuracy: 3 and 1 without continuous collision costs about
    // 0.7 of Box2D's usual 8 and 3 with it.
    int velocityIterations = 3;
    int positionIterations = 1;
    bool continuous = false;
};

// One collider crossed by a line cast.
struct LineHit {
    Ref<SceneObject> object;
    Ref<BoxCollider> collider;
    Vec2 point;
    Vec2 normal;         // zero for a collider that holds the start of the line
    float fraction = 0;  // 0 at the start of the line, 1 at its end
};

class Physics final : public EngineService {
public:
    explicit Physics(PhysicsSettings settings = {});
    ~Physics() override;

    // The physics of the current engine, or nullptr when it has none.
    static Physics* Find();

    const PhysicsSettings& Settings() const { return settings_; }
    void SetSettings(const PhysicsSettings& settings);
    CollisionLayers& Layers() { return layers_; }
    const CollisionLayers& Layers() const { return layers_; }

    // ---- queries, against where the bodies stood after the last step. Triggers count unless
    // told otherwise; the mask holds the bits of the layers wanted.
    // The first collider the line from..to crosses or starts in.
    std::optional<LineHit> LineCast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers, bool triggers = true) const;
    // Every collider it crosses, nearest first.
    std::vector<LineHit> LineCastAll(Vec2 from, Vec2 to, LayerMask mask = kAllLayers, bool triggers = true) const;
    // The objects with a collider within radius of centre, nearest first, each once.
    std::vector<Ref<SceneObject>> OverlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers,
                                                bool triggers = true) const;
    // The objects with a collider holding the point.
    std::vector<Ref<SceneObject>> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers, bool triggers = true) const;

    // One step of the world and its contacts; the engine calls it after components' OnFixedStep.
    void Step(float seconds);
    void AfterFixedStep(float step) override { Step(step); }

    int BodyCount() const;

private:
    friend class Body;
    friend class BoxCollider;
    struct World;

    b2World& B2() const;
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    void AddStatic(BoxCollider& collider);
    void RemoveStatic(BoxCollider& collider);
    void QueueAttach(BoxCollider& collider);
    void SyncBeforeStep();
    void SyncAfterStep(float seconds);
    void DeliverContacts();

    PhysicsSettings settings_;
    CollisionLayers layers_;
    uint32_t layersVersion_ = 0;
    std::unique_ptr<World> world_;
};

}  // namespace engine
