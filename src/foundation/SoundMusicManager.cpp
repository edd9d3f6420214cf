/*
 * Puts the sound and music switches in front of the engine's audio service. Each call looks the
 * service up afresh and does nothing when it is absent. The current track is remembered here,
 * apart from the switch, so music turned back on resumes with the right one.
 */
#include "foundation/SoundMusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "foundation/CoroutineUtil.h"

engine::Audio* SoundMusicManager::AudioService() const {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<engine::Audio>() : nullptr;
}

void SoundMusicManager::LoadSound() {
    if (auto* audio = AudioService()) audio->LoadSounds();
}

bool SoundMusicManager::isHaveSound(const std::string& soundName) const {
    auto* audio = AudioService();
    return audio && audio->HasSound(soundName);
}

void SoundMusicManager::PlaySound(const std::string& soundName, float delay, float volume, bool isForce) {
    if (!isSoundOn && !isForce) return;
    auto* audio = AudioService();
    // An unknown sound returns before the shared volumes are touched.
    if (!audio || !audio->HasSound(soundName)) return;
    // The volume belongs to the shared effects, and changes at the call, not when the clip starts.
    audio->SetEffectsVolume(volume);
    audio->SetInterfaceVolume(volume);
    // Our own switch has been asked already; the service waits in real time.
    audio->PlaySound(soundName, 1, delay, true);
}

// With no track chosen yet, this only turns the service's music on.
void SoundMusicManager::PlayMusic() {
    if (!isMusicOn) return;
    if (auto* audio = AudioService()) {
        audio->SetMusicOn(true);
        if (!currentTrack_.empty()) audio->PlayMusic(currentTrack_, 0);
    }
}

void SoundMusicManager::StopMusic() {
    if (auto* audio = AudioService()) audio->StopMusic(0);
}

// The track is recorded even while music is off; PlayMusic then returns at once, and a later
// SetOnOffMusic(true) starts it.
void SoundMusicManager::SwitchMusicTrack(bool isInBattle) {
    StopMusic();
    currentTrack_ = isInBattle ? battleTrack : homeTrack;
    PlayMusic();
}

void SoundMusicManager::SetOnOffMusic(bool isOn) {
    // The switch is set first because PlayMusic reads it.
    isMusicOn = isOn;
    if (isOn)
        PlayMusic();
    else
        StopMusic();
}

void SoundMusicManager::SetPauseMusic(bool isPause) {
    if (!isMusicOn) return;
    if (auto* audio = AudioService()) audio->PauseMusic(isPause);
}

void SoundMusicManager::SetMusicVolume(float value) {
    if (auto* audio = AudioService()) audio->SetMusicVolume(value);
}

// The source is held by Ref and checked at each step, so a fade may outlast it. Without a runner
// the volume stays as it is and onComplete is not called.
void SoundMusicManager::FadeVolume(engine::Ref<engine::AudioSource> source, float from, float to, float time,
                                   std::function<void()> onComplete) {
    auto runner = CoroutineUtil::Instance();
    if (!runner) return;
    runner->ExcuteSmoothChange(
        [source](float v) {
            if (auto* s = source.Get()) s->volume = v;
        },
        from, to, time, std::move(onComplete));
}
