/*
 * Hands each sound request unchanged to the sound manager, and drops it when there is none.
 */
#include "data/GameUtilSound.h"

#include "foundation/SoundMusicManager.h"

namespace GameUtilSound {
void PlaySound(const std::string& name, float delay, float volume, bool isForce) {
    if (auto manager = SoundMusicManager::Instance()) manager->PlaySound(name, delay, volume, isForce);
}
}  // namespace GameUtilSound
