#pragma once
// The service that moves animators and rigs in the animation phase of each frame, and keeps the
// controllers and rigs they name, read once from content/animators/ and content/rigs/.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorController;
class RigData;
class Resources;

// A component that the service steps once a frame while it is live.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void Animate(const Time& time) = 0;
};

class Animators : public EngineService {
public:
    // Without resources only what was added by hand can be found.
    explicit Animators(const Resources* resources = nullptr);
    ~Animators() override;

    // The service of the current engine, or nullptr.
    static Animators* Find();

    // A controller or rig by name (the file name without folder and extension). Nothing, with the
    // reason logged once, when it is missing or broken.
    std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    std::shared_ptr<const RigData> Rig(const std::string& name);
    void AddController(const std::string& name, std::shared_ptr<const AnimatorController> controller);
    void AddRig(const std::string& name, std::shared_ptr<const RigData> rig);
    // Mistakes met while reading, newest last; the content check reads them.
    const std::vector<std::string>& Errors() const { return errors_; }

    // Called by animated components from OnEnable and OnDisable.
    void Enlist(Object& component);
    void Delist(Object& component);

    void Animate(const Time& time) override;

private:
    const Resources* resources_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::map<std::string, std::shared_ptr<const RigData>> rigs_;
    std::vector<ObjectId> live_;
    std::vector<std::string> errors_;
};

}  // namespace engine
