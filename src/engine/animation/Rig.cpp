/*
 * Steps animations through time and turns the result into a pose and a list of sprites to draw.
 * Play and the queue both go through Begin, which sets the current entry and keeps the old one for
 * a crossfade; Advance moves both on, refreshes the pose, then reports events and pass ends to
 * listeners. Listeners may replace what is playing or destroy the rig, so Advance checks plays_
 * and a Ref to the rig after each Fire. Play does nothing until data is set.
 */
#include "engine/animation/Rig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// A looping entry's time keeps growing and is wrapped here: at 2.5 s with a duration of 1 s it
// samples 0.5 s, while a one-shot holds its end at 1 s. A zero duration skips fmod, which would
// give NaN.
float SampleTime(const RigAnimation& a, float time, bool loop) {
    if (loop && a.duration > 0) return std::fmod(time, a.duration);
    return std::min(time, a.duration);
}

}  // namespace

void Rig::SetData(std::shared_ptr<const RigData> data) {
    data_ = std::move(data);
    // The entries point into the old data's animations, so they are emptied before UpdatePose
    // reads them.
    current_ = {};
    previous_ = {};
    queue_.clear();
    skins_.clear();
    if (data_ && !skin.empty()) SetSkin(skin);
    UpdatePose();
}

bool Rig::HasAnimation(const std::string& name) const { return data_ && data_->FindAnimation(name); }

float Rig::Duration(const std::string& name) const {
    const RigAnimation* a = data_ ? data_->FindAnimation(name) : nullptr;
    return a ? a->duration : 0.f;
}

void Rig::Play(const std::string& name, bool loopIt, float mix) {
    if (!data_) return;
    const RigAnimation* a = data_->FindAnimation(name);
    if (!a) {
        Log::Warning("rig \"{}\" on {} has no animation \"{}\"", rig, Owner().Path(), name);
        return;
    }
    queue_.clear();
    Begin(*a, name, loopIt, mix < 0 ? defaultMix : mix);
}

void Rig::Queue(const std::string& name, bool loopIt, float mix) {
    if (!current_.animation) {
        Play(name, loopIt, mix);
        return;
    }
    queue_.push_back({name, loopIt, mix});
}

void Rig::Stop() {
    current_ = {};
    previous_ = {};
    queue_.clear();
    // Makes an Advance that is still telling listeners give up its remaining events.
    ++plays_;
    UpdatePose();
}

void Rig::SetSkin(const std::string& name) { SetSkins(name.empty() ? std::vector<std::string>{} : std::vector{name}); }

void Rig::SetSkins(const std::vector<std::string>& names) {
    skins_.clear();
    if (!data_) return;
    for (const auto& n : names) {
        const int s = data_->FindSkin(n);
        if (s < 0)
            Log::Warning("rig \"{}\" has no skin \"{}\"", rig, n);
        else
            skins_.push_back(s);
    }
    // Skins are looked up in CollectPieces, not stored in the pose, so the version must change
    // here for graphics to rebuild.
    ++poseVersion_;
}

int Rig::OnEvent(std::function<void(const std::string&, const std::string&)> callback) {
    listeners_.push_back({nextListener_, std::move(callback), {}});
    return nextListener_++;
}

int Rig::OnComplete(std::function<void(const std::string&)> callback) {
    listeners_.push_back({nextListener_, {}, std::move(callback)});
    return nextListener_++;
}

void Rig::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Rig::Fire(const std::string& animationName, const std::string* event) {
    // A copy, so listeners may add or remove listeners while being told.
    const std::vector<Listener> calls = listeners_;
    Ref<Rig> self(*this);
    for (const Listener& l : calls) {
        if (!self || IsDestroying()) return;
        if (event && l.event) Engine::Guard("rig listener", [&] { l.event(animationName, *event); });
        if (!event && l.complete) Engine::Guard("rig listener", [&] { l.complete(animationName); });
    }
}

void Rig::Begin(const RigAnimation& a, const std::string& name, bool loopIt, float mix) {
    // With nothing playing there is nothing to fade from, so the mix is ignored. A Begin during a
    // fade drops the oldest entry and fades from the current one.
    if (mix > 0 && current_.animation) {
        previous_ = current_;
        mixTime_ = 0;
        mixDuration_ = mix;
    } else {
        previous_ = {};
    }
    current_ = {name, &a, 0, loopIt, true};
    ++plays_;
    UpdatePose();
}

void Rig::Advance(float dt) {
    if (!data_) return;
    // Time never runs backwards: a negative timeScale holds the animation still.
    dt = std::max(0.f, dt * timeScale);
    if (previous_.animation) {
        previous_.time += dt;
        mixTime_ += dt;
        if (mixTime_ >= mixDuration_) previous_ = {};
    }
    if (!current_.animation) {
        UpdatePose();
        return;
    }
    const RigAnimation& a = *current_.animation;
    // A copy, because a listener that calls Play overwrites current_.name while Fire still passes
    // the name to the others.
    const std::string name = current_.name;
    const float from = current_.time;
    const bool fresh = current_.fresh;
    current_.fresh = false;
    current_.time += dt;
    const float to = current_.time;
    UpdatePose();

    const uint32_t play = plays_;
    Ref<Rig> self(*this);
    auto still = [&] { return self && !IsDestroying() && plays_ == play; };
    // The window is open at from and closed at to, so an event on the border of two steps fires
    // once; a fresh entry also takes its start, or events at 0 s would be lost.
    auto due = [&](double at) { return (at > from || (fresh && at == from)) && at <= to; };
    bool passEnded = false;
    if (current_.loop && a.duration > 0) {
        // Walks the passes the step touches. With a duration of 1 s and a step from 0.9 to 1.2,
        // the first round fires events after 0.9 s and the completion at 1 s, the second those
        // from 0 to 0.2 s.
        for (double start = std::floor(from / a.duration) * a.duration; start <= to; start += a.duration) {
            for (const RigEvent& e : a.events) {
                if (!due(start + e.time)) continue;
                Fire(name, &e.name);
                if (!still()) return;
            }
            if (due(start + a.duration) && start + a.duration > from) {
                passEnded = true;
                Fire(name, nullptr);
                if (!still()) return;
            }
        }
    } else {
        for (const RigEvent& e : a.events) {
            if (!due(e.time)) continue;
            Fire(name, &e.name);
            if (!still()) return;
        }
        if (due(a.duration)) {
            passEnded = true;
            Fire(name, nullptr);
            if (!still()) return;
        }
    }
    if (passEnded && !queue_.empty()) {
        const Queued next = queue_.front();
        queue_.erase(queue_.begin());
        if (const RigAnimation* n = data_->FindAnimation(next.name))
            Begin(*n, next.name, next.loop, next.mix < 0 ? defaultMix : next.mix);
        else
            Log::Warning("rig \"{}\" has no animation \"{}\"", rig, next.name);
    }
}

void Rig::UpdatePose() {
    ++poseVersion_;
    if (!data_) return;
    if (!current_.animation) {
        data_->SetupPose(pose_);
        return;
    }
    data_->Evaluate(*current_.animation, SampleTime(*current_.animation, current_.time, current_.loop), pose_);
    if (!previous_.animation || mixDuration_ <= 0) return;
    data_->Evaluate(*previous_.animation, SampleTime(*previous_.animation, previous_.time, previous_.loop), mixPose_);
    // With a mix of 0.1 s, 0.025 s in gives w = 0.25: a rotation going from 40 to 80 stands at 50.
    const float w = Clamp01(mixTime_ / mixDuration_);
    for (std::size_t i = 0; i < pose_.bones.size(); ++i) {
        RigPose::Bone& b = pose_.bones[i];
        const RigPose::Bone& p = mixPose_.bones[i];
        b.position = Vec2::Lerp(p.position, b.position, w);
        b.rotation = Lerp(p.rotation, b.rotation, w);
        b.scale = Vec2::Lerp(p.scale, b.scale, w);
    }
    for (std::size_t i = 0; i < pose_.slots.size(); ++i)
        pose_.slots[i].color = Color::Lerp(mixPose_.slots[i].color, pose_.slots[i].color, w);
    // Evaluate built the world transforms from the unmixed bones, so they are rebuilt from the
    // blended ones.
    data_->UpdateWorld(pose_);
}

void Rig::CollectPieces(std::vector<Piece>& out) const {
    out.clear();
    if (!data_) return;
    for (std::size_t i = 0; i < pose_.slots.size(); ++i) {
        const RigPose::Slot& s = pose_.slots[i];
        if (!s.attachment) continue;
        const RigAttachment* a = data_->FindAttachment(static_cast<int>(i), *s.attachment, skins_);
        if (!a) continue;
        const Affine& bone = pose_.bones[static_cast<std::size_t>(data_->slots[i].bone)].world;
        // The attachment is placed in its bone's space first, then by the bone's world transform.
        out.push_back({&a->sprite, bone * Affine::Make(a->position, a->rotation, a->scale), color * s.color,
                       static_cast<int>(i)});
    }
}

void Rig::Animate(const Time& time) {
    if (!manual) Advance(realTime ? time.realDeltaTime : time.deltaTime);
}

void Rig::OnCreate() {
    if (!data_ && !rig.empty()) {
        if (Animators* service = Animators::Find()) {
            if (auto d = service->Rig(rig))
                SetData(std::move(d));
            else
                Log::Error("rig on {}: no rig \"{}\"", Owner().Path(), rig);
        }
    }
    // Skipped if something is already playing, so an earlier Play is kept.
    if (data_ && !animation.empty() && !current_.animation) Play(animation, loop, 0);
}

void Rig::OnEnable() {
    if (Animators* service = Animators::Find()) service->Enlist(*this);
}

void Rig::OnDisable() {
    if (Animators* service = Animators::Find()) service->Delist(*this);
}

}  // namespace engine
