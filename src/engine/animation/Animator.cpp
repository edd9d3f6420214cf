/*
 * Runs a controller, which is shared and read-only, against the state of one object: its parameter
 * values, the current state and the time within it. Advance does the work of a frame: it takes at
 * most one transition, moves the time, applies the pose and then reports the events and the end
 * that the step passed. Listeners run inside that last part and may change the animator, so the
 * code checks after each report whether the same state entry is still playing. Enabling and
 * disabling enlists the component with the Animators service, which calls Animate.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PropertyTarget.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// An empty path or "." means the animator's own object. The result may be null, and ApplyPose then
// skips the track.
SceneObject* Resolve(SceneObject& root, const std::string& path) {
    if (path.empty() || path == ".") return &root;
    return root.Find(path);
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    // values_ runs parallel to the controller's parameters. Conditions and speed parameters index
    // it directly, so it has to be refilled whenever the controller changes.
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    Enter(controller_->startState, 0);
    ApplyPose();
}

int Animator::Parameter(const std::string& name) const {
    // Without a controller the result is -1 with no warning, so values set before SetController
    // are dropped.
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 && controller_) Log::Warning("animator on {} has no parameter \"{}\"", Owner().Path(), name);
    return i;
}

void Animator::SetBool(const std::string& name, bool value) {
    // All parameter types share one float array, with 1 for true and 0 for false. The declared
    // type isn't checked here.
    if (int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.f;
}
void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }
void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!controller_) return;
    const int s = controller_->FindState(state);
    if (s < 0) {
        Log::Warning("animator on {} has no state \"{}\"", Owner().Path(), state);
        return;
    }
    // Playing the state that is already current restarts it.
    Enter(s, normalizedTime);
    ApplyPose();
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states[static_cast<std::size_t>(state_)].name : none;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const int clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    // A state with no clip, or with a clip of no length, counts as fully played, so an exit time
    // of 1 is met at once.
    if (clip < 0) return 1;
    const float length = controller_->clips[static_cast<std::size_t>(clip)].length;
    return length > 0 ? time_ / length : 1.f;
}

int Animator::OnClipEnd(const std::string& clip, std::function<void()> callback) {
    listeners_.push_back({nextListener_, true, clip, std::move(callback)});
    return nextListener_++;
}
int Animator::OnEvent(const std::string& event, std::function<void()> callback) {
    listeners_.push_back({nextListener_, false, event, std::move(callback)});
    return nextListener_++;
}
void Animator::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Animator::Notify(bool clipEnd, const std::string& name) {
    // A copy, so that listeners may add or remove listeners while being told.
    std::vector<std::function<void()>> calls;
    for (const auto& l : listeners_)
        if (l.clipEnd == clipEnd && l.name == name) calls.push_back(l.callback);
    // A callback may destroy this object. self has to be tested before IsDestroying, which is a
    // call on this very object. A listener removed by an earlier callback in the same round is
    // still called, since the list was copied.
    Ref<Animator> self(*this);
    for (auto& call : calls) {
        if (!self || IsDestroying()) return;
        Engine::Guard("animator listener", call);
    }
}

// Needs a controller and a valid state index. Each call counts as a new entry, even into the same
// state, and makes the events at the starting time and the clip's end due again.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    ++entries_;
    endSent_ = false;
    fresh_ = true;
    time_ = 0;
    const int clip = controller_->states[static_cast<std::size_t>(state)].clip;
    if (clip >= 0) time_ = normalizedTime * controller_->clips[static_cast<std::size_t>(clip)].length;
}

bool Animator::TryTransitions() {
    // Taken once, as the exit times below all refer to the state being left.
    const float normalized = NormalizedTime();
    // The first transition that passes wins, so their order in the file is their priority.
    for (const AnimTransition& t : controller_->transitions) {
        if (t.from >= 0 && t.from != state_) continue;
        bool usesTrigger = false, ok = true;
        for (const AnimCondition& c : t.conditions) {
            const float v = values_[static_cast<std::size_t>(c.parameter)];
            switch (c.op) {
                case AnimCondition::Op::IsTrue:
                    ok = v != 0;
                    break;
                case AnimCondition::Op::IsFalse:
                    ok = v == 0;
                    break;
                case AnimCondition::Op::Above:
                    ok = v > c.threshold;
                    break;
                case AnimCondition::Op::Below:
                    ok = v < c.threshold;
                    break;
                case AnimCondition::Op::Trigger:
                    ok = v != 0;
                    usesTrigger = true;
                    break;
            }
            if (!ok) break;
        }
        if (!ok) continue;
        // The fraction keeps growing over the passes of a looping clip. With a length of 0.5 and
        // an exit time of 1, the transition is open at any time from 0.5 on, not just at the wrap.
        if (t.exitTime && normalized < *t.exitTime) continue;
        // A bool stays true after the transition, so without this line an any-state transition
        // would restart its own target on every Advance. A trigger is used up, so it may re-enter.
        if (t.from < 0 && t.to == state_ && !usesTrigger) continue;
        if (t.conditions.empty() && !t.exitTime) continue;
        // Triggers are cleared only once the whole transition has passed. One that was set but
        // blocked by another condition or the exit time stays set for later.
        for (const AnimCondition& c : t.conditions)
            if (c.op == AnimCondition::Op::Trigger) values_[static_cast<std::size_t>(c.parameter)] = 0;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    TryTransitions();
    const AnimState& state = controller_->states[static_cast<std::size_t>(state_)];
    float rate = speed * state.speed;
    if (state.speedParameter >= 0) rate *= values_[static_cast<std::size_t>(state.speedParameter)];
    const float from = time_;
    // Time never runs backwards: a negative rate holds the clip where it is.
    time_ += std::max(0.f, dt * rate);
    // Read and cleared before any listener runs, because a listener that enters a state sets
    // fresh_ again for that entry.
    const bool fresh = fresh_;
    fresh_ = false;
    ApplyPose();
    if (state.clip < 0) return;
    const AnimClip& clip = controller_->clips[static_cast<std::size_t>(state.clip)];
    const int entry = entries_;
    Ref<Animator> self(*this);
    // False once a listener has destroyed the object or entered a state. The loops below then
    // stop, since the remaining events belong to the old entry.
    auto still = [&] { return self && !IsDestroying() && entries_ == entry; };
    if (!clip.loop) time_ = std::min(time_, clip.length);
    // Events in (from, to], or [from, to] just after entering; a looping clip may wrap.
    const float length = clip.length;
    // time_ isn't wrapped for a looping clip, so each pass is walked with its own offset. With
    // length 0.5 and a step from 0.4 to 1.2, the passes start at 0, 0.5 and 1, and an event at 0.1
    // fires twice, for 0.6 and 1.1. At most 1000 passes are walked in one step.
    if (clip.loop && length > 0) {
        double passStart = std::floor(from / length) * length;
        for (int guard = 0; guard < 1000 && passStart <= time_; ++guard, passStart += length) {
            for (const AnimEvent& e : clip.events) {
                const double at = passStart + e.time;
                if ((at > from || (fresh && at == from)) && at <= time_) {
                    Notify(false, e.name);
                    if (!still()) return;
                }
            }
        }
        // A looping clip with a positive length leaves here, so it never reports a clip end.
        return;
    }
    for (const AnimEvent& e : clip.events) {
        if ((e.time > from || (fresh && e.time == from)) && e.time <= time_) {
            Notify(false, e.name);
            if (!still()) return;
        }
    }
    if (!endSent_ && time_ >= length) {
        // Set before the call: a listener may enter another state, which clears the flag, and
        // setting it afterwards would swallow that state's end. It also keeps the end from being
        // sent again while the time rests at the length.
        endSent_ = true;
        Notify(true, clip.name);
    }
}

void Animator::ApplyPose() {
    if (!controller_ || state_ < 0) return;
    const int clipIndex = controller_->states[static_cast<std::size_t>(state_)].clip;
    // A state without a clip leaves the objects as the last pose set them.
    if (clipIndex < 0) return;
    const AnimClip& clip = controller_->clips[static_cast<std::size_t>(clipIndex)];
    float t = time_;
    // At exactly the clip's length this gives 0, so a looping clip shows its first moment there.
    if (clip.loop && clip.length > 0) t = std::fmod(time_, clip.length);
    for (const AnimTrack& track : clip.tracks) {
        SceneObject* target = Resolve(Owner(), track.path);
        if (!target) continue;
        float v[4]{};
        track.keys.Sample(t, v);
        SetLookProperty(*target, track.property, v);
    }
}

void Animator::Animate(const Time& time) { Advance(realTime ? time.realDeltaTime : time.deltaTime); }

void Animator::OnCreate() {
    // A controller handed over earlier through SetController wins over the name in the field.
    if (controller_ || controller.empty()) return;
    if (Animators* service = Animators::Find()) {
        if (auto c = service->Controller(controller))
            SetController(std::move(c));
        else
            Log::Error("animator on {}: no controller \"{}\"", Owner().Path(), controller);
    }
}

void Animator::OnEnable() {
    if (Animators* service = Animators::Find()) service->Enlist(*this);
}

void Animator::OnDisable() {
    if (Animators* service = Animators::Find()) service->Delist(*this);
}

}  // namespace engine
