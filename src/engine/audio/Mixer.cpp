/*
 * Mixes voices held in a fixed array of slots into 16-bit stereo. The main thread claims slots and
 * sets ramps through Play, PlayMusic and the volume calls; Render, on the audio thread, advances
 * them, sums each group into its own bus, limits the buses and adds them up. A stopped voice is
 * only marked as stopping, and Render frees its slot once it is silent. One mutex guards all of
 * this, and the private helpers expect it to be held already.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gain before each group's limiter: a single loud clip passes nearly untouched, a crowd is held.
constexpr float kGroupHeadroom[3] = {0.5f, 0.35f, 0.45f};
constexpr int kMusicVoices = 4;  // two crossfading, two more fading out after quick switches

// The enum's order is also the order of kGroupHeadroom, the ceilings, groupGain_, limiter_ and
// bus_, so they must change together.
int Index(AudioGroup g) { return int(g); }

}  // namespace

// Starts from the present value, so a new goal set halfway through a ramp bends the line instead
// of jumping. With no frames to spend, the value is set at once.
void Mixer::Ramp::To(float goal, int frames) {
    target = goal;
    step = (goal - value) / float(std::max(frames, 1));
    if (frames <= 0) value = goal;
}

Mixer::Mixer() : Mixer(Config{}) {}

Mixer::Mixer(Config config) : config_(config) {
    config_.effectVoices = std::max(config_.effectVoices, 1);
    config_.interfaceVoices = std::max(config_.interfaceVoices, 1);
    // Each group owns a range of slots, twice its voice count, so voices fading out never crowd
    // out new ones and no group can reach into another's range.
    voices_.resize(2 * (config_.effectVoices + config_.interfaceVoices) + kMusicVoices);
    const float ceilings[3] = {kEffectsCeiling, kInterfaceCeiling, kMusicCeiling};
    for (int g = 0; g < 3; ++g) {
        limiter_[g].ceiling = ceilings[g];
        // Recovery with a time constant of 0.1 s: at 44100 Hz each frame closes about 0.00023 of
        // the gap to full gain, so roughly 63% of it is regained after 4410 frames.
        limiter_[g].release = 1 - std::exp(-1.0f / (0.1f * float(config_.sampleRate)));
    }
}

int Mixer::FramesOf(float seconds) const { return int(std::lround(std::max(seconds, 0.0f) * config_.sampleRate)); }

int Mixer::Limit(AudioGroup group) const {
    switch (group) {
        case AudioGroup::Effects:
            return config_.effectVoices;
        case AudioGroup::Interface:
            return config_.interfaceVoices;
        default:
            return 1;
    }
}

// From here the voice no longer counts towards any cap or limit, though it still sounds. The
// configured ramp is the shortest fade: 0.008 s at 44100 Hz is 353 frames, even when 0 seconds are
// asked for.
void Mixer::FadeOut(Voice& v, float seconds) {
    v.stopping = true;
    v.gain.To(0, std::max(FramesOf(seconds), FramesOf(config_.rampSeconds)));
}

Mixer::Voice* Mixer::FreeSlot(AudioGroup group) {
    std::size_t from = 0, to = 2 * std::size_t(config_.effectVoices);
    if (group == AudioGroup::Interface) {
        from = to;
        to = from + 2 * std::size_t(config_.interfaceVoices);
    } else if (group == AudioGroup::Music) {
        from = voices_.size() - kMusicVoices;
        to = voices_.size();
    }
    Voice* quietest = nullptr;
    for (std::size_t i = from; i < to; ++i) {
        Voice& v = voices_[i];
        if (v.Free()) return &v;
        if (v.stopping && (!quietest || v.gain.value < quietest->gain.value)) quietest = &v;
    }
    // Every slot is busy fading out: the quietest of those ends now.
    if (quietest) {
        quietest->clip.reset();
        // A new generation makes ids of the ended voice stale, so they cannot stop or report on
        // the sound that takes this slot next.
        ++quietest->generation;
    }
    return quietest;
}

// A null clipName accepts any clip of the group. Voices already fading are passed over, so each
// call after a FadeOut finds the next oldest.
Mixer::Voice* Mixer::Oldest(AudioGroup group, const std::string* clipName) {
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (v.Free() || v.stopping || v.group != group) continue;
        if (clipName && v.clip->name != *clipName) continue;
        if (!oldest || v.order < oldest->order) oldest = &v;
    }
    return oldest;
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, double now, bool loop) {
    if (!clip || clip->Frames() == 0) return {};
    std::lock_guard lock(mutex_);
    const ClipRules& rules = clip->rules;
    // The music slots belong to PlayMusic alone, so a clip marked as music is played as an effect
    // here.
    const AudioGroup group = rules.group == AudioGroup::Music ? AudioGroup::Effects : rules.group;
    auto last =
        std::find_if(lastStarts_.begin(), lastStarts_.end(), [&](const LastStart& s) { return s.name == clip->name; });
    // Spacing runs from the last copy that really started, since a dropped one does not update the
    // time. With 0.03 s and a start at 10.00, a copy at 10.02 is dropped and one at 10.05 plays. A
    // clock that has gone backwards does not block the clip.
    if (last != lastStarts_.end() && now >= last->time && now - last->time < rules.spacing) return {};

    // Make room: the clip's own oldest copy first, then the group's oldest voice.
    const int cap = std::max(rules.cap, 1);
    // Each FadeOut lowers the count by one, so the loop ends with room for the new copy: with a
    // cap of 4 and 4 playing, the oldest fades, 3 remain and this one makes 4.
    for (Voice* old = Oldest(group, &clip->name); old && ActiveVoicesLocked(clip->name) >= cap;
         old = Oldest(group, &clip->name))
        FadeOut(*old, config_.rampSeconds);
    for (Voice* old = Oldest(group, nullptr); old && ActiveVoicesLocked(group) >= Limit(group);
         old = Oldest(group, nullptr))
        FadeOut(*old, config_.rampSeconds);

    Voice* v = FreeSlot(group);
    if (!v) return {};
    v->clip = std::move(clip);
    v->group = group;
    v->position = 0;
    v->order = nextOrder_++;
    v->loop = loop;
    v->stopping = false;
    v->gain = Ramp{};
    v->gain.To(std::clamp(volume, 0.0f, 1.0f), 0);
    // lastStarts_ has not changed since the search, so the iterator still holds. The name is read
    // through v because clip has been moved from.
    if (last != lastStarts_.end())
        last->time = now;
    else
        lastStarts_.push_back({v->clip->name, now});
    return {uint32_t(v - voices_.data()), v->generation};
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (id.slot >= voices_.size()) return;
    Voice& v = voices_[id.slot];
    // A voice already stopping is left alone, as another FadeOut would stretch its ramp.
    if (!v.Free() && v.generation == id.generation && !v.stopping) FadeOut(v, config_.rampSeconds);
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    if (id.slot >= voices_.size()) return false;
    const Voice& v = voices_[id.slot];
    // Stays true during a fade-out, until Render frees the slot.
    return !v.Free() && v.generation == id.generation;
}

void Mixer::PlayMusic(std::shared_ptr<const AudioClip> clip, float fadeSeconds) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = voices_.size() - kMusicVoices; i < voices_.size(); ++i)
        if (!voices_[i].Free() && !voices_[i].stopping) FadeOut(voices_[i], fadeSeconds);
    // A null clip ends here with the old music fading, which is how StopMusic works.
    if (!clip || clip->Frames() == 0) return;
    // Every music voice is now free or stopping, so FreeSlot always finds one and the result needs
    // no null check.
    Voice* v = FreeSlot(AudioGroup::Music);
    v->clip = std::move(clip);
    v->group = AudioGroup::Music;
    v->position = 0;
    v->order = nextOrder_++;
    v->loop = true;
    v->stopping = false;
    v->gain = Ramp{0, 0, 0};
    v->gain.To(1, std::max(FramesOf(fadeSeconds), FramesOf(config_.rampSeconds)));
}

void Mixer::PauseMusic(bool paused) {
    std::lock_guard lock(mutex_);
    musicPause_.To(paused ? 0 : 1, FramesOf(config_.rampSeconds));
}

void Mixer::PauseAll(bool paused) {
    std::lock_guard lock(mutex_);
    allPause_.To(paused ? 0 : 1, FramesOf(config_.rampSeconds));
}

void Mixer::SetVolume(AudioGroup group, float volume) {
    std::lock_guard lock(mutex_);
    groupGain_[Index(group)].To(std::clamp(volume, 0.0f, 1.0f), FramesOf(config_.rampSeconds));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_.To(std::clamp(volume, 0.0f, 1.0f), FramesOf(config_.rampSeconds));
}

// Used where the lock is already held: the mutex is not recursive, so Play would deadlock if it
// called ActiveVoices.
int Mixer::ActiveVoicesLocked(AudioGroup group) const {
    int n = 0;
    for (const Voice& v : voices_) n += !v.Free() && !v.stopping && v.group == group;
    return n;
}

int Mixer::ActiveVoicesLocked(const std::string& clipName) const {
    // Effects and the interface only: a music track may share a name with an effect.
    int n = 0;
    for (const Voice& v : voices_)
        n += !v.Free() && !v.stopping && v.group != AudioGroup::Music && v.clip->name == clipName;
    return n;
}

int Mixer::ActiveVoices(AudioGroup group) const {
    std::lock_guard lock(mutex_);
    return ActiveVoicesLocked(group);
}

int Mixer::ActiveVoices(const std::string& clipName) const {
    std::lock_guard lock(mutex_);
    return ActiveVoicesLocked(clipName);
}

void Mixer::Render(int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + 2 * frames, int16_t(0));
    // Held in the background: nothing moves, and the ramp down has already run.
    if (allPause_.value == 0 && allPause_.target == 0) return;
    // Comparing with exactly 0 works because Ramp::Next lands on its target. Held music voices are
    // skipped whole, so their positions and fades wait too.
    const bool musicHeld = musicPause_.value == 0 && musicPause_.target == 0;

    for (auto& bus : bus_) bus.assign(2 * frames, 0.0f);
    for (Voice& v : voices_) {
        if (v.Free() || (v.group == AudioGroup::Music && musicHeld)) continue;
        float* bus = bus_[Index(v.group)].data();
        const int16_t* s = v.clip->samples.data();
        const std::size_t length = v.clip->Frames();
        for (std::size_t f = 0; f < frames; ++f) {
            const float g = v.gain.Next() * (1.0f / 32768.0f);
            bus[2 * f] += float(s[2 * v.position]) * g;
            bus[2 * f + 1] += float(s[2 * v.position + 1]) * g;
            if (++v.position >= length) {
                if (!v.loop) {
                    v.stopping = true;
                    // A one-shot that has run out is made silent and stopping, so the check after
                    // the loop frees it just like a finished fade.
                    v.gain = Ramp{0, 0, 0};
                    break;
                }
                v.position = 0;  // the music's tail is already laid over its start
            }
            if (v.stopping && v.gain.value == 0) break;
        }
        if (v.stopping && v.gain.value == 0) {
            v.clip.reset();
            ++v.generation;
        }
    }

    for (std::size_t f = 0; f < frames; ++f) {
        // The ramps advance once per frame here, even for silent groups, so volume changes finish
        // on time whether or not anything plays.
        const float shared = master_.Next() * allPause_.Next();
        const float musicPause = musicPause_.Next();
        float mixed[2] = {0, 0};
        for (int g = 0; g < 3; ++g) {
            float gain = groupGain_[g].Next() * shared * kGroupHeadroom[g];
            if (g == Index(AudioGroup::Music)) gain *= musicPause;
            float l = bus_[g][2 * f] * gain, r = bus_[g][2 * f + 1] * gain;
            // Instant attack, smooth release: the group's output never passes its ceiling.
            Limiter& lim = limiter_[g];
            // The louder channel sets one gain for both, which keeps the stereo balance.
            const float peak = std::max(std::abs(l), std::abs(r));
            lim.gain += (1 - lim.gain) * lim.release;
            // A peak of 0.88 against the effects ceiling of 0.44 sets the gain to 0.5 in that same
            // frame, so the output is exactly 0.44.
            if (peak * lim.gain > lim.ceiling) lim.gain = lim.ceiling / peak;
            mixed[0] += l * lim.gain;
            mixed[1] += r * lim.gain;
        }
        for (int c = 0; c < 2; ++c)
            out[2 * f + c] = int16_t(std::clamp(std::lround(mixed[c] * 32767.0f), -32767l, 32767l));
    }
}

}  // namespace engine
