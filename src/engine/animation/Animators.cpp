/*
 * Loads controllers and rigs by name, keeps them for sharing, and updates the animated components
 * that are enabled. Components enlist and delist themselves, and the list holds ids rather than
 * pointers, so one destroyed in the middle of an update is simply not found. Animate walks a copy
 * of that list and afterwards removes the ids that no longer lead to an object.
 */
#include "engine/animation/Animators.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

Animators::Animators(const Resources* resources) : resources_(resources) {}
Animators::~Animators() = default;

// Null when no engine is current or it has no such service, so callers have to check.
Animators* Animators::Find() { return Engine::HasCurrent() ? Engine::Current().FindService<Animators>() : nullptr; }

namespace {

template <class T, class Parse>
std::shared_ptr<const T> Load(std::map<std::string, std::shared_ptr<const T>>& cache, const Resources* resources,
                              const std::string& folder, const std::string& name, std::vector<std::string>& errors,
                              Parse parse) {
    // A null entry counts as a hit as well: a file that failed isn't read again. Entries put in by
    // AddController or AddRig are served the same way, without touching a file.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const T> made;
    const std::string file = folder + "/" + name + ".json";
    if (!resources) {
        errors.push_back(file + ": no content folder to read it from");
    } else if (auto text = resources->ReadText(file)) {
        // errors gathers the messages of every load, so only those added by this parse are logged.
        const std::size_t before = errors.size();
        made = parse(*text, file, errors);
        for (std::size_t i = before; i < errors.size(); ++i) Log::Error("{}", errors[i]);
    } else {
        errors.push_back(file + ": missing");
        Log::Error("{}: missing", file);
    }
    cache[name] = made;  // a broken file is reported once
    return made;
}

}  // namespace

std::shared_ptr<const AnimatorController> Animators::Controller(const std::string& name) {
    return Load(controllers_, resources_, "animators", name, errors_, AnimatorController::Parse);
}

std::shared_ptr<const RigData> Animators::Rig(const std::string& name) {
    return Load(rigs_, resources_, "rigs", name, errors_, RigData::Parse);
}

void Animators::AddController(const std::string& name, std::shared_ptr<const AnimatorController> controller) {
    controllers_[name] = std::move(controller);
}

void Animators::AddRig(const std::string& name, std::shared_ptr<const RigData> rig) { rigs_[name] = std::move(rig); }

void Animators::Enlist(Object& component) {
    // Keeps each id once, or a component enlisted twice would advance twice per frame.
    if (std::find(live_.begin(), live_.end(), component.Id()) == live_.end()) live_.push_back(component.Id());
}

void Animators::Delist(Object& component) { std::erase(live_, component.Id()); }

void Animators::Animate(const Time& time) {
    // A copy: an animation's listeners may enable, disable or destroy others.
    const std::vector<ObjectId> live = live_;
    // Ids enlisted during the walk wait for the next call. Those disabled meanwhile are still
    // visited, but the check below passes over them.
    for (ObjectId id : live) {
        Object* o = Object::Find(id);
        auto* c = dynamic_cast<Component*>(o);
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<Animated*>(o)) Engine::Guard("animation", [&] { a->Animate(time); });
    }
    std::erase_if(live_, [](ObjectId id) { return Object::Find(id) == nullptr; });
}

}  // namespace engine
