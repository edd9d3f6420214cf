#pragma once
// Sound effects by clip name and the looping music with its home and battle tracks, over the
// engine's audio service. All effects share one volume that each call sets, so a soft call also
// softens the effects still playing; the game relies on nothing more than that.
#include <functional>
#include <string>

#include "engine/core/Fields.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class Audio;
class AudioSource;
}  // namespace engine

// The names of the interface's own sounds.
struct UISound {
    static constexpr const char* Click = "Click";
};

class SoundMusicManager : public MonoSingleton<SoundMusicManager> {
public:
    void Init() { LoadSound(); }
    // Reads the clip catalogue anew.
    void LoadSound();
    void PlaySound(const std::string& soundName, float delay = 0, float volume = 1, bool isForce = false);
    bool isHaveSound(const std::string& soundName) const;

    void PlayMusic();
    void StopMusic();
    void SwitchMusicTrack(bool isInBattle);
    void SetOnOffMusic(bool isOn);
    void SetPauseMusic(bool isPause);
    void SetOnOffSound(bool isOn) { isSoundOn = isOn; }
    void SetMusicVolume(float value);
    // Moves a source's volume from one value to another over game time, one step a frame.
    static void FadeVolume(engine::Ref<engine::AudioSource> source, float from, float to, float time,
                           std::function<void()> onComplete);

    // The clip that plays when music is on ("" until a track is chosen).
    const std::string& CurrentTrack() const { return currentTrack_; }

    static void Describe(engine::Fields<SoundMusicManager>& f) {
        f.Add("homeTrack", &SoundMusicManager::homeTrack);
        f.Add("battleTrack", &SoundMusicManager::battleTrack);
    }

    std::string homeTrack = "home";
    std::string battleTrack = "battle";
    bool isMusicOn = true;
    bool isSoundOn = true;

private:
    engine::Audio* AudioService() const;
    std::string currentTrack_;
};
