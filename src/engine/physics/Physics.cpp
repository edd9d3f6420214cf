/*
 * Runs the Box2D world and keeps it in step with the scene. Each step first brings shapes and
 * positions up to date from the objects, then lets Box2D move the bodies, copies the results back
 * and finally tells components about contacts. Contacts are only recorded while Box2D works,
 * because its world is locked then and handlers may create or destroy shapes. Lists that outlive a
 * call hold object ids instead of pointers, so each use looks the component up and copes with one
 * that has gone. The queries take candidates from Box2D and settle the exact answer and its order
 * themselves.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Box2dGlue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"

namespace engine {

namespace {

// Null when the collider has gone. The cast relies on BoxCollider::Attach, which stores its own id
// in the fixture.
BoxCollider* ColliderOf(b2Fixture& fixture) {
    return static_cast<BoxCollider*>(Object::Find(UnpackId(fixture.GetUserData().pointer)));
}

// Looks only at the layer the fixture sits on; the fixture's own mask plays no part in queries.
bool Passes(const b2Fixture& fixture, LayerMask mask, bool triggers) {
    if (!triggers && fixture.IsSensor()) return false;
    return (fixture.GetFilterData().categoryBits & mask) != 0;
}

// Collects the fixtures whose boxes an area query finds; the exact test is the caller's.
struct AreaQuery final : b2QueryCallback {
    LayerMask mask;
    bool triggers;
    std::vector<b2Fixture*> found;
    AreaQuery(LayerMask m, bool t) : mask(m), triggers(t) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (Passes(*fixture, mask, triggers)) found.push_back(fixture);
        // True keeps the search going; false would end it at the first fixture.
        return true;
    }
};

struct RayQuery final : b2RayCastCallback {
    LayerMask mask;
    bool triggers;
    struct Found {
        b2Fixture* fixture;
        Vec2 point, normal;
        float fraction;
    };
    std::vector<Found> found;
    RayQuery(LayerMask m, bool t) : mask(m), triggers(t) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Passes(*fixture, mask, triggers)) return -1;  // as if it were not there
        found.push_back({fixture, FromB2(point), FromB2(normal), fraction});
        return 1;  // keep going: the caller wants every crossing
    }
};

b2AABB AreaAround(Vec2 centre, float reach) {
    b2AABB box;
    box.lowerBound = ToB2(centre - Vec2{reach, reach});
    box.upperBound = ToB2(centre + Vec2{reach, reach});
    return box;
}

Vec2 ClosestOnBox(const Rect& box, Vec2 p) {
    return {std::clamp(p.x, box.x, box.x + box.w), std::clamp(p.y, box.y, box.y + box.h)};
}

}  // namespace

// Holds the Box2D world with the lists that belong to it, and is itself the world's contact
// listener.
struct Physics::World final : b2ContactListener {
    struct Event {
        bool begin;
        bool trigger;
        // Index 0 and 1 are the two sides of the touch, in the same order in both arrays.
        ObjectId collider[2];
        ObjectId object[2];
        Vec2 point;
    };
    // A side that heard a begin, waiting for its end.
    struct Told {
        // Both are collider ids. One touch can have two entries, one for each side, as each side
        // may or may not have listeners.
        ObjectId receiver, other;
        bool operator==(const Told&) const = default;
    };
    struct ToldHash {
        std::size_t operator()(const Told& t) const {
            // Only one side is multiplied, so that the two directions of a pair hash differently;
            // a plain xor would make them collide.
            return std::hash<uint64_t>()(PackId(t.receiver) * 0x9e3779b97f4a7c15ull ^ PackId(t.other));
        }
    };

    // No gravity: bodies move only by their velocities and by pushes.
    b2World world{b2Vec2(0, 0)};
    std::vector<ObjectId> bodies;   // Body components
    std::vector<ObjectId> statics;  // colliders on static bodies of their own
    // Colliders waiting for a new shape; an entry may be out of date by the time Step reads it.
    std::vector<ObjectId> pendingAttach;
    std::vector<Event> events;
    std::unordered_set<Told, ToldHash> told;

    World() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override { Queue(*contact, true); }
    void EndContact(b2Contact* contact) override { Queue(*contact, false); }

    // Runs inside the Box2D step, and also outside it when a fixture is destroyed while touching.
    // It calls no handlers and only records ids and the point.
    void Queue(b2Contact& contact, bool begin) {
        b2Fixture* fixtures[2] = {contact.GetFixtureA(), contact.GetFixtureB()};
        Event e{begin, fixtures[0]->IsSensor() || fixtures[1]->IsSensor(), {}, {}, {}};
        for (int i = 0; i < 2; ++i) {
            e.collider[i] = UnpackId(fixtures[i]->GetUserData().pointer);
            // The object's id is taken now, since the collider may no longer be there to ask at
            // delivery. If it has already gone, the id stays empty.
            if (BoxCollider* c = ColliderOf(*fixtures[i])) e.object[i] = c->Owner().Id();
        }
        const int points = e.trigger ? 0 : contact.GetManifold()->pointCount;
        if (points > 0) {
            b2WorldManifold manifold;
            contact.GetWorldManifold(&manifold);
            // The mean of the contact points: (1, 2) and (3, 2) give (2, 2).
            for (int i = 0; i < points; ++i) e.point += FromB2(manifold.points[i]) / static_cast<float>(points);
        } else {
            // Triggers have no manifold: take the middle of where the boxes overlap.
            e.point = Rect::Intersect(FixtureBox(*fixtures[0]), FixtureBox(*fixtures[1])).Center();
        }
        events.push_back(e);
    }
};

Physics::Physics(PhysicsSettings settings) : settings_(settings), world_(std::make_unique<World>()) {
    // Goes through the setter for its limits and to reach the Box2D world, which must exist by
    // now.
    SetSettings(settings);
    layersVersion_ = layers_.Version();
}

// Defined here because destroying the unique_ptr needs the complete World type.
Physics::~Physics() = default;

// Null without a current engine or without a physics service in it; colliders and bodies check for
// that.
Physics* Physics::Find() { return Engine::HasCurrent() ? Engine::Current().FindService<Physics>() : nullptr; }

void Physics::SetSettings(const PhysicsSettings& settings) {
    settings_ = settings;
    // At least one velocity pass is kept, while position passes may be 0.
    settings_.velocityIterations = std::max(1, settings_.velocityIterations);
    settings_.positionIterations = std::max(0, settings_.positionIterations);
    world_->world.SetContinuousPhysics(settings_.continuous);
}

b2World& Physics::B2() const { return world_->world; }
int Physics::BodyCount() const { return world_->world.GetBodyCount(); }

// ---- registries: swap-removal keeps them dense; each member knows its slot.

void Physics::AddBody(Body& body) {
    // A slot of 0 or more means already registered, so a second call adds no duplicate.
    if (body.slot_ >= 0) return;
    body.slot_ = static_cast<int>(world_->bodies.size());
    world_->bodies.push_back(body.Id());
}

void Physics::AddStatic(BoxCollider& collider) {
    if (collider.slot_ >= 0) return;
    collider.slot_ = static_cast<int>(world_->statics.size());
    world_->statics.push_back(collider.Id());
}

// The last entry fills the gap: removing slot 0 from [A, B, C] leaves [C, B], and C must learn
// that its slot is now 0. When the last entry itself goes, slot equals the new size and nothing
// else has moved. The order of the list therefore means nothing.
void Physics::RemoveBody(Body& body) {
    auto& list = world_->bodies;
    const int slot = body.slot_;
    if (slot < 0) return;
    body.slot_ = -1;
    list[static_cast<std::size_t>(slot)] = list.back();
    list.pop_back();
    if (slot < static_cast<int>(list.size()))
        if (auto* moved = static_cast<Body*>(Object::Find(list[static_cast<std::size_t>(slot)]))) moved->slot_ = slot;
}

void Physics::RemoveStatic(BoxCollider& collider) {
    auto& list = world_->statics;
    const int slot = collider.slot_;
    if (slot < 0) return;
    collider.slot_ = -1;
    list[static_cast<std::size_t>(slot)] = list.back();
    list.pop_back();
    if (slot < static_cast<int>(list.size()))
        if (auto* moved = static_cast<BoxCollider*>(Object::Find(list[static_cast<std::size_t>(slot)])))
            moved->slot_ = slot;
}

void Physics::QueueAttach(BoxCollider& collider) { world_->pendingAttach.push_back(collider.Id()); }

// ---- the step

void Physics::Step(float seconds) {
    // A step of no length does nothing at all: waiting colliders and recorded contacts stay for
    // the next real one.
    if (seconds <= 0) return;
    if (layers_.Version() != layersVersion_) {
        // The matrix changed: every shape takes its new filter.
        layersVersion_ = layers_.Version();
        // Ids are collected before anything is rebuilt, because Rebuild destroys and creates the
        // very fixtures and bodies these lists link together.
        std::vector<ObjectId> all;
        for (b2Body* b = world_->world.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                all.push_back(UnpackId(f->GetUserData().pointer));
        for (ObjectId id : all)
            if (auto* c = static_cast<BoxCollider*>(Object::Find(id))) c->Rebuild();
    }
    if (!world_->pendingAttach.empty()) {
        std::vector<ObjectId> pending;
        // Swapped out, so that anything queued while attaching waits for the next step.
        pending.swap(world_->pendingAttach);
        for (ObjectId id : pending)
            if (auto* c = static_cast<BoxCollider*>(Object::Find(id)); c && c->IsActiveAndEnabled() && !c->fixture_)
                c->Attach();
    }
    // The order matters: moves by game code must reach Box2D before it steps, and objects must
    // have their new positions before contact handlers look at them.
    SyncBeforeStep();
    world_->world.Step(seconds, settings_.velocityIterations, settings_.positionIterations);
    SyncAfterStep(seconds);
    DeliverContacts();
}

// Compares each object's position with synced_, the last one both sides agreed on. A difference
// can only come from outside the step, for instance from game code moving the object or its
// parent.
void Physics::SyncBeforeStep() {
    for (ObjectId id : world_->bodies) {
        auto* body = static_cast<Body*>(Object::Find(id));
        if (!body || !body->body_) continue;
        body->UpdateFollowing();
        const Vec2 at = body->Owner().Position().XY();
        if (at == body->synced_) continue;
        // Game code moved the object: the body jumps there.
        body->body_->SetTransform(ToB2(at), 0);
        // SetTransform does not wake a sleeping body, which would then sit out the step.
        if (body->type_ != BodyType::Static) body->body_->SetAwake(true);
        body->synced_ = at;
    }
    for (ObjectId id : world_->statics) {
        auto* collider = static_cast<BoxCollider*>(Object::Find(id));
        if (!collider || !collider->ownBody_) continue;
        // Includes the scaled offset, so a change of scale can also shift the body.
        const Vec2 at = collider->WorldCentre();
        if (at == collider->synced_) continue;
        collider->ownBody_->SetTransform(ToB2(at), 0);
        collider->synced_ = at;
    }
}

void Physics::SyncAfterStep(float /*seconds*/) {
    // Leaders first: the objects of free bodies take the bodies' positions...
    bool anyFollower = false;
    // Two passes are needed because a follower's place depends on its leader's object, and the
    // list may hold the follower first.
    for (ObjectId id : world_->bodies) {
        auto* body = static_cast<Body*>(Object::Find(id));
        if (!body || !body->body_) continue;
        if (body->follows_) {
            // What the solver did to a follower is dropped; the second pass places it.
            anyFollower = true;
            continue;
        }
        if (body->type_ == BodyType::Static) continue;
        const Vec2 at = FromB2(body->body_->GetPosition());
        // A body that did not move leaves its object untouched.
        if (at == body->synced_) continue;
        SceneObject& owner = body->Owner();
        owner.SetPosition(at);
        // Read back what the object holds, so that rounding through a parent's matrix does not
        // look like a move by game code next step.
        body->synced_ = owner.Parent() ? owner.Position().XY() : at;
    }
    if (!anyFollower) return;
    // ...then followers go where the hierarchy now puts them, moving as their leader does.
    for (ObjectId id : world_->bodies) {
        auto* body = static_cast<Body*>(Object::Find(id));
        if (!body || !body->body_ || !body->follows_) continue;
        const Vec2 at = body->Owner().Position().XY();
        // The second test catches a follower that was pushed while its leader stood still: the
        // object is where it was, but the body is not.
        if (at != body->synced_ || FromB2(body->body_->GetPosition()) != at) {
            body->body_->SetTransform(ToB2(at), 0);
            body->synced_ = at;
        }
        if (body->type_ == BodyType::Static) continue;
        const auto* leader = static_cast<Body*>(Object::Find(body->leader_));
        // With the leader's velocity the follower meets others in the next step as something
        // moving along. Without a leader body it stands still.
        body->body_->SetLinearVelocity(leader && leader->body_ ? leader->body_->GetLinearVelocity() : b2Vec2(0, 0));
    }
}

// Tells both sides of each recorded touch. A side hears an end only if it was told of the begin,
// which the told set remembers.
void Physics::DeliverContacts() {
    // Handlers may queue more (a collider they disable ends its contacts): those wait for the next step.
    std::vector<World::Event> batch;
    batch.swap(world_->events);
    {
        for (const World::Event& e : batch) {
            // Looked up afresh at each call, since earlier handlers in this batch may have
            // destroyed or disabled a collider.
            auto live = [](ObjectId id) {
                auto* c = static_cast<BoxCollider*>(Object::Find(id));
                return c && c->IsActiveAndEnabled();
            };
            // A begin is heard only when both were still there when its turn came.
            const bool beginHeard = e.begin && live(e.collider[0]) && live(e.collider[1]);
            // Nothing enters told for a skipped begin, so its later end is skipped as well.
            if (e.begin && !beginHeard) continue;
            for (int side = 0; side < 2; ++side) {
                const int other = 1 - side;
                const World::Told key{e.collider[side], e.collider[other]};
                auto* owner = static_cast<SceneObject*>(Object::Find(e.object[side]));
                if (e.begin) {
                    // Checked again for each side, because the handlers of the first side may just
                    // have disabled the second.
                    if (!owner || owner->IsDestroying() || !live(e.collider[side])) continue;
                } else {
                    // Erased before the owner is checked, so a pair is forgotten even when its
                    // receiver has gone and cannot linger in the set.
                    if (world_->told.erase(key) == 0) continue;
                    if (!owner || owner->IsDestroying()) continue;
                }
                // Ids are copied out first: a handler may add or remove components, which would
                // upset a walk over the live list.
                std::vector<ObjectId> listeners;
                for (const auto& c : owner->Components())
                    if (c->HasHook(kHookContact) && c->IsActiveAndEnabled()) listeners.push_back(c->Id());
                // A begin without listeners is not recorded, so a component that starts to listen
                // during the touch gets no end without a begin.
                if (listeners.empty()) continue;
                if (e.begin) world_->told.insert(key);
                // Built from the receiver's point of view, so other and own swap between the two
                // sides.
                const Contact contact{Ref<SceneObject>::FromId(e.object[other]),
                                      Ref<BoxCollider>::FromId(e.collider[other]),
                                      Ref<BoxCollider>::FromId(e.collider[side]), e.trigger, e.point};
                for (ObjectId id : listeners) {
                    auto* c = static_cast<Component*>(Object::Find(id));
                    if (!c || !c->IsActiveAndEnabled()) continue;
                    // One failing handler is logged and the remaining listeners still get the
                    // contact.
                    try {
                        if (e.begin)
                            c->OnContactBegin(contact);
                        else
                            c->OnContactEnd(contact);
                    } catch (const std::exception& ex) {
                        Log::Error("{} on {}: {}", c->TypeName(), c->Owner().Path(), ex.what());
                    }
                }
            }
        }
    }
}

// ---- queries

std::vector<LineHit> Physics::LineCastAll(Vec2 from, Vec2 to, LayerMask mask, bool triggers) const {
    // Gives one hit for each collider crossed, nearest first, so an object with several colliders
    // can appear more than once. Fractions run from 0 at the start to 1 at the end of the line.
    std::vector<LineHit> hits;
    std::vector<const b2Fixture*> seen;
    // Box2D does not report a line that starts inside a box; we do, at the start.
    AreaQuery inside(mask, triggers);
    // A tiny area is enough to gather candidates; the Contains test then decides.
    world_->world.QueryAABB(&inside, AreaAround(from, 0.001f));
    for (b2Fixture* f : inside.found) {
        if (!FixtureBox(*f).Contains(from)) continue;
        if (BoxCollider* c = ColliderOf(*f)) {
            // There is no surface to report from inside a box, so the normal is left at its
            // default and the fraction is 0.
            hits.push_back({Ref<SceneObject>(c->Owner()), Ref<BoxCollider>(c), from, {}, 0});
            seen.push_back(f);
        }
    }
    // Box2D does not accept a ray without length. A line that is only a point still finds the
    // boxes around it.
    if ((to - from).LengthSquared() > 0) {
        RayQuery ray(mask, triggers);
        world_->world.RayCast(&ray, ToB2(from), ToB2(to));
        for (const auto& r : ray.found) {
            // A fixture already reported at the start must not appear a second time.
            if (std::find(seen.begin(), seen.end(), r.fixture) != seen.end()) continue;
            if (BoxCollider* c = ColliderOf(*r.fixture))
                hits.push_back({Ref<SceneObject>(c->Owner()), Ref<BoxCollider>(c), r.point, r.normal, r.fraction});
        }
    }
    // A stable sort keeps hits at equal fractions in the order found, with boxes around the start
    // ahead of the ray's.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const LineHit& a, const LineHit& b) { return a.fraction < b.fraction; });
    return hits;
}

std::optional<LineHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask mask, bool triggers) const {
    std::vector<LineHit> hits = LineCastAll(from, to, mask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Lists each object once, however many of its colliders are in reach, ranked by the nearest of
// them. A negative radius counts as 0.
std::vector<Ref<SceneObject>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask, bool triggers) const {
    radius = std::max(0.f, radius);
    AreaQuery query(mask, triggers);
    world_->world.QueryAABB(&query, AreaAround(centre, radius));
    struct Near {
        float distance;
        ObjectId object;
    };
    std::vector<Near> near;
    for (b2Fixture* f : query.found) {
        // The area search works with squares, so corners need the true distance: for radius 1
        // around (0, 0), a box starting at (0.8, 0.8) is a candidate, but lies about 1.13 away and
        // is dropped.
        const float distance = Vec2::Distance(centre, ClosestOnBox(FixtureBox(*f), centre));
        if (distance > radius) continue;
        BoxCollider* c = ColliderOf(*f);
        if (!c) continue;
        const ObjectId object = c->Owner().Id();
        // Another collider of the same object only lowers the distance already stored.
        auto it = std::find_if(near.begin(), near.end(), [&](const Near& n) { return n.object == object; });
        if (it == near.end())
            near.push_back({distance, object});
        else
            it->distance = std::min(it->distance, distance);
    }
    // Nearest first; ties by id, so the order does not hang on Box2D's tree.
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.object.index < b.object.index;
    });
    std::vector<Ref<SceneObject>> out;
    out.reserve(near.size());
    for (const Near& n : near) out.push_back(Ref<SceneObject>::FromId(n.object));
    return out;
}

// With radius 0 only boxes that contain the point or have it on their edge remain. Their distances
// are all 0, so the result is ordered by id.
std::vector<Ref<SceneObject>> Physics::OverlapPoint(Vec2 point, LayerMask mask, bool triggers) const {
    return OverlapCircle(point, 0, mask, triggers);
}

}  // namespace engine
