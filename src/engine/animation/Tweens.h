#pragma once
// Tweens: values that move over time, and sequences of them. The Tweens service runs them in the
// animation phase of each frame; a Tween is the handle its starter keeps to shape it, kill it or
// finish it early, and it tests false once the tween is gone.
//
//     Tweens::Scale(popup, {1, 1}, 0.3f).From({0.6f, 0.6f}).SetEase(Ease::OutBack).SetRealTime();
//
//     Tween seq = Tweens::Sequence();
//     seq.Append(Tweens::Scale(icon, {1.2f, 1.2f}, 0.1f)).Append(Tweens::Scale(icon, {1, 1}, 0.1f));
//     seq.AppendInterval(0.5f).SetLoops(-1);
//
// A tween with an owner (an object or a component) dies with it and calls nothing. Tweens made on
// an object's transform take that object as their owner. Game-time tweens stop while the game is
// paused; real-time tweens (interface motion) go on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Tweens;

enum class LoopType : uint8_t {
    Restart,  // each pass starts over from the beginning
    Yoyo,     // every second pass runs backwards
};

namespace tween_detail {
struct Node;
}

// Handle to a running tween or sequence. Shaping calls on a dead handle do nothing.
class Tween {
public:
    Tween() = default;

    explicit operator bool() const { return Alive(); }
    bool Alive() const;
    bool operator==(const Tween&) const = default;

    // ---- shaping (made before the tween starts moving, normally right after creation)
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // count passes; -1 repeats forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetRealTime(bool realTime = true);
    Tween& SetTimeScale(float scale);
    // The tween dies, silently, once this object or component is destroyed.
    Tween& SetOwner(const Object& owner);
    Tween& SetOwner(ObjectId owner);
    Tween& OnStart(std::function<void()> callback);     // when the delay is over
    Tween& OnComplete(std::function<void()> callback);  // after the last pass
    Tween& OnLoop(std::function<void()> callback);      // after each pass but the last
    // Relative tweens move by their target instead of to it.
    Tween& SetRelative(bool relative = true);
    // Starts a value tween from this value instead of the current one (it is set at once).
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(Color value);

    // ---- sequences (only on a handle made by Tweens::Sequence). A tween put into a sequence is
    // run by it; its own handle is spent.
    Tween& Append(Tween tween);             // after everything so far
    Tween& Join(Tween tween);               // together with the last one added
    Tween& Insert(float at, Tween tween);   // at a time of the sequence
    Tween& AppendInterval(float seconds);   // a pause at the end
    Tween& PrependInterval(float seconds);  // a pause at the start, moving the rest later
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float at, std::function<void()> callback);

    // ---- control
    // Removes it at once; its completion is not called.
    void Kill();
    // Jumps to its end (the end of the last pass; infinite loops end their current pass), calls
    // its completion and removes it.
    void Complete();
    void Pause();
    void Play();
    bool IsPlaying() const;
    // Length of one pass without the delay; sequences add up their parts.
    float Duration() const;
    // Seconds it has run, delay included.
    float Elapsed() const;

private:
    friend class Tweens;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    tween_detail::Node* Find() const;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

class Tweens : public EngineService {
public:
    Tweens();
    ~Tweens() override;

    // The service of the current engine.
    static Tweens& Get();

    // ---- value tweens. `get` is read when the tween starts (after its delay), so the value moves
    // from wherever it is then.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // A plain 0..1 progress (eased) for anything else.
    static Tween Progress(std::function<void(float)> set, float duration);
    static Tween Sequence();
    // A pause that does nothing but can carry callbacks, e.g. a timer on real time.
    static Tween Delay(float seconds);

    // ---- an object's transform (local space); the object becomes the owner
    static Tween Move(SceneObject& object, Vec2 to, float duration);
    static Tween MoveWorld(SceneObject& object, Vec2 to, float duration);
    static Tween Scale(SceneObject& object, Vec2 to, float duration);
    static Tween Rotate(SceneObject& object, float degrees, float duration);

    // ---- an object's look: its sprite's or UI graphic's colour or alpha (see SetLookProperty)
    static Tween Fade(SceneObject& object, float alpha, float duration);
    static Tween Tint(SceneObject& object, Color color, float duration);

    // ---- punch: swings out by `strength` and back, `vibrato` swings, ending where it began.
    // elasticity 0..1: how far each swing goes back past the rest value.
    static Tween PunchPosition(SceneObject& object, Vec2 strength, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(SceneObject& object, Vec2 strength, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(SceneObject& object, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // ---- shake: random jolts (from the engine's Random) of up to `strength`, `vibrato` a second,
    // fading to rest. randomness 0..180: how far each jolt's direction strays from the opposite
    // of the last one.
    static Tween ShakePosition(SceneObject& object, Vec2 strength, float duration, float vibrato = 10,
                               float randomness = 90);
    static Tween ShakeScale(SceneObject& object, Vec2 strength, float duration, float vibrato = 10,
                            float randomness = 90);
    static Tween ShakeRotation(SceneObject& object, float degrees, float duration, float vibrato = 10);

    // A punch or shake offset curve on its own: set receives the offset to add to the rest value.
    static Tween Punch(std::function<void(Vec2)> setOffset, Vec2 strength, float duration, int vibrato = 10,
                       float elasticity = 1);
    static Tween Shake(std::function<void(Vec2)> setOffset, Vec2 strength, float duration, float vibrato = 10,
                       float randomness = 90);

    // ---- housekeeping
    void KillOwnedBy(ObjectId owner);
    void KillAll();
    std::size_t Count() const;

    void Animate(const Time& time) override;
    void SceneUnloading(Scene& scene) override;

private:
    friend class Tween;
    struct Slot;
    Tween Add(std::unique_ptr<tween_detail::Node> node);
    tween_detail::Node* Find(uint32_t index, uint32_t generation);
    std::unique_ptr<tween_detail::Node> Take(Tween handle);
    void Remove(uint32_t index);
    void Finish(uint32_t index);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
