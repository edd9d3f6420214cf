/*
 * Runs the frame loop and owns the scenes, services, routines and lists of live components. A
 * frame moves the time on, runs posted work, and then takes components and services through their
 * phases, with destruction after drawing. Lists may change while they are walked: a leaver only
 * nulls its slot, a newcomer goes at the end, and the gaps are closed as the last step of the
 * frame. Starts and destruction wait in queues of ids rather than pointers, so an entry whose
 * object has already gone is simply skipped.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Clock& clock, uint64_t seed) : clock_(clock), random_(seed) {
    // Engines can nest: the one before becomes current again when this one is destroyed, so they
    // must be destroyed in the reverse order of their making.
    previous_ = g_current;
    g_current = this;
    // Taking the clock's present reading keeps the first frame from counting time that passed
    // before the engine was made.
    lastReal_ = clock_.RealSeconds();
    time_.realTime = lastReal_;
}

Engine::~Engine() {
    // Tear every scene down with its hooks, while services still exist.
    for (auto& scene : scenes_) {
        scene->unloading_ = true;
        for (auto& root : scene->roots_) root->Destroy();
    }
    // One call already makes up to 16 passes, so hooks that keep destroying more are cut off after
    // 8 x 16 = 128 passes instead of hanging the shutdown.
    for (int round = 0; round < 8 && (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()); ++round)
        DestroyPending();
    for (auto& scene : scenes_)
        for (auto& s : services_) s->SceneUnloading(*scene);
    scenes_.clear();
    unloading_.clear();
    // Routines stop while the services still exist. The services then go last added first, so one
    // added later may still use an earlier one in its destructor.
    routines_.StopAll();
    while (!services_.empty()) services_.pop_back();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Guard(const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{}: {}", what, e.what());
    } catch (...) {
        Log::Error("{}: unknown exception", what);
    }
}

// ---- lists of live components

void Engine::Enlist(Component& c) {
    const uint8_t h = c.hooks_;
    // Contact and start hooks have no list here; starts go through pendingStart_ instead.
    const std::pair<List, uint8_t> wanted[] = {
        {kUpdate, kHookUpdate}, {kFixed, kHookFixedStep}, {kLate, kHookLateUpdate}, {kFocus, kHookFocus}};
    for (auto [list, bit] : wanted) {
        // A slot of 0 or more means it is already in that list, so enlisting twice does not make a
        // hook run twice.
        if (!(h & bit) || c.listSlot_[list] >= 0) continue;
        c.listSlot_[list] = static_cast<int>(lists_[list].size());
        lists_[list].push_back(&c);
    }
}

void Engine::Delist(Component& c) {
    for (int list = 0; list < kListCount; ++list) {
        const int slot = c.listSlot_[list];
        if (slot < 0) continue;
        // Nulled rather than erased, because RunList may be walking this list, and erasing would
        // shift the later components away from the slots they have noted.
        lists_[list][static_cast<std::size_t>(slot)] = nullptr;
        c.listSlot_[list] = -1;
        listDirty_[list] = true;
    }
}

// Closes the gaps and keeps the order: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1.
// It must not run during a RunList, which would then skip components or read past the end.
void Engine::Compact() {
    for (int list = 0; list < kListCount; ++list) {
        if (!listDirty_[list]) continue;
        auto& v = lists_[list];
        std::size_t out = 0;
        for (Component* c : v) {
            if (!c) continue;
            c->listSlot_[list] = static_cast<int>(out);
            v[out++] = c;
        }
        v.resize(out);
        listDirty_[list] = false;
    }
}

template <class F>
void Engine::RunList(List list, F&& call) {
    // The count is fixed up front, so a component enlisted by a hook waits for the next run of
    // this list. Access is by index because such an addition may move the vector's storage.
    const std::size_t count = lists_[list].size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lists_[list][i];
        if (!c) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Error("{} on {}: {}", c->TypeName(), c->owner_->Path(), e.what());
        } catch (...) {
            Log::Error("{} on {}: unknown exception", c->TypeName(), c->owner_->Path());
        }
    }
}

void Engine::QueueStart(Component& c) { pendingStart_.push_back(c.Id()); }

void Engine::RunStarts() {
    // OnStart may queue further components. They go into the emptied queue, not the batch being
    // walked, and are started before this call returns.
    while (!pendingStart_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pendingStart_);
        for (ObjectId id : batch) {
            auto* c = static_cast<Component*>(Object::Find(id));
            // A component switched off before its turn drops out of the queue with started_ still
            // false, so it has to be queued again to get its OnStart.
            if (!c || c->started_ || !c->live_ || c->IsDestroying()) continue;
            // Set before the call, so an OnStart that throws is not tried again.
            c->started_ = true;
            Guard("OnStart", [c] { c->OnStart(); });
        }
    }
}

// ---- destruction

void Engine::QueueDestroy(SceneObject& o) { pendingDestroyObjects_.push_back(o.Id()); }
void Engine::QueueDestroy(Component& c) { pendingDestroyComponents_.push_back(c.Id()); }

void Engine::DestroyPending() {
    // Teardown hooks may destroy more; keep going until nothing is left, within reason.
    for (int round = 0; round < 16; ++round) {
        if (pendingDestroyObjects_.empty() && pendingDestroyComponents_.empty()) break;
        std::vector<ObjectId> comps, objects;
        // The queues are emptied before any hook runs, so whatever a hook destroys falls to the
        // next round and the loops below walk lists that do not change.
        comps.swap(pendingDestroyComponents_);
        objects.swap(pendingDestroyObjects_);
        for (ObjectId id : comps) {
            auto* c = static_cast<Component*>(Object::Find(id));
            if (!c) continue;
            if (c->live_) {
                // Cleared before the call, so OnDisable is not repeated if it throws or if the
                // same component comes up again in this round.
                c->live_ = false;
                Guard("OnDisable", [c] { c->OnDisable(); });
            }
            if (c->created_) Guard("OnDestroy", [c] { c->OnDestroy(); });
            // The hooks run arbitrary code and may already have removed the component, so c is
            // used again only if its id still resolves.
            if (!Object::Find(id)) continue;
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        for (ObjectId id : objects) {
            auto* o = static_cast<SceneObject*>(Object::Find(id));
            if (!o) continue;
            // OnDisable goes through the whole tree before the first OnDestroy, so an OnDestroy
            // that reaches for a neighbour finds it already disabled.
            o->ForEach([](SceneObject& each) {
                for (auto& c : each.components_) {
                    if (c->live_) {
                        c->live_ = false;
                        Component* raw = c.get();
                        Guard("OnDisable", [raw] { raw->OnDisable(); });
                    }
                }
            });
            // Looked up afresh after each pass over the hooks, since one of them may have removed
            // this object.
            o = static_cast<SceneObject*>(Object::Find(id));
            if (!o) continue;
            o->ForEach([](SceneObject& each) {
                // Goes by index, so a component added by a hook does not invalidate the loop.
                for (std::size_t i = 0; i < each.components_.size(); ++i) {
                    Component* raw = each.components_[i].get();
                    if (raw->created_) Guard("OnDestroy", [raw] { raw->OnDestroy(); });
                }
            });
            o = static_cast<SceneObject*>(Object::Find(id));
            if (!o) continue;
            // Detach hands over ownership, so the reset frees the object, after its hooks have
            // run.
            std::unique_ptr<SceneObject> gone = o->Detach();
            gone.reset();
        }
    }
    if (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty())
        Log::Warning("destruction went on for 16 rounds; the rest waits for the next frame");
    // Scenes that were unloaded are gone once their roots are.
    std::erase_if(unloading_, [](const std::unique_ptr<Scene>& s) { return s->roots_.empty(); });
}

// ---- scenes

Scene& Engine::ActiveScene() {
    // A scene being unloaded does not count. The fallback is the first remaining scene in loading
    // order, and an empty one is made only when there is none.
    if (active_ && !active_->unloading_) return *active_;
    for (auto& s : scenes_)
        if (!s->unloading_) return *(active_ = s.get());
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    return *(active_ = scenes_.back().get());
}

Scene* Engine::FindScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* Engine::LoadScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene& scene = *scenes_.back();
    // Loading makes a scene active only when no other is; otherwise the active scene stays as it
    // was.
    if (!active_) active_ = &scene;
    bool built = false;
    if (sceneBuilder_) {
        Guard("building a scene", [&] { built = sceneBuilder_(scene); });
    }
    // A missing builder, a false result and an exception all end here, since built turns true only
    // on success. Unloading then clears away what was already made.
    if (!built) {
        Log::Error("scene {} could not be built", name);
        UnloadScene(name);
        return nullptr;
    }
    return &scene;
}

void Engine::UnloadScene(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->Name() == name; });
    if (it == scenes_.end()) return;
    Scene& scene = **it;
    scene.unloading_ = true;
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->Destroy();
    for (auto& s : services_) s->SceneUnloading(scene);
    if (active_ == &scene) active_ = nullptr;
    // The scene leaves scenes_ now, so FindScene no longer sees it, but it stays alive here
    // because its objects still wait for DestroyPending, which frees it once it has no roots.
    unloading_.push_back(std::move(*it));
    scenes_.erase(it);
}

Scene* Engine::ReloadScene(const std::string& name) {
    UnloadScene(name);
    // The old objects must be gone before the new ones register themselves.
    DestroyPending();
    return LoadScene(name);
}

// ---- the frame

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
}

// The window and the application may both report one change (a minimised window also loses
// focus); components hear each change once.
void Engine::NotifyFocus(bool hasFocus) {
    if (hasFocus == hasFocus_) return;
    hasFocus_ = hasFocus;
    RunList(kFocus, [hasFocus](Component& c) { c.OnFocus(hasFocus); });
}

void Engine::NotifyPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    RunList(kFocus, [paused](Component& c) { c.OnPause(paused); });
}

void Engine::Frame() {
    const double now = clock_.RealSeconds();
    // A clock that steps back counts as no time passed, so game time does not run backwards.
    float realDelta = static_cast<float>(std::max(0.0, now - lastReal_));
    lastReal_ = now;
    // The cap keeps a long stall from becoming one huge step: with a limit of 0.1, a pause of 3
    // seconds moves the game on by 0.1. realTime still follows the clock in full.
    if (realDelta > time_.maxDeltaTime) realDelta = time_.maxDeltaTime;
    time_.frame += 1;
    time_.realTime = now;
    time_.realDeltaTime = realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.gameTime += time_.deltaTime;

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postMutex_);
        // Swapped out so the work runs without the lock. Work that calls Post would otherwise
        // block on the mutex its own thread holds; as it is, the new work waits for the next
        // frame.
        posted.swap(posted_);
    }
    for (auto& work : posted) Guard("posted work", work);

    for (auto& s : services_) Guard("input", [&] { s->Input(); });

    if (time_.fixedStep > 0) {
        // Collects scaled time and pays it out in whole steps: with a step of 0.02 and a delta of
        // 0.05, two steps run and 0.01 is carried over. A short frame may run none, and a time
        // scale of 0 adds nothing.
        fixedAccumulator_ += time_.deltaTime;
        while (fixedAccumulator_ >= time_.fixedStep) {
            fixedAccumulator_ -= time_.fixedStep;
            // Run inside the loop so that a component gets OnStart before its first OnFixedStep,
            // including one enabled during the previous step.
            RunStarts();
            time_.inFixedStep = true;
            RunList(kFixed, [](Component& c) { c.OnFixedStep(); });
            for (auto& s : services_) Guard("fixed step", [&] { s->AfterFixedStep(time_.fixedStep); });
            time_.inFixedStep = false;
        }
    }

    // Needed again here, because there may have been no fixed step this frame, and the last one
    // may have enabled more components.
    RunStarts();
    RunList(kUpdate, [](Component& c) { c.OnUpdate(); });
    routines_.RunTimed(time_.frame, time_.gameTime, time_.realTime);
    for (auto& s : services_) Guard("animation", [&] { s->Animate(time_); });
    RunList(kLate, [](Component& c) { c.OnLateUpdate(); });
    for (auto& s : services_) Guard("layout", [&] { s->Layout(); });
    for (auto& s : services_) Guard("drawing", [&] { s->Draw(); });
    // Comes after drawing, so an object destroyed during this frame is still there for it, and
    // before the end-of-frame routines, which no longer find it.
    DestroyPending();
    routines_.RunEndOfFrame(time_.frame);
    for (auto& s : services_) Guard("end of frame", [&] { s->EndFrame(); });
    // Safe to move slots now, as no list is being walked at this point.
    Compact();
}

}  // namespace engine
