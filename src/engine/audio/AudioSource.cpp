/*
 * Connects a scene object's sound to the Audio service, which is looked up on each call, so
 * without an engine or service these methods do nothing. Play keeps the voice id that Stop and
 * IsPlaying use later.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

Audio* FindAudio() { return Engine::HasCurrent() ? Engine::Current().FindService<Audio>() : nullptr; }

}  // namespace

void AudioSource::Play() {
    Audio* audio = FindAudio();
    if (!audio || !audio->SoundOn()) return;
    // An id whose voice has ended, or the default one, matches no live voice in the mixer, so this
    // needs no check.
    if (loop) audio->StopSound(voice_);
    voice_ = audio->StartSound(clip, volume, loop);
}

void AudioSource::Stop() {
    if (Audio* audio = FindAudio()) audio->StopSound(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const {
    Audio* audio = FindAudio();
    return audio && voice_ && audio->GetMixer().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // One-shots ring out; a loop would go on for ever without its owner.
    if (loop) Stop();
}

void FieldCodec<ClipName>::Read(const FieldValue& value, ClipName& out, LoadContext& context) {
    if (!value.IsString()) {
        context.Error("expected a sound name, found " + value.Dump());
        return;
    }
    // Stored before the check, so an unknown name is reported but kept. An empty name is accepted
    // as no sound.
    out.name = value.AsString();
    const Audio* audio = FindAudio();
    if (audio && !out.Empty() && !audio->HasSound(out.name)) context.Error("unknown sound \"" + out.name + "\"");
}

void RegisterAudioComponents() { ComponentTypes::Register<AudioSource>("AudioSource"); }

}  // namespace engine
