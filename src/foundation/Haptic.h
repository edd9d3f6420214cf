#pragma once
// A short vibration for feedback, when the player has vibration on.
#include <functional>

#include "engine/core/Component.h"

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6
};

class Haptic : public engine::Component {
public:
    static void PlayHaptic(HapticTypes type);
    // The player's vibration setting; the data layer plugs the saved setting in. On until then.
    static void SetVibrateSetting(std::function<bool()> isVibrate);
};
