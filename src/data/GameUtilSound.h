#pragma once
// The game's one entry for sound effects, forwarded to the sound manager. GameUtil's own
// PlaySound calls this, so callers need not know the manager.
#include <string>

namespace GameUtilSound {
// Plays nothing before the sound manager exists, or for a name it does not know.
void PlaySound(const std::string& name, float delay = 0, float volume = 1, bool isForce = false);
}  // namespace GameUtilSound
