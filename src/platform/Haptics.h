#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// The feedback kinds the game asks for, in the order it numbers them.
enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// One rumble: the strength of the two motors (0 to 65535) and how long it lasts.
struct HapticPulse {
    uint16_t low = 0;
    uint16_t high = 0;
    uint32_t milliseconds = 0;
};

// Short vibrations for feedback. A desktop has no vibration motor, so a game controller rumbles
// when one is attached, and otherwise nothing happens. The player's setting switches it off.
class Haptics {
public:
    static void Play(HapticKind kind);
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // What each kind feels like: impacts grow in strength, and the worse the news the longer it lasts.
    static HapticPulse PulseFor(HapticKind kind);

    // Tests see the pulses here instead of the controllers. Empty restores the controllers.
    using Sink = std::function<void(HapticPulse)>;
    static void SetSink(Sink sink);
};

}  // namespace platform
