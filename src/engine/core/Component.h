#pragma once
// A piece of behaviour or data attached to a scene object. The engine calls its hooks:
//
//   OnCreate      once, when its object is made (or first activated, if made inactive)
//   OnEnable      each time it becomes active and enabled
//   OnStart       once, before its first frame update
//   OnUpdate      once a frame
//   OnFixedStep   once a physics step, before the physics world steps
//   OnLateUpdate  once a frame, after routines, tweens and animations
//   OnContactBegin / OnContactEnd   after a physics step, for each contact of its body
//   OnDisable     each time it stops being active and enabled
//   OnDestroy     once, at the end of the frame in which it was destroyed
//   OnFocus / OnPause   when the application loses or regains focus, or pauses
//
// Only hooks that a class overrides cost anything per frame: AddComponent notes which they are.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Engine;
struct Contact;

enum Hook : uint8_t {
    kHookUpdate = 1 << 0,
    kHookFixedStep = 1 << 1,
    kHookLateUpdate = 1 << 2,
    kHookContact = 1 << 3,
    kHookFocus = 1 << 4,
    kHookStart = 1 << 5,
};

class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    const std::string& TypeName() const { return typeName_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its ancestors, and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Whether its class overrides any hook of the group (a Hook bit), so callers skip the rest.
    bool HasHook(Hook hook) const { return (hooks_ & hook) != 0; }

    // Removes this component at the end of the frame. Its object stays.
    void Destroy();

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it stops when the component is destroyed or
    // its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedStep() {}
    virtual void OnLateUpdate() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}

    // After the template loader has set every field of a freshly made tree, before OnCreate.
    virtual void OnFieldsLoaded() {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    std::string typeName_;
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable not since
    int listSlot_[4] = {-1, -1, -1, -1};
};

// Which hooks a class overrides, seen at compile time.
template <class T>
constexpr uint8_t HooksOf() {
    uint8_t h = 0;
    if (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) h |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) h |= kHookFixedStep;
    if (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::OnContactBegin), void (Component::*)(const Contact&)>) h |= kHookContact;
    if (!std::is_same_v<decltype(&T::OnContactEnd), void (Component::*)(const Contact&)>) h |= kHookContact;
    if (!std::is_same_v<decltype(&T::OnFocus), void (Component::*)(bool)>) h |= kHookFocus;
    if (!std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>) h |= kHookFocus;
    if (!std::is_same_v<decltype(&T::OnStart), void (Component::*)()>) h |= kHookStart;
    return h;
}

}  // namespace engine
