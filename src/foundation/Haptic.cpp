/*
 * Passes a vibration request on to the platform unless the setting function, asked afresh on each
 * request, answers no.
 */
#include "foundation/Haptic.h"

#include "platform/Haptics.h"

namespace {
std::function<bool()> g_isVibrate;
}

void Haptic::SetVibrateSetting(std::function<bool()> isVibrate) { g_isVibrate = std::move(isVibrate); }

void Haptic::PlayHaptic(HapticTypes type) {
    if (g_isVibrate && !g_isVibrate()) return;
    // Both lists are numbered the same way.
    platform::Haptics::Play(static_cast<platform::HapticKind>(static_cast<int>(type)));
}
