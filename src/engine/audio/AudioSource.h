#pragma once
// A sound that belongs to a scene object: an engine's hum, a looping alarm, a sting when a view
// opens. It plays its clip through the Audio service when enabled (if asked) and stops a looping
// clip when the object goes away, so no sound outlives its owner.
#include <string>

#include "engine/audio/ClipName.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class AudioSource : public Component {
public:
    ClipName clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

    static void Describe(Fields<AudioSource>& fields) {
        fields.Add("clip", &AudioSource::clip);
        fields.Add("volume", &AudioSource::volume);
        fields.Add("loop", &AudioSource::loop);
        fields.Add("playOnEnable", &AudioSource::playOnEnable);
    }

    // Starts the clip (a looping one replaces its previous voice). Silent while sound is off.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    VoiceId voice_;
};

// Registers the audio module's component types for templates.
void RegisterAudioComponents();

}  // namespace engine
