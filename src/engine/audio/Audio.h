#pragma once
// The game's sound service: effects by clip name, the looping music, volumes and the player's
// sound and music switches. It plays through our Mixer on the device SDL_mixer opens; with no
// device at all it keeps the catalogue of clip names and otherwise stays silent, so the game runs
// the same with or without sound.
//
// Clips are the baked files BAKED/sounds/NAME.wav (or .ogg), found in subfolders too and named by
// their file name alone; NAME.play beside a clip gives its group, cap and spacing. Music tracks
// are BAKED/music/NAME.wav (or .ogg), loaded when first played.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine {

class Audio : public EngineService {
public:
    // Opens the audio device (SDL_AUDIODRIVER chooses the driver) and reads the sound catalogue.
    explicit Audio(std::filesystem::path bakedDir, Mixer::Config config = {});
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool HasDevice() const { return device_; }

    // Reads the catalogue anew from BAKED/sounds.
    void LoadSounds();
    bool HasSound(const std::string& name) const;
    // Plays an effect after delay seconds of real time (so a paused or slowed game does not
    // stretch it). Nothing plays while sound is switched off, unless force; an unknown name
    // plays nothing and says nothing.
    void PlaySound(const std::string& name, float volume = 1, float delay = 0, bool force = false);
    // For a component that keeps hold of its voice: starts at once, looping if asked.
    VoiceId StartSound(const std::string& name, float volume, bool loop);
    void StopSound(VoiceId voice) { mixer_.Stop(voice); }

    // Makes name the music track and plays it from its start, fading over from the current one.
    // While music is switched off it only becomes the track that plays when music comes on.
    void PlayMusic(const std::string& name, float fadeSeconds = 0.5f);
    void StopMusic(float fadeSeconds = 0.2f);
    // Holds and resumes the music where it is; does nothing while music is switched off.
    void PauseMusic(bool paused);
    const std::string& MusicTrack() const { return track_; }
    bool MusicPlaying() const { return musicPlaying_; }

    void SetSoundOn(bool on) { soundOn_ = on; }
    bool SoundOn() const { return soundOn_; }
    // Off stops the music; on plays the current track from its start.
    void SetMusicOn(bool on);
    bool MusicOn() const { return musicOn_; }

    void SetMasterVolume(float v) { mixer_.SetMasterVolume(v); }
    void SetEffectsVolume(float v) { mixer_.SetVolume(AudioGroup::Effects, v); }
    void SetInterfaceVolume(float v) { mixer_.SetVolume(AudioGroup::Interface, v); }
    void SetMusicVolume(float v) { mixer_.SetVolume(AudioGroup::Music, v); }
    // The application went to the background, or came back.
    void PauseAll(bool paused) { mixer_.PauseAll(paused); }

    Mixer& GetMixer() { return mixer_; }

    void Animate(const Time& time) override;

private:
    struct Pending {
        double due;
        std::string name;
        float volume;
    };
    struct Entry {
        std::filesystem::path file;
        ClipRules rules;
        std::shared_ptr<const AudioClip> clip;  // decoded while a device is open
    };
    std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& file, const std::string& name,
                                            const ClipRules& rules) const;
    std::shared_ptr<const AudioClip> MusicClip(const std::string& name);
    double Now() const;
    static void Fill(void* self, uint8_t* stream, int bytes);

    std::filesystem::path bakedDir_;
    Mixer mixer_;
    bool device_ = false;
    bool soundOn_ = true;
    bool musicOn_ = true;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    std::string track_;
    double realTime_ = 0;
    std::map<std::string, Entry> sounds_;
    std::map<std::string, std::shared_ptr<const AudioClip>> music_;
    std::vector<Pending> pending_;
};

}  // namespace engine
