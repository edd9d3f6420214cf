#pragma once
// The frame loop and the owner of everything that runs in it.
//
// One frame: answers from other threads, input, fixed steps (components, then physics and its
// contacts), frame updates, timed routines, animation (tweens, animators, particles), late
// updates, layout, drawing, pending destruction, end-of-frame routines.
//
// The clock and the random seed are inputs, so the same input gives the same run.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class SceneObject;

// A module that takes part in the frame: physics, animation, UI, drawing, audio. Services are
// called in the order they were added, within each phase.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void Input() {}
    virtual void AfterFixedStep(float /*step*/) {}  // after components' OnFixedStep
    virtual void Animate(const Time&) {}
    virtual void Layout() {}
    virtual void Draw() {}
    virtual void EndFrame() {}
    // A scene is about to go: drop whatever refers into it.
    virtual void SceneUnloading(Scene&) {}
};

class Engine {
public:
    // The clock is borrowed and must outlive the engine.
    explicit Engine(Clock& clock, uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // ---- time and chance
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void SetFixedStep(float seconds) { time_.fixedStep = seconds < 0 ? 0 : seconds; }
    void SetMaxDeltaTime(float seconds) { time_.maxDeltaTime = seconds; }
    Clock& GetClock() { return clock_; }
    int64_t WallTicks() { return clock_.WallTicks(); }
    Random& GetRandom() { return random_; }
    Routines& GetRoutines() { return routines_; }

    // ---- services
    template <class S, class... Args>
    S& AddService(Args&&... args) {
        auto made = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *made;
        serviceIndex_[typeid(S)] = made.get();
        services_.push_back(std::move(made));
        return ref;
    }
    template <class S>
    S* FindService() const {
        auto it = serviceIndex_.find(typeid(S));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class S>
    S& GetService() const {
        S* s = FindService<S>();
        if (!s) throw std::logic_error(std::string("engine service missing: ") + typeid(S).name());
        return *s;
    }

    // ---- scenes
    // Builds a scene's content by name; the asset module installs it.
    using SceneBuilder = std::function<bool(Scene&)>;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Adds a scene (built at once). Returns nullptr and logs when it cannot be built.
    Scene* LoadScene(const std::string& name);
    // Removes a scene: its objects are destroyed at the end of this frame.
    void UnloadScene(const std::string& name);
    // Unloads and loads again; whatever the old one had pending ends with it.
    Scene* ReloadScene(const std::string& name);
    Scene* FindScene(const std::string& name) const;
    // Where objects made without a parent go: the last loaded scene, or a scene of its own.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

    // ---- the frame
    // Runs one frame with the time that passed on the clock since the last one.
    void Frame();
    // Posts work from any thread; it runs at the start of the next frame on the main thread.
    void Post(std::function<void()> work);
    // Focus and pause notices for every live component; a repeat of the current state is ignored.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    bool HasFocus() const { return hasFocus_; }
    bool Paused() const { return paused_; }

    // Runs f, logging an exception rather than letting it out: a failing hook does not stop the frame.
    static void Guard(const char* what, const std::function<void()>& f);

private:
    friend class SceneObject;
    friend class Component;
    enum List { kUpdate, kFixed, kLate, kFocus, kListCount };
    void Enlist(Component& c);
    void Delist(Component& c);
    void QueueStart(Component& c);
    void RunStarts();
    template <class F>
    void RunList(List list, F&& call);
    void QueueDestroy(SceneObject& o);
    void QueueDestroy(Component& c);
    void DestroyPending();
    void Compact();

    Clock& clock_;
    Random random_;
    Time time_;
    double lastReal_ = 0;
    double fixedAccumulator_ = 0;
    bool hasFocus_ = true;
    bool paused_ = false;
    Routines routines_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::map<std::type_index, EngineService*> serviceIndex_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    SceneBuilder sceneBuilder_;
    std::vector<Component*> lists_[kListCount];
    bool listDirty_[kListCount] = {};
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> pendingDestroyObjects_;
    std::vector<ObjectId> pendingDestroyComponents_;
    std::vector<std::unique_ptr<Scene>> unloading_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
