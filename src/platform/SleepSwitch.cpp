/*
 * Keeps the wish in an atomic flag and matches SDL's screen saver to it; until SDL's video runs,
 * only the flag changes.
 */
#include "platform/SleepSwitch.h"

#include <SDL.h>

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> g_prevent{false};
}

void SleepSwitch::SetPreventSleep(bool prevent) {
    g_prevent = prevent;
    Apply();
}

bool SleepSwitch::IsPreventingSleep() { return g_prevent; }

void SleepSwitch::Apply() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (g_prevent)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace platform
