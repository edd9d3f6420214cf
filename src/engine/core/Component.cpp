/*
 * Switches a component on or off and queues its destruction, leaving activation to the owner and
 * the lists and queues to the current Engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Here only the flag changes; Activate and Deactivate are left for an owner that is active and
    // no longer being created.
    if (!owner_ || owner_->creating_ || IsDestroying() || !owner_->activeInHierarchy_) return;
    if (enabled)
        owner_->Activate(*this);
    else
        owner_->Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const { return live_ && !IsDestroying(); }

void Component::Destroy() {
    if (IsDestroying()) return;
    destroying_ = true;
    Engine& engine = Engine::Current();
    engine.GetRoutines().StopOwnedBy(Id());
    // It leaves the update lists at once, but live_ stays set so that DestroyPending still runs
    // OnDisable.
    if (live_) engine.Delist(*this);
    engine.QueueDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroying() || (owner_ && !owner_->ActiveInHierarchy())) return {};
    return Engine::Current().GetRoutines().Start(std::move(routine), Id());
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().GetRoutines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().GetRoutines().StopOwnedBy(Id()); }

}  // namespace engine
