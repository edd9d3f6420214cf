#pragma once
// A notice dot. Once a second of game time it asks its check function whether there is something
// to see; a screen marks it noticed once the player has looked. Hidden with its screen it stops
// asking, and it takes up its check again when shown, so a dot never goes stale.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace engine {
class Animator;
}

class NotifyIcon : public engine::Component {
public:
    void SetCheckFunction(std::function<bool()> checkFunction);
    void SetNoticed(bool noticed);
    void CheckShow();

    bool IsNoticed() const { return isNoticed_; }
    bool Checking() const;
    bool Shown() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopCheck(); }

    static void Describe(engine::Fields<NotifyIcon>&) {}

private:
    void StartCheck();
    void StopCheck();
    void Show(bool show);

    engine::Ref<engine::Image> mainIcon_;
    engine::Ref<engine::Animator> animator_;
    std::function<bool()> checkFunction_;
    engine::RoutineHandle checkTask_;
    bool isNoticed_ = false;
};
