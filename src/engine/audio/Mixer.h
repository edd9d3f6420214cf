#pragma once
// The game's own mixer: it sums the playing voices into the output buffer on the audio thread.
// Keeping the mixing ours (the device layer only asks for buffers) lets it do what a battle
// needs, and lets tests render it without a device:
//
// - Effects and the interface's sounds have separate voice pools, so battle sounds can never
//   take an interface voice; the music has two voices of its own, for crossfades.
// - A clip has a cap on copies playing at once (its oldest copy fades out to make room) and a
//   spacing: a new copy sooner than that after the last one is dropped, so a crowd firing at
//   once stacks a few copies, not fifty.
// - Every stop and volume change is a short ramp, never a jump, so nothing clicks.
// - Each group has its own limiter, and the groups' ceilings add up to full scale: a crowded
//   battle is held down without ever lowering the interface's sounds, and the sum never clips.
//
// The main thread calls everything but Render; Render runs on the audio thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class AudioGroup : uint8_t { Effects, Interface, Music };

// How a clip is played; the bake step writes these beside each clip.
struct ClipRules {
    AudioGroup group = AudioGroup::Effects;
    int cap = 4;
    double spacing = 0.03;  // seconds
};

// Decoded sound, in the mixer's format: 16-bit stereo, interleaved, at the mixer's rate.
struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;
    ClipRules rules;
    std::size_t Frames() const { return samples.size() / 2; }
};

// Names a playing voice; tests false once the voice has ended.
struct VoiceId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

class Mixer {
public:
    struct Config {
        int sampleRate = 44100;
        int effectVoices = 24;
        int interfaceVoices = 6;
        float rampSeconds = 0.008f;  // every stop and volume change takes at least this long
    };
    // The loudest each group may get; together they stay just under full scale.
    static constexpr float kEffectsCeiling = 0.44f;
    static constexpr float kInterfaceCeiling = 0.24f;
    static constexpr float kMusicCeiling = 0.29f;

    Mixer();
    explicit Mixer(Config config);

    // Starts a clip in its rules' group. now is the caller's clock in seconds (for spacing).
    // Returns an empty id when the clip is spaced out or empty.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, double now, bool loop = false);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    // Music: the new clip fades in over fadeSeconds while the old one fades out; it loops
    // without a seam. A null clip fades the music out.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, float fadeSeconds);
    void StopMusic(float fadeSeconds) { PlayMusic(nullptr, fadeSeconds); }
    void PauseMusic(bool paused);
    // Holds every voice where it is (the application is in the background).
    void PauseAll(bool paused);

    void SetVolume(AudioGroup group, float volume);
    void SetMasterVolume(float volume);

    // Fills frames stereo frames of 16-bit output.
    void Render(int16_t* out, std::size_t frames);

    // For tests and the debug screen: voices sounding (not fading out) in a group, or of a clip.
    int ActiveVoices(AudioGroup group) const;
    int ActiveVoices(const std::string& clipName) const;
    const Config& GetConfig() const { return config_; }

private:
    // A gain that moves to its target in a straight line, never in a jump.
    struct Ramp {
        float value = 1, target = 1, step = 0;
        void To(float goal, int frames);
        float Next() {
            if (value != target) {
                value += step;
                if ((step > 0 && value > target) || (step < 0 && value < target)) value = target;
            }
            return value;
        }
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        AudioGroup group = AudioGroup::Effects;
        std::size_t position = 0;
        uint64_t order = 0;  // start order, to find the oldest
        uint32_t generation = 1;
        Ramp gain;
        bool loop = false;
        bool stopping = false;  // fading out; freed when silent
        bool Free() const { return !clip; }
    };
    struct Limiter {
        float gain = 1;
        float ceiling = 1;
        float release = 0;  // per-frame recovery towards 1
    };
    struct LastStart {
        std::string name;
        double time;
    };

    int FramesOf(float seconds) const;
    void FadeOut(Voice& v, float seconds);
    Voice* FreeSlot(AudioGroup group);
    int Limit(AudioGroup group) const;
    int ActiveVoicesLocked(AudioGroup group) const;
    int ActiveVoicesLocked(const std::string& clipName) const;
    Voice* Oldest(AudioGroup group, const std::string* clipName);

    mutable std::mutex mutex_;
    Config config_;
    std::vector<Voice> voices_;
    uint64_t nextOrder_ = 1;
    std::vector<LastStart> lastStarts_;
    Ramp groupGain_[3];
    Ramp master_;
    Ramp musicPause_;
    Ramp allPause_;
    Limiter limiter_[3];
    std::vector<float> bus_[3];
};

}  // namespace engine
