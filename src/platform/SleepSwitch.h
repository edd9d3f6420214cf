#pragma once

namespace platform {

// Keeps the screen awake during a battle, when nobody touches it for a while. Remembers the
// choice made before the window exists and applies it once the window calls Apply.
class SleepSwitch {
public:
    // True: the screen never sleeps. False: the system's own setting applies.
    static void SetPreventSleep(bool prevent);
    static bool IsPreventingSleep();
    // Hands the remembered choice to the system; the window calls it after the video starts.
    static void Apply();
};

}  // namespace platform
