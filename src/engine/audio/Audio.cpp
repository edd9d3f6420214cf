/*
 * Finds and decodes clips, decides when each may start and hands it to the Mixer, whose output
 * SDL_mixer pulls through Fill on the audio thread. LoadSounds builds the catalogue of effects;
 * PlaySound starts one at once through StartSound or queues it for Animate, which also moves the
 * clock the delays are measured by. Music has its own cache and remembers its track while switched
 * off. Only mixer_ is shared with the audio thread, and it does its own locking.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsClipFile(const fs::path& p) { return p.extension() == ".wav" || p.extension() == ".ogg"; }

// Reads keys and values parted by white space. If the file does not open, the ClipRules defaults
// stand. Any group but "interface" means Effects, and an unknown key is dropped with the rest of
// its line.
ClipRules ReadRules(const fs::path& file) {
    ClipRules rules;
    std::ifstream in(file);
    std::string key;
    while (in >> key) {
        if (key == "group") {
            std::string group;
            in >> group;
            rules.group = group == "interface" ? AudioGroup::Interface : AudioGroup::Effects;
        } else if (key == "cap") {
            in >> rules.cap;
        } else if (key == "spacing") {
            in >> rules.spacing;
        } else {
            std::string rest;
            std::getline(in, rest);
        }
    }
    return rules;
}

}  // namespace

Audio::Audio(fs::path bakedDir, Mixer::Config config) : bakedDir_(std::move(bakedDir)), mixer_(config) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio: {}; the game runs silent", SDL_GetError());
    } else if (Mix_OpenAudioDevice(config.sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Info("no audio device: {}; the game runs silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        device_ = true;
        // The device format is fixed above (SDL converts if the hardware differs), so the
        // mixer's buffers go out as they are. SDL_mixer's own channels stay unused.
        Mix_AllocateChannels(0);
        Mix_HookMusic(&Audio::Fill, this);
    }
    // Runs with or without a device, so names can be looked up either way. It comes after the
    // device setup because Decode converts clips to the open device's format.
    LoadSounds();
}

Audio::~Audio() {
    if (!device_) return;
    // The hook goes first, so the audio thread no longer calls Fill when the device closes and
    // mixer_ is destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Fill(void* self, uint8_t* stream, int bytes) {
    // A frame is two channels of two bytes: 4096 bytes are 1024 frames.
    static_cast<Audio*>(self)->mixer_.Render(reinterpret_cast<int16_t*>(stream), std::size_t(bytes) / 4);
}

std::shared_ptr<const AudioClip> Audio::Decode(const fs::path& file, const std::string& name,
                                               const ClipRules& rules) const {
    if (!device_) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Warning("cannot read the clip {}: {}", file.string(), Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->rules = rules;
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    // alen counts bytes and a sample takes two. The samples are copied because the chunk is freed
    // next.
    clip->samples.assign(samples, samples + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return clip;
}

void Audio::LoadSounds() {
    // Voices still playing hold their own shared_ptr to the clip, so emptying the catalogue does
    // not cut them off.
    sounds_.clear();
    const fs::path dir = bakedDir_ / "sounds";
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && IsClipFile(it->path())) files.push_back(it->path());
    // Sorting makes the winner among equal names the same on every run: in one folder, horn.ogg
    // comes before horn.wav.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        if (sounds_.count(name)) continue;  // a .wav and an .ogg of one name: the first wins
        Entry entry;
        entry.file = file;
        entry.rules = ReadRules(fs::path(file).replace_extension(".play"));
        // The entry is kept even when the clip is null: HasSound still knows the name, and
        // StartSound plays nothing.
        entry.clip = Decode(file, name, entry.rules);
        sounds_.emplace(name, std::move(entry));
    }
}

bool Audio::HasSound(const std::string& name) const { return sounds_.count(name) != 0; }

double Audio::Now() const { return realTime_; }

void Audio::PlaySound(const std::string& name, float volume, float delay, bool force) {
    if (!soundOn_ && !force) return;
    if (!HasSound(name)) return;
    if (delay > 0) {
        pending_.push_back({Now() + delay, name, volume});
        return;
    }
    StartSound(name, volume, false);
}

VoiceId Audio::StartSound(const std::string& name, float volume, bool loop) {
    auto it = sounds_.find(name);
    if (it == sounds_.end() || !it->second.clip) return {};
    return mixer_.Play(it->second.clip, volume, Now(), loop);
}

void Audio::Animate(const Time& time) {
    // Set before anything starts, since StartSound passes this time to the mixer's spacing check.
    // Two copies of a clip due in the same call therefore count as simultaneous, and the second is
    // dropped if the clip's spacing is above zero.
    realTime_ = time.realTime;
    if (pending_.empty()) return;
    // A sound that comes due plays even if sound was switched off meanwhile: it was asked for then.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.due > realTime_) return false;
        due.push_back(p);
        return true;
    });
    for (const Pending& p : due) StartSound(p.name, p.volume, false);
}

std::shared_ptr<const AudioClip> Audio::MusicClip(const std::string& name) {
    if (auto it = music_.find(name); it != music_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    for (const char* ext : {".wav", ".ogg"}) {
        const fs::path file = bakedDir_ / "music" / (name + ext);
        if (fs::exists(file)) {
            ClipRules rules;
            rules.group = AudioGroup::Music;
            clip = Decode(file, name, rules);
            break;
        }
    }
    if (!clip && device_) Log::Warning("no music track \"{}\"", name);
    // A null result is cached too, so a missing track is searched for and warned about once.
    music_[name] = clip;
    return clip;
}

void Audio::PlayMusic(const std::string& name, float fadeSeconds) {
    // Stored before the switch is checked, so SetMusicOn(true) can start a track asked for while
    // music was off.
    track_ = name;
    if (!musicOn_) return;
    musicPaused_ = false;
    mixer_.PauseMusic(false);
    mixer_.PlayMusic(MusicClip(name), fadeSeconds);
    musicPlaying_ = true;
}

void Audio::StopMusic(float fadeSeconds) {
    mixer_.StopMusic(fadeSeconds);
    musicPlaying_ = false;
}

void Audio::PauseMusic(bool paused) {
    if (!musicOn_) return;
    musicPaused_ = paused;
    mixer_.PauseMusic(paused);
}

void Audio::SetMusicOn(bool on) {
    musicOn_ = on;
    if (on) {
        if (!track_.empty()) PlayMusic(track_, 0);
    } else {
        StopMusic();
    }
}

}  // namespace engine
