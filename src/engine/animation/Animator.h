#pragma once
// Plays an animator controller on the object it sits on: keeps the parameters, moves between
// states, keys the transform and look of the object and its descendants, and tells listeners
// about clip events and the ends of clips. View show and hide animations are made with it: the
// bool "IsShow" picks the clip, and the clip's end calls the view back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animators.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class AnimatorController;

class Animator : public Component, public Animated {
public:
    std::string controller;  // name of content/animators/NAME.json
    bool realTime = false;   // interface animators run while the game is paused
    float speed = 1;

    static void Describe(Fields<Animator>& f) {
        f.Add("controller", &Animator::controller);
        f.Add("realTime", &Animator::realTime);
        f.Add("speed", &Animator::speed);
    }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }

    // ---- parameters (an unknown name is logged once and ignored)
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // ---- state
    // Jumps to a state (its clip from normalizedTime) and shows it at once.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }
    // Fraction of the current clip played; above 1 for a looping clip in its later passes.
    float NormalizedTime() const;

    // ---- listeners. Each returns an id for RemoveListener. Listeners may change the animator,
    // add or remove listeners, or destroy the object.
    int OnClipEnd(const std::string& clip, std::function<void()> callback);  // a non-looping clip reached its end
    int OnEvent(const std::string& event, std::function<void()> callback);   // a keyed event of any clip
    void RemoveListener(int id);

    // Moves by dt seconds: transitions, then time, events and ends, then the pose.
    void Advance(float dt);
    void Animate(const Time& time) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listener {
        int id;
        bool clipEnd;
        std::string name;
        std::function<void()> callback;
    };
    int Parameter(const std::string& name) const;
    void Enter(int state, float normalizedTime);
    bool TryTransitions();
    void Notify(bool clipEnd, const std::string& name);
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    int entries_ = 0;  // counts state entries, so a listener that changes state stops the old clip's events
    float time_ = 0;
    bool fresh_ = false;  // just entered: events at the very start are still due
    bool endSent_ = false;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
