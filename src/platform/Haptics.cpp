/*
 * Turns a feedback kind into a two-motor pulse and hands it to the installed sink, or without one
 * to the first game controller SDL lists. The on/off switch is atomic and the sink sits behind a
 * mutex, so either can change while another thread is in Play.
 */
#include "platform/Haptics.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

namespace platform {

namespace {
std::atomic<bool> g_enabled{true};
std::mutex g_mutex;
Haptics::Sink g_sink;

void Rumble(HapticPulse pulse) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // An opened controller stays open for the process: SDL counts the openings, and the
        // window's input module owns its own.
        static SDL_GameController* controller = nullptr;
        // Opens again only when no controller is held or the held one was unplugged, so repeated
        // pulses do not pile up openings.
        if (!controller || !SDL_GameControllerGetAttached(controller)) controller = SDL_GameControllerOpen(i);
        if (controller) SDL_GameControllerRumble(controller, pulse.low, pulse.high, pulse.milliseconds);
        return;
    }
}
}  // namespace

HapticPulse Haptics::PulseFor(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {0, 12000, 15};
        case HapticKind::Success:
            return {8000, 30000, 60};
        case HapticKind::Warning:
            return {16000, 36000, 90};
        case HapticKind::Failure:
            return {30000, 45000, 140};
        case HapticKind::LightImpact:
            return {10000, 16000, 25};
        case HapticKind::MediumImpact:
            return {24000, 30000, 40};
        case HapticKind::HeavyImpact:
            return {48000, 48000, 60};
    }
    // Reached only by a value outside the enum, which gives a pulse of zero strength and length.
    return {};
}

void Haptics::Play(HapticKind kind) {
    if (!g_enabled) return;
    const HapticPulse pulse = PulseFor(kind);
    Sink sink;
    {
        // The sink is copied under the lock and called after its release, so a sink may itself
        // call SetSink without deadlock.
        std::lock_guard lock(g_mutex);
        sink = g_sink;
    }
    if (sink)
        sink(pulse);
    else
        Rumble(pulse);
}

void Haptics::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Haptics::IsEnabled() { return g_enabled; }

void Haptics::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace platform
