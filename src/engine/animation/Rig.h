#pragma once
// Plays a rig on its object: owns the pose, plays named animations with a crossfade between
// them, queues the next one, and tells listeners about keyed events (the hit moment of an
// attack) and the end of each pass. It runs on game time, on real time, or only when stepped by
// hand (a character shown in the interface while the game is paused). RigRenderer and RigGraphic
// draw what it poses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animators.h"
#include "engine/animation/RigData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class Rig : public Component, public Animated {
public:
    std::string rig;        // name of content/rigs/NAME.json
    std::string skin;       // empty: the default skin
    std::string animation;  // played from the start; empty for the setup pose
    bool loop = true;
    float timeScale = 1;
    float defaultMix = 0.1f;  // seconds of crossfade when Play gives none
    bool realTime = false;
    bool manual = false;           // stepped only by Advance
    Color color = Color::White();  // tints every slot; its alpha fades the whole rig

    static void Describe(Fields<Rig>& f) {
        f.Add("rig", &Rig::rig);
        f.Add("skin", &Rig::skin);
        f.Add("animation", &Rig::animation);
        f.Add("loop", &Rig::loop);
        f.Add("timeScale", &Rig::timeScale);
        f.Add("defaultMix", &Rig::defaultMix);
        f.Add("realTime", &Rig::realTime);
        f.Add("manual", &Rig::manual);
        f.Add("color", &Rig::color);
    }

    void SetData(std::shared_ptr<const RigData> data);
    const RigData* Data() const { return data_.get(); }

    // ---- playing. An unknown name is logged and leaves the current animation playing.
    // mix < 0 uses defaultMix; 0 cuts.
    void Play(const std::string& name, bool loop, float mix = -1);
    // Plays after the current animation's pass ends (at once when nothing plays).
    void Queue(const std::string& name, bool loop, float mix = -1);
    void ClearQueue() { queue_.clear(); }
    // Back to the setup pose, nothing playing.
    void Stop();
    const std::string& Current() const { return current_.name; }
    float AnimationTime() const { return current_.time; }
    bool HasAnimation(const std::string& name) const;
    // Seconds of one pass; 0 for an unknown name.
    float Duration(const std::string& name) const;

    // ---- skins: later ones win over earlier ones, all over the default
    void SetSkin(const std::string& name);
    void SetSkins(const std::vector<std::string>& names);

    // ---- listeners; each returns an id for RemoveListener. They may play, queue or destroy.
    int OnEvent(std::function<void(const std::string& animation, const std::string& event)> callback);
    // The end of each pass (every loop of a looping animation).
    int OnComplete(std::function<void(const std::string& animation)> callback);
    void RemoveListener(int id);

    // ---- time
    void Advance(float dt);
    void Animate(const Time& time) override;

    // ---- the pose
    const RigPose& Pose() const { return pose_; }
    // Changes whenever the pose does, so UI graphics know when to rebuild.
    uint32_t PoseVersion() const { return poseVersion_; }
    struct Piece {
        const std::string* sprite;  // points into the rig data
        Affine transform;           // sprite pixels (pivot at 0) to rig space
        Color color;
        int slot;
    };
    // What to draw, back to front.
    void CollectPieces(std::vector<Piece>& out) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string name;
        const RigAnimation* animation = nullptr;
        float time = 0;
        bool loop = false;
        bool fresh = false;
    };
    struct Queued {
        std::string name;
        bool loop;
        float mix;
    };
    struct Listener {
        int id;
        std::function<void(const std::string&, const std::string&)> event;
        std::function<void(const std::string&)> complete;
    };
    void UpdatePose();
    void Begin(const RigAnimation& animation, const std::string& name, bool loop, float mix);
    void Fire(const std::string& animation, const std::string* event);

    std::shared_ptr<const RigData> data_;
    std::vector<int> skins_;
    Entry current_;
    Entry previous_;
    float mixTime_ = 0, mixDuration_ = 0;
    std::vector<Queued> queue_;
    RigPose pose_, mixPose_;
    uint32_t poseVersion_ = 0;
    uint32_t plays_ = 0;  // counts Begin calls, so a listener that plays stops the old events
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
