/*
 * Moves values over time through trees of nodes: a root sits in a slot, and a sequence owns its
 * children. A handle holds an index and a generation, so it stops matching once its tween is
 * removed or moved into a sequence. Animate advances the live, unpaused roots with Goto, which
 * runs Begin when the delay is first reached and then ApplyPass; sequences pass the position on to
 * their children. Finished roots are marked during the pass, and Finish then moves them to their
 * end, frees the slot and calls onComplete. While g_updating is raised, killed nodes wait in
 * g_graveyard.
 */
#include "engine/animation/Tweens.h"

#include <cmath>
#include <limits>

#include "engine/animation/PropertyTarget.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace tween_detail {

enum class Kind : uint8_t { Value, Curve, Sequence, Callback };

struct Child {
    float start = 0;
    std::unique_ptr<Node> node;
};

// One tween, sequence or sequence callback. Positions are seconds from the node's own start,
// delay included; a node inside a sequence is moved to its parent's position minus its start.
struct Node {
    Kind kind = Kind::Value;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    // timeScale, realTime, paused and owner matter for roots only. Once a node is a child, its
    // parent's position drives it and these settings have no effect.
    float timeScale = 1;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    ObjectId owner;

    // Value: up to four floats between from and to.
    int dims = 0;
    float from[4]{}, to[4]{};
    bool fromSet = false;
    std::function<void(const float*)> set;
    std::function<void(float*)> get;

    // Curve: eased progress to a function; prepare runs when it begins.
    std::function<void(float)> curve;
    std::function<void()> prepare;

    std::vector<Child> children;
    std::function<void()> callback;

    // Goto calls onComplete for children; for a root, Finish calls it after the slot has been
    // freed.
    std::function<void()> onStart, onComplete, onLoop;

    bool killed = false;  // a root removed while its own pass was running
    bool begun = false;
    bool fired = false;      // Callback: done in this pass
    bool completed = false;  // inside a sequence: its completion was called in this pass
    float position = 0;
    int lastLoop = 0;
};

constexpr float kForever = std::numeric_limits<float>::infinity();

// The root being moved: a callback inside it may kill it, and then the rest of its pass is skipped.
const Node* g_root = nullptr;
bool RootKilled() { return g_root && g_root->killed; }

struct RootScope {
    const Node* saved;
    // Restoring the saved root keeps g_root from pointing at a node that may be freed after its
    // pass.
    explicit RootScope(const Node& n) : saved(g_root) { g_root = &n; }
    ~RootScope() { g_root = saved; }
};

float LoopLength(const Node& n);

float TotalLength(const Node& n) {
    const float pass = LoopLength(n);
    // A forever loop with an empty pass counts as just its delay; an infinite total would keep a
    // tween with nothing to play alive for good.
    if (n.loops < 0) return pass > 0 ? kForever : n.delay;
    return n.delay + pass * static_cast<float>(n.loops);
}

// One pass, without the node's own delay. A sequence ends with the child that ends last: children
// at 0 and 0.5 lasting 1 and 2 seconds give 2.5.
float LoopLength(const Node& n) {
    if (n.kind == Kind::Callback) return 0;
    if (n.kind != Kind::Sequence) return n.duration;
    float end = 0;
    for (const Child& c : n.children) {
        float len = TotalLength(*c.node);
        // A forever-looping part of a sequence counts one pass.
        if (!std::isfinite(len)) len = c.node->delay + LoopLength(*c.node);
        end = std::max(end, c.start + len);
    }
    return end;
}

void Apply(Node& n, float eased) {
    float v[4];
    for (int i = 0; i < n.dims; ++i) v[i] = n.from[i] + (n.to[i] - n.from[i]) * eased;
    if (n.set) n.set(v);
}

void Goto(Node& n, float pos, bool isRoot);

// Back to the start of a pass: callbacks may fire again, values return to where they began
// (latest first, so the earliest part of a sequence has the last word).
void Reset(Node& n) {
    n.fired = false;
    n.completed = false;
    n.lastLoop = 0;
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) {
        Node& c = *it->node;
        // begun stays true through a reset, so from keeps the value read the first time and a
        // relative target is not added again. Children that never began are skipped, since their
        // from may not have been read.
        if (c.kind == Kind::Value && c.begun) Apply(c, EaseValue(c.ease, 0));
        if (c.kind == Kind::Curve && c.begun && c.curve) c.curve(0);
        Reset(c);
        c.position = -1;
    }
}

// Runs once in a node's life, when its position first reaches the delay, so a delayed tween starts
// from the value found at that moment. The order matters: from must be known before a relative
// target is resolved (from 5 and to 3 end at 8), and prepare and onStart must precede the first
// ApplyPass, because shakes draw their points in one and object offsets read their rest value in
// the other.
void Begin(Node& n) {
    n.begun = true;
    if (n.kind == Kind::Value) {
        if (!n.fromSet && n.get) n.get(n.from);
        if (n.relative)
            for (int i = 0; i < n.dims; ++i) n.to[i] += n.from[i];
    }
    if (n.prepare) n.prepare();
    if (n.onStart) n.onStart();
}

// Shows the node at local seconds into the given pass. Odd passes of a yoyo are mirrored: with a
// length of 2, pass 1 at 0.5 shows the state at 1.5.
void ApplyPass(Node& n, int loop, float local, float length) {
    const bool backwards = n.loopType == LoopType::Yoyo && (loop % 2) == 1;
    const float t = backwards ? length - local : local;
    switch (n.kind) {
        case Kind::Value:
        case Kind::Curve: {
            const float linear = length > 0 ? t / length : (backwards ? 0.f : 1.f);
            const float eased = EaseValue(n.ease, linear);
            if (n.kind == Kind::Value)
                Apply(n, eased);
            else if (n.curve)
                n.curve(eased);
            break;
        }
        case Kind::Sequence:
            for (Child& c : n.children) {
                // Children are moved even before their start: at 1.2 seconds, a child starting at
                // 1 goes to 0.2 and one starting at 2 to -0.8. The negative position is how a
                // child learns that a yoyo has moved back past it.
                Goto(*c.node, t - c.start, false);
                if (RootKilled()) return;
            }
            break;
        case Kind::Callback:
            break;
    }
}

// Moves a node to pos, in seconds that include its delay. However large the step, skipped passes
// are played out one by one.
void Goto(Node& n, float pos, bool isRoot) {
    const float previous = n.position;
    n.position = pos;
    if (n.kind == Kind::Callback) {
        // fired holds the callback to one call until the position falls below 0 or Reset clears
        // it. Passing its time is enough, so a large step doesn't miss it.
        if (pos >= 0 && !n.fired) {
            n.fired = true;
            if (n.callback) n.callback();
        } else if (pos < 0) {
            n.fired = false;
        }
        return;
    }
    if (pos < n.delay) {
        // Only a yoyo or restarting parent moves a part back before its start.
        if (n.begun && previous >= n.delay) {
            // Writes the start value once: on a further step back, previous already lies before
            // the delay.
            ApplyPass(n, 0, 0, LoopLength(n));
            n.lastLoop = 0;
            n.completed = false;
        }
        return;
    }
    if (!n.begun) Begin(n);
    const float length = LoopLength(n);
    const float t = pos - n.delay;
    int loop = 0;
    float local = length;
    if (length > 0) {
        loop = static_cast<int>(std::floor(t / length));
        local = t - static_cast<float>(loop) * length;
        // The end of the last pass would otherwise read as the start of one more: 3 loops of 2
        // seconds at t = 6 give loop 3 and local 0, which become loop 2 and local 2.
        if (n.loops >= 0 && loop >= n.loops) {
            loop = n.loops - 1;
            local = length;
        }
    } else {
        // With no length to divide by, all passes are over at once and the loop below steps up to
        // the last. A forever loop stays on pass 0.
        loop = n.loops > 0 ? n.loops - 1 : 0;
    }
    // Ends each pass stepped over before showing the current one. With a length of 1, going from
    // 0.9 to 3.2 applies the ends of passes 0, 1 and 2, calls onLoop three times, then shows pass
    // 3 at 0.2.
    while (n.lastLoop < loop) {
        ApplyPass(n, n.lastLoop, length, length);
        if (RootKilled()) return;
        if (n.onLoop) n.onLoop();
        ++n.lastLoop;
        // Children of a sequence remember that they fired or completed, whereas a value or curve
        // depends on its progress alone. Reset also zeroes lastLoop, so it is put back to keep
        // this loop from starting over.
        if (n.loopType == LoopType::Restart && n.kind == Kind::Sequence) {
            const int keep = n.lastLoop;
            Reset(n);
            n.lastLoop = keep;
        }
    }
    ApplyPass(n, loop, local, length);
    if (RootKilled()) return;
    if (!isRoot && !n.completed && pos >= TotalLength(n)) {
        n.completed = true;
        if (n.onComplete) n.onComplete();
    }
}

}  // namespace tween_detail

using tween_detail::Kind;
using tween_detail::Node;

// A live slot owns a node. A dead one keeps its generation, which grows each time the slot is
// given up so that older handles stop matching.
struct Tweens::Slot {
    uint32_t generation = 1;
    std::unique_ptr<Node> node;
    bool alive = false;
    bool completeRequested = false;
};

namespace {

// Set while the service is moving tweens: a kill then only marks the slot, and the node is freed
// after the frame's pass, since a callback may be running inside it.
int g_updating = 0;
std::vector<std::unique_ptr<Node>> g_graveyard;

Tweens* CurrentTweens() { return Engine::HasCurrent() ? Engine::Current().FindService<Tweens>() : nullptr; }

bool OwnerGone(ObjectId owner) {
    if (!owner) return false;
    Object* o = Object::Find(owner);
    return !o || o->IsDestroying();
}

std::unique_ptr<Node> ValueNode(int dims, const float* to, float duration) {
    auto n = std::make_unique<Node>();
    n->kind = Kind::Value;
    n->dims = dims;
    for (int i = 0; i < dims; ++i) n->to[i] = to[i];
    n->duration = std::max(0.f, duration);
    return n;
}

// Does nothing unless the number of floats matches, so a Vec2 start on a float tween is ignored.
// The start value is written at once, even with a delay still to run, and fromSet stops Begin from
// reading another.
void SetFrom(Node* n, const float* v, int dims) {
    if (!n || n->kind != Kind::Value || n->dims != dims) return;
    for (int i = 0; i < dims; ++i) n->from[i] = v[i];
    n->fromSet = true;
    if (n->set) n->set(n->from);
}

}  // namespace

// ---- the handle

Node* Tween::Find() const {
    Tweens* s = CurrentTweens();
    return s ? s->Find(index_, generation_) : nullptr;
}

bool Tween::Alive() const { return Find() != nullptr; }

// A setter does nothing on a dead handle. BODY follows the if without braces, so it must be a
// single statement.
#define TWEEN_SET(NAME, ARGS, BODY) \
    Tween& Tween::NAME ARGS {       \
        if (Node* n = Find()) BODY; \
        return *this;               \
    }

TWEEN_SET(SetDelay, (float seconds), n->delay = std::max(0.f, seconds))
TWEEN_SET(SetEase, (Ease ease), n->ease = ease)
TWEEN_SET(SetRealTime, (bool realTime), n->realTime = realTime)
TWEEN_SET(SetTimeScale, (float scale), n->timeScale = std::max(0.f, scale))
TWEEN_SET(SetOwner, (const Object& owner), n->owner = owner.Id())
TWEEN_SET(SetOwner, (ObjectId owner), n->owner = owner)
TWEEN_SET(OnStart, (std::function<void()> callback), n->onStart = std::move(callback))
TWEEN_SET(OnComplete, (std::function<void()> callback), n->onComplete = std::move(callback))
TWEEN_SET(OnLoop, (std::function<void()> callback), n->onLoop = std::move(callback))
TWEEN_SET(SetRelative, (bool relative), n->relative = relative)
#undef TWEEN_SET

Tween& Tween::SetLoops(int count, LoopType type) {
    if (Node* n = Find()) {
        // Negative counts mean forever and are stored as -1; 0 becomes a single pass.
        n->loops = count < 0 ? -1 : std::max(1, count);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::From(float value) {
    SetFrom(Find(), &value, 1);
    return *this;
}
Tween& Tween::From(Vec2 value) {
    const float v[2] = {value.x, value.y};
    SetFrom(Find(), v, 2);
    return *this;
}
Tween& Tween::From(Vec3 value) {
    const float v[3] = {value.x, value.y, value.z};
    SetFrom(Find(), v, 3);
    return *this;
}
Tween& Tween::From(Color value) {
    const float v[4] = {value.r, value.g, value.b, value.a};
    SetFrom(Find(), v, 4);
    return *this;
}

// Moves the tween's node out of its slot into this sequence, so the handle passed in is dead
// afterwards and its settings have to be made before. The sequence itself is refused because it
// would end up owning itself.
Tween& Tween::Insert(float at, Tween tween) {
    Node* n = Find();
    if (!n || n->kind != Kind::Sequence || tween == *this) return *this;
    Tweens* s = CurrentTweens();
    std::unique_ptr<Node> child = s->Take(tween);
    if (!child) return *this;
    n->children.push_back({std::max(0.f, at), std::move(child)});
    n->children.back().node->position = -1;
    return *this;
}

// Starts the tween where the longest-reaching part ends, not after the one added last. A
// forever-looping part counts as one pass here.
Tween& Tween::Append(Tween tween) {
    if (Node* n = Find()) Insert(tween_detail::LoopLength(*n), tween);
    return *this;
}

// Starts together with the part added last, wherever that lies; a pause or a callback counts as a
// part too.
Tween& Tween::Join(Tween tween) {
    if (Node* n = Find()) Insert(n->children.empty() ? 0.f : n->children.back().start, tween);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    Node* n = Find();
    if (!n || n->kind != Kind::Sequence) return *this;
    auto pause = std::make_unique<Node>();
    // A curve without a function writes nothing but still takes up time, which moves the end that
    // later appends start from.
    pause->kind = Kind::Curve;
    pause->duration = std::max(0.f, seconds);
    pause->position = -1;
    n->children.push_back({tween_detail::LoopLength(*n), std::move(pause)});
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    Node* n = Find();
    if (!n || n->kind != Kind::Sequence) return *this;
    // The length comes from the children alone, so they are shifted (starts 0 and 1 with 0.5
    // become 0.5 and 1.5), and an empty sequence stays empty.
    for (auto& c : n->children) c.start += std::max(0.f, seconds);
    return *this;
}

Tween& Tween::InsertCallback(float at, std::function<void()> callback) {
    Node* n = Find();
    if (!n || n->kind != Kind::Sequence) return *this;
    auto call = std::make_unique<Node>();
    call->kind = Kind::Callback;
    call->callback = std::move(callback);
    call->position = -1;
    // A callback has no length, but its start counts toward the sequence's: placed at 3 in a
    // sequence of 2 seconds, it makes the pass 3 seconds long.
    n->children.push_back({std::max(0.f, at), std::move(call)});
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    if (Node* n = Find()) InsertCallback(tween_detail::LoopLength(*n), std::move(callback));
    return *this;
}

void Tween::Kill() {
    if (Find()) CurrentTweens()->Remove(index_);
}

void Tween::Complete() {
    if (!Find()) return;
    Tweens* s = CurrentTweens();
    if (g_updating > 0) {
        // A pass may be inside this very node, so the end is left to the completion loop in
        // Animate.
        s->slots_[index_].completeRequested = true;
        return;
    }
    s->Finish(index_);
}

void Tween::Pause() {
    if (Node* n = Find()) n->paused = true;
}
void Tween::Play() {
    if (Node* n = Find()) n->paused = false;
}
bool Tween::IsPlaying() const {
    Node* n = Find();
    return n && !n->paused;
}
// One pass, without delay or loops, whereas Elapsed includes both.
float Tween::Duration() const {
    Node* n = Find();
    return n ? tween_detail::LoopLength(*n) : 0.f;
}
float Tween::Elapsed() const {
    Node* n = Find();
    return n ? std::max(0.f, n->position) : 0.f;
}

// ---- the service

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens& Tweens::Get() { return Engine::Current().GetService<Tweens>(); }

Tween Tweens::Add(std::unique_ptr<Node> node) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.node = std::move(node);
    s.alive = true;
    s.completeRequested = false;
    return Tween(index, s.generation);
}

Node* Tweens::Find(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& s = slots_[index];
    return s.alive && s.generation == generation ? s.node.get() : nullptr;
}

// Gives up the slot as Remove does, but hands the node over alive and not marked as killed.
std::unique_ptr<Node> Tweens::Take(Tween handle) {
    if (!Find(handle.index_, handle.generation_)) return nullptr;
    Slot& s = slots_[handle.index_];
    std::unique_ptr<Node> node = std::move(s.node);
    s.alive = false;
    ++s.generation;
    free_.push_back(handle.index_);
    return node;
}

void Tweens::Remove(uint32_t index) {
    Slot& s = slots_[index];
    // Lets KillAll pass over dead slots and keeps an index from entering free_ twice, which would
    // give two tweens one slot.
    if (!s.alive) return;
    s.alive = false;
    s.completeRequested = false;
    ++s.generation;
    s.node->killed = true;
    if (g_updating > 0)
        g_graveyard.push_back(std::move(s.node));
    else
        s.node.reset();
    free_.push_back(index);
}

void Tweens::Finish(uint32_t index) {
    Node* n = slots_[index].node.get();
    if (!n || !slots_[index].alive) return;
    // A forever loop ends with the pass it is in: lastLoop 4 gives 5 loops, which makes
    // TotalLength finite.
    if (n->loops < 0) n->loops = n->lastLoop + 1;
    const uint32_t generation = slots_[index].generation;
    // Callbacks below may kill this tween; with the count raised, its node goes to the graveyard
    // and stays valid until Goto returns.
    ++g_updating;
    {
        tween_detail::RootScope scope(*n);
        tween_detail::Goto(*n, tween_detail::TotalLength(*n), true);
    }
    --g_updating;
    if (!slots_[index].alive || slots_[index].generation != generation) return;  // a callback on the way killed it
    // Moved out first because Remove may free the node. It runs last, when the slot is free again
    // and the callback can start new tweens.
    std::function<void()> done = std::move(n->onComplete);
    Remove(index);
    if (g_updating == 0) g_graveyard.clear();
    if (done) done();
}

// get is not called here but in Begin, when the tween starts, and not at all if From has set the
// start.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    auto n = ValueNode(1, &to, duration);
    n->get = [get = std::move(get)](float* v) { v[0] = get(); };
    n->set = [set = std::move(set)](const float* v) { set(v[0]); };
    return Get().Add(std::move(n));
}

Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    const float t[2] = {to.x, to.y};
    auto n = ValueNode(2, t, duration);
    n->get = [get = std::move(get)](float* v) {
        const Vec2 p = get();
        v[0] = p.x;
        v[1] = p.y;
    };
    n->set = [set = std::move(set)](const float* v) { set({v[0], v[1]}); };
    return Get().Add(std::move(n));
}

Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    const float t[3] = {to.x, to.y, to.z};
    auto n = ValueNode(3, t, duration);
    n->get = [get = std::move(get)](float* v) {
        const Vec3 p = get();
        v[0] = p.x;
        v[1] = p.y;
        v[2] = p.z;
    };
    n->set = [set = std::move(set)](const float* v) { set({v[0], v[1], v[2]}); };
    return Get().Add(std::move(n));
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    const float t[4] = {to.r, to.g, to.b, to.a};
    auto n = ValueNode(4, t, duration);
    n->get = [get = std::move(get)](float* v) {
        const Color c = get();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
    };
    n->set = [set = std::move(set)](const float* v) { set({v[0], v[1], v[2], v[3]}); };
    return Get().Add(std::move(n));
}

Tween Tweens::Progress(std::function<void(float)> set, float duration) {
    auto n = std::make_unique<Node>();
    n->kind = Kind::Curve;
    n->duration = std::max(0.f, duration);
    n->curve = std::move(set);
    return Get().Add(std::move(n));
}

Tween Tweens::Sequence() {
    auto n = std::make_unique<Node>();
    n->kind = Kind::Sequence;
    return Get().Add(std::move(n));
}

Tween Tweens::Delay(float seconds) { return Progress({}, seconds); }

Tween Tweens::Move(SceneObject& object, Vec2 to, float duration) {
    // The owner set below is watched for a root only, so inside a sequence the check of this Ref
    // is what handles an object that has gone.
    Ref<SceneObject> ref(object);
    return To([ref] { return ref ? ref->LocalPosition().XY() : Vec2{}; },
              [ref](Vec2 p) {
                  if (ref) ref->SetLocalPosition(p);
              },
              to, duration)
        .SetOwner(object);
}

Tween Tweens::MoveWorld(SceneObject& object, Vec2 to, float duration) {
    Ref<SceneObject> ref(object);
    return To([ref] { return ref ? ref->Position().XY() : Vec2{}; },
              [ref](Vec2 p) {
                  if (ref) ref->SetPosition(p);
              },
              to, duration)
        .SetOwner(object);
}

Tween Tweens::Scale(SceneObject& object, Vec2 to, float duration) {
    Ref<SceneObject> ref(object);
    return To(
               [ref] {
                   return ref ? ref->LocalScale() : Vec2{1, 1};
               },
               [ref](Vec2 s) {
                   if (ref) ref->SetLocalScale(s);
               },
               to, duration)
        .SetOwner(object);
}

// Degrees are interpolated as plain numbers, with no shortest way round: from 350 to 10 turns back
// through 340 degrees.
Tween Tweens::Rotate(SceneObject& object, float degrees, float duration) {
    Ref<SceneObject> ref(object);
    return To([ref] { return ref ? ref->LocalRotation() : 0.f; },
              [ref](float r) {
                  if (ref) ref->SetLocalRotation(r);
              },
              degrees, duration)
        .SetOwner(object);
}

Tween Tweens::Fade(SceneObject& object, float alpha, float duration) {
    Ref<SceneObject> ref(object);
    return To(
               [ref] {
                   float a = 1;
                   if (ref) GetLookProperty(*ref, "alpha", &a);
                   return a;
               },
               [ref](float a) {
                   if (ref) SetLookProperty(*ref, "alpha", &a);
               },
               alpha, duration)
        .SetOwner(object);
}

Tween Tweens::Tint(SceneObject& object, Color color, float duration) {
    Ref<SceneObject> ref(object);
    return To(
               [ref] {
                   float c[4] = {1, 1, 1, 1};
                   if (ref) GetLookProperty(*ref, "color", c);
                   return Color{c[0], c[1], c[2], c[3]};
               },
               [ref](Color c) {
                   const float v[4] = {c.r, c.g, c.b, c.a};
                   if (ref) SetLookProperty(*ref, "color", v);
               },
               color, duration)
        .SetOwner(object);
}

Tween Tweens::Punch(std::function<void(Vec2)> setOffset, Vec2 strength, float duration, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float back = Clamp01(elasticity);
    // A damped swing: out along strength, back past rest by `elasticity` of the swing, fading
    // linearly so that it ends exactly at rest.
    auto curve = [setOffset = std::move(setOffset), strength, swings, back](float t) {
        // Each swing is half a sine wave. With 3 swings and an elasticity of 0.5, t = 1/6 gives
        // 5/6 of strength, and t = 1/2 gives -0.25 of it: a full trough halved by elasticity and
        // again by the fade.
        const float phase = t * swings * 3.14159265f;
        float s = std::sin(phase);
        if (s < 0) s *= back;
        setOffset(strength * (s * (1 - t)));
    };
    return Progress(std::move(curve), duration);
}

Tween Tweens::Shake(std::function<void(Vec2)> setOffset, Vec2 strength, float duration, float vibrato,
                    float randomness) {
    // Jolt points are drawn when the shake begins, so a seeded run shakes the same way each time.
    auto points = std::make_shared<std::vector<Vec2>>();
    // The last point is rest, so a vibrato of 10 over 0.5 seconds makes 5 points with 4 jolts, and
    // a count of 1 doesn't move at all.
    const int count = std::max(1, static_cast<int>(std::round(vibrato * duration)));
    Tween t = Progress(
        [setOffset, points](float p) {
            const auto& pts = *points;
            if (pts.empty()) return;
            const float at = p * static_cast<float>(pts.size());
            // With 5 points, p = 0.5 gives at = 2.5, halfway from point 1 to point 2. At p = 1 the
            // cap keeps i at 4, and the fraction of 1 lands on the last point.
            const int i = std::min(static_cast<int>(at), static_cast<int>(pts.size()) - 1);
            const Vec2 a = i == 0 ? Vec2{} : pts[static_cast<std::size_t>(i - 1)];
            const Vec2 b = pts[static_cast<std::size_t>(i)];
            setOffset(Vec2::Lerp(a, b, at - static_cast<float>(i)));
        },
        duration);
    if (Node* n = t.Find()) {
        // Begin runs this once, before the curve is first called, so later loops repeat the same
        // points.
        n->prepare = [points, count, strength, randomness] {
            Random& random = Engine::Current().GetRandom();
            points->clear();
            float angle = random.Range(0.f, 360.f);
            for (int i = 0; i < count - 1; ++i) {
                const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
                const float rad = angle * 3.14159265f / 180.f;
                points->push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade});
                // Each jolt goes roughly opposite to the one before, off by up to randomness
                // degrees; with 0 the points alternate along one line.
                angle += 180.f + random.Range(-randomness, randomness);
            }
            points->push_back({});  // ends at rest
        };
    }
    return t;
}

namespace {

// Punches and shakes act on top of the value the object had when they began.
std::function<void(Vec2)> OffsetFrom(SceneObject& object, std::function<void(SceneObject&, Vec2)> set,
                                     std::shared_ptr<Vec2> rest) {
    Ref<SceneObject> ref(object);
    // Writes rest plus offset rather than adding to the current value, so offsets don't pile up
    // from frame to frame.
    return [ref, set, rest](Vec2 offset) {
        if (SceneObject* o = ref.Get()) set(*o, *rest + offset);
    };
}

template <class Make>
Tween OnObject(SceneObject& object, std::function<Vec2(SceneObject&)> get, std::function<void(SceneObject&, Vec2)> set,
               Make make) {
    // Read now and again in OnStart, so that after a delay the offset builds on the value the
    // object has by then. It is shared because both lambdas need the same rest.
    auto rest = std::make_shared<Vec2>(get(object));
    Ref<SceneObject> ref(object);
    Tween t = make(OffsetFrom(object, set, rest));
    t.SetOwner(object).OnStart([ref, rest, get] {
        if (SceneObject* o = ref.Get()) *rest = get(*o);
    });
    return t;
}

Vec2 GetPos(SceneObject& o) { return o.LocalPosition().XY(); }
void SetPos(SceneObject& o, Vec2 v) { o.SetLocalPosition(v); }
Vec2 GetScale(SceneObject& o) { return o.LocalScale(); }
void SetScale(SceneObject& o, Vec2 v) { o.SetLocalScale(v); }
// Rotation travels in x so that it can use the Vec2 helpers; SetRot ignores y.
Vec2 GetRot(SceneObject& o) { return {o.LocalRotation(), 0}; }
void SetRot(SceneObject& o, Vec2 v) { o.SetLocalRotation(v.x); }

}  // namespace

Tween Tweens::PunchPosition(SceneObject& object, Vec2 strength, float duration, int vibrato, float elasticity) {
    return OnObject(object, GetPos, SetPos, [&](std::function<void(Vec2)> f) {
        return Punch(std::move(f), strength, duration, vibrato, elasticity);
    });
}
Tween Tweens::PunchScale(SceneObject& object, Vec2 strength, float duration, int vibrato, float elasticity) {
    return OnObject(object, GetScale, SetScale, [&](std::function<void(Vec2)> f) {
        return Punch(std::move(f), strength, duration, vibrato, elasticity);
    });
}
Tween Tweens::PunchRotation(SceneObject& object, float degrees, float duration, int vibrato, float elasticity) {
    return OnObject(object, GetRot, SetRot, [&](std::function<void(Vec2)> f) {
        return Punch(std::move(f), {degrees, 0}, duration, vibrato, elasticity);
    });
}
Tween Tweens::ShakePosition(SceneObject& object, Vec2 strength, float duration, float vibrato, float randomness) {
    return OnObject(object, GetPos, SetPos, [&](std::function<void(Vec2)> f) {
        return Shake(std::move(f), strength, duration, vibrato, randomness);
    });
}
Tween Tweens::ShakeScale(SceneObject& object, Vec2 strength, float duration, float vibrato, float randomness) {
    return OnObject(object, GetScale, SetScale, [&](std::function<void(Vec2)> f) {
        return Shake(std::move(f), strength, duration, vibrato, randomness);
    });
}
Tween Tweens::ShakeRotation(SceneObject& object, float degrees, float duration, float vibrato) {
    // Rotation shakes along one axis: the x of the offset, with full randomness of sign.
    return OnObject(object, GetRot, SetRot, [&](std::function<void(Vec2)> f) {
        return Shake(std::move(f), {degrees, degrees}, duration, vibrato, 180);
    });
}

// Looks at roots only, so a sequence needs an owner of its own to be found here.
void Tweens::KillOwnedBy(ObjectId owner) {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].alive && slots_[i].node->owner == owner) Remove(i);
}

void Tweens::KillAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i) Remove(i);
}

std::size_t Tweens::Count() const {
    std::size_t n = 0;
    for (const Slot& s : slots_) n += s.alive ? 1 : 0;
    return n;
}

void Tweens::Animate(const Time& time) {
    ++g_updating;
    // Tweens made during this pass wait for the next frame.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (!slot.alive) continue;
        // The node stays valid through callbacks, since a kill only moves it to the graveyard. The
        // slot is looked up again by index after Goto, because callbacks can add slots.
        Node& n = *slot.node;
        if (OwnerGone(n.owner)) {
            Remove(static_cast<uint32_t>(i));
            continue;
        }
        if (n.paused) continue;
        const uint32_t generation = slot.generation;
        const float dt = (n.realTime ? time.realDeltaTime : time.deltaTime) * n.timeScale;
        const float pos = std::max(0.f, n.position) + dt;
        Engine::Guard("tween", [&] {
            tween_detail::RootScope scope(n);
            tween_detail::Goto(n, pos, true);
        });
        // Killed on the way (its slot may even hold a new tween by now).
        if (!slots_[i].alive || slots_[i].generation != generation) continue;
        // Only marked here, so that the roots' completion callbacks run after the whole pass. A
        // delay of 0.5 with 2 loops of 1 second is due at 2.5.
        if (pos >= tween_detail::TotalLength(n)) slots_[i].completeRequested = true;
    }
    --g_updating;
    // Covers tweens marked by Complete as well, paused or not. The size is read anew each time
    // because completion callbacks may add tweens.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].alive && slots_[i].completeRequested)
            Engine::Guard("tween completion", [&] { Finish(static_cast<uint32_t>(i)); });
    if (g_updating == 0) g_graveyard.clear();
}

void Tweens::SceneUnloading(Scene& scene) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        // Tweens without an owner belong to no scene and live on.
        if (!slots_[i].alive || !slots_[i].node->owner) continue;
        Object* o = Object::Find(slots_[i].node->owner);
        // An owner may be a scene object or a component, which stands for the object it sits on.
        // For an owner of another kind, so stays null and the tween is kept.
        SceneObject* so = dynamic_cast<SceneObject*>(o);
        if (!so)
            if (auto* c = dynamic_cast<Component*>(o)) so = &c->Owner();
        if (so && &so->GetScene() == &scene) Remove(i);
    }
}

}  // namespace engine
