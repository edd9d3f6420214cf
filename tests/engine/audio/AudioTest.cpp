/*
 * Checks the audio service from the outside, at two depths. The first fixture writes long sine
 * clips into a temporary baked folder, drives an engine from a virtual clock, and reads the
 * mixer's voice counts after each call. The second bakes the game's content once, runs an engine
 * in real time against SDL's disk driver, and measures the samples that driver wrote. Both choose
 * the driver through environment variables, which must be set before the Audio service is added to
 * the engine. Where a test needs a device, it asserts that one opened before it looks at voices or
 * samples.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <thread>

#include "AudioFixtures.h"
#include "bake/sound/BakeSound.h"
#include "bake/sound/Wav.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using namespace audiotest;

namespace {

// Returns a WAV file's bytes for a sine at half of full scale. At 44100 samples a second, the
// five-second clips below hold 220500 samples each.
std::string Tone(double seconds, double hz) {
    bake::Pcm pcm;
    for (int i = 0; i < int(seconds * 44100); ++i)
        pcm.samples.push_back(bake::ToSample(0.5 * std::sin(2 * std::numbers::pi * hz * i / 44100)));
    return bake::EncodeWav(pcm);
}

// A baked folder with long clips, so that nothing ends by itself while a test looks.
struct AudioFixture : ::testing::Test {
    // Declaration order matters here: the engine takes the clock when it is built, and members are
    // destroyed in reverse, so the engine and its services go before the clock and the folder they
    // were given.
    TempDir baked{"audio-baked"};
    VirtualClock clock;
    Engine engine{clock};

    void SetUp() override {
        baked.Write("sounds/long.wav", Tone(5, 440));
        baked.Write("sounds/ui/tap.wav", Tone(5, 880));
        // The rules file sits beside its clip and shares its stem. It puts tap in the interface
        // group, which a later test counts on; the other clips get no rules file.
        baked.Write("sounds/ui/tap.play", "group interface\ncap 2\nspacing 0\n");
        baked.Write("music/calm.wav", Tone(5, 220));
        baked.Write("music/fight.wav", Tone(5, 330));
        // Makes the audio components known by name, which adding an "AudioSource" by its string
        // and loading one from a template rely on.
        RegisterAudioComponents();
    }
    // Clears the driver choice so that it cannot leak into the next test in this process.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    // Sets the driver first and adds the service second, because opening the device reads the
    // variable. The returned reference belongs to the engine's service, so it is good for as long
    // as the fixture's engine.
    Audio& Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return engine.AddService<Audio>(baked.path);
    }
    // Moves the clock before running the frame, so the frame sees the new time. The default is one
    // frame at 60 Hz.
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine.Frame();
    }
};

}  // namespace

TEST_F(AudioFixture, WithoutADeviceTheGameRunsSilentAndNothingFails) {
    // The same calls run once with a driver name that SDL cannot open and once with its silent
    // driver, so neither path may fail or throw.
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        // Each pass needs an engine of its own, since the device is chosen when the service is
        // added. The clock is shared and simply runs on.
        Engine local{clock};
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio& audio = local.AddService<Audio>(baked.path);
        EXPECT_TRUE(audio.HasSound("long"));
        EXPECT_TRUE(audio.HasSound("tap"));  // found in a subfolder, named by its file alone
        EXPECT_FALSE(audio.HasSound("nothing"));
        audio.PlaySound("long");
        audio.PlaySound("long", 0.5f, 0.2f);
        audio.PlaySound("nothing");
        audio.PlayMusic("calm");
        audio.PlayMusic("no-such-track");
        audio.PauseMusic(true);
        audio.PauseMusic(false);
        audio.SetMusicOn(false);
        audio.SetMusicOn(true);
        audio.PauseAll(true);
        audio.PauseAll(false);
        SceneObject& o = SceneObject::Create("Hum");
        auto& source = o.AddComponent<AudioSource>();
        source.clip = "long";
        source.loop = true;
        source.Play();
        // Twenty frames of 0.05 s cover one second, which takes the sound delayed by 0.2 s past
        // its start.
        for (int i = 0; i < 20; ++i) {
            clock.Advance(0.05);
            local.Frame();
        }
        // The source is still looping when its object goes, and one more frame runs so that the
        // cleanup is exercised as well.
        o.Destroy();
        clock.Advance(0.05);
        local.Frame();
        // The dummy driver may give a device, and then a voice is allowed; without one, starting a
        // sound must return an empty id.
        if (!audio.HasDevice()) {
            EXPECT_FALSE(audio.StartSound("long", 1, false));
        }
    }
}

TEST_F(AudioFixture, SoundsOffPlaysOnlyForcedSoundsAndDelaysRunOnRealTime) {
    Audio& audio = Open("dummy");
    ASSERT_TRUE(audio.HasDevice()) << "SDL's silent audio driver is missing";
    Mixer& mixer = audio.GetMixer();
    audio.SetSoundOn(false);
    audio.PlaySound("long");
    EXPECT_EQ(mixer.ActiveVoices("long"), 0);
    // The fourth argument forces the sound through the switch. A count of 1 rather than 2 also
    // shows that the earlier call was dropped and not held back.
    audio.PlaySound("long", 1, 0, true);
    EXPECT_EQ(mixer.ActiveVoices("long"), 1);

    // A scream 2.5 s later, softer, while the game is paused: real time counts, not game time.
    audio.SetSoundOn(true);
    engine.SetTimeScale(0);
    Step();
    audio.PlaySound("tap", 0.2f, 2.5f);
    // Two steps of 1.2 s reach 2.4 s, just short of the 2.5 s delay, and the 0.2 s step after the
    // check reaches 2.6 s. With the time scale at 0, a delay counted in game time would never end.
    Step(1.2);
    Step(1.2);
    EXPECT_EQ(mixer.ActiveVoices("tap"), 0);
    Step(0.2);
    EXPECT_EQ(mixer.ActiveVoices("tap"), 1);
    // Only tap counts here: the forced long clip is still within its five seconds but belongs to
    // another group.
    EXPECT_EQ(mixer.ActiveVoices(AudioGroup::Interface), 1);
}

TEST_F(AudioFixture, MusicFollowsItsSwitch) {
    Audio& audio = Open("dummy");
    ASSERT_TRUE(audio.HasDevice()) << "SDL's silent audio driver is missing";
    Mixer& mixer = audio.GetMixer();
    audio.PlayMusic("calm");
    EXPECT_EQ(mixer.ActiveVoices(AudioGroup::Music), 1);

    // Off, then a new track: nothing plays, and a pause and resume do not start it either.
    audio.SetMusicOn(false);
    // Asking for a track while music is off still records it as the current one, which is how the
    // switch below knows to start fight and not calm.
    audio.PlayMusic("fight");
    audio.PauseMusic(true);
    audio.PauseMusic(false);
    EXPECT_EQ(mixer.ActiveVoices(AudioGroup::Music), 0);
    EXPECT_EQ(audio.MusicTrack(), "fight");
    EXPECT_FALSE(audio.MusicPlaying());
    audio.SetMusicOn(true);
    EXPECT_EQ(mixer.ActiveVoices(AudioGroup::Music), 1);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.StopMusic();
    // No frame runs between the stop and this count, so a stopped track has to leave the count at
    // once.
    EXPECT_EQ(mixer.ActiveVoices(AudioGroup::Music), 0);
}

TEST_F(AudioFixture, AnAudioSourceLoopsWhileItsObjectIsActive) {
    Audio& audio = Open("dummy");
    ASSERT_TRUE(audio.HasDevice()) << "SDL's silent audio driver is missing";
    SceneObject& o = SceneObject::Create("Engine");
    // The object is switched off before the component is added, so that the clip and flags are in
    // place when it is first enabled. That first enabling is what playOnEnable reacts to.
    o.SetActive(false);
    auto* source = static_cast<AudioSource*>(ComponentTypes::Add(o, "AudioSource"));
    ASSERT_TRUE(source);
    source->clip = "long";
    source->loop = true;
    source->playOnEnable = true;
    o.SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(audio.GetMixer().ActiveVoices("long"), 1);
    o.SetActive(false);
    EXPECT_EQ(audio.GetMixer().ActiveVoices("long"), 0);
    // Starts the loop again so that the object is destroyed while its voice is sounding; the voice
    // must be gone after one frame.
    o.SetActive(true);
    o.Destroy();
    Step();
    EXPECT_EQ(audio.GetMixer().ActiveVoices("long"), 0);
}

TEST_F(AudioFixture, ATemplateNamingAnUnknownSoundIsAnErrorNamingTheFileAndObject) {
    // Clip names are checked against the baked folder, so a template's mistakes show even on a
    // machine with no sound device.
    Open("no-such-driver");
    TempDir content("audio-templates");
    content.Write("templates/hum.json",
                  R"({"name": "Hum", "components": {"AudioSource": {"clip": "long", "loop": true}},
                      "children": [{"name": "Bad", "components": {"AudioSource": {"clip": "lnog"}}}]})");
    Resources resources(content.path, baked.path);
    Templates templates(resources);
    SceneObject* hum = templates.Instantiate("hum");
    // The bad child does not cost the caller the whole template: the root still comes back with
    // its own clip set, and the fault is left in the error list.
    ASSERT_TRUE(hum);
    EXPECT_EQ(hum->GetComponent<AudioSource>()->clip.name, "long");
    ASSERT_EQ(templates.Errors().size(), 1u);
    const std::string& error = templates.Errors()[0];
    EXPECT_NE(error.find("hum"), std::string::npos) << error;
    EXPECT_NE(error.find("Hum/Bad"), std::string::npos) << error;
    EXPECT_NE(error.find("unknown sound \"lnog\""), std::string::npos) << error;
}

namespace {

// Bakes the real content once and records the device's output through SDL's disk driver.
struct RecordingFixture : ::testing::Test {
    // Shared by the suite because baking is slow. It is a pointer so that the folder is made and
    // removed with the suite, while each test records into a folder of its own.
    static inline TempDir* baked = nullptr;
    TempDir out{"audio-record"};
    VirtualClock clock;

    static void SetUpTestSuite() {
        baked = new TempDir("audio-content");
        std::vector<std::string> errors;
        ASSERT_TRUE(bake::BakeSounds(ContentDir(), baked->path, errors));
        ASSERT_TRUE(bake::BakeMusic(ContentDir(), baked->path, errors));
    }
    static void TearDownTestSuite() {
        delete baked;
        baked = nullptr;
    }

    // Runs play for the given wall-clock seconds against an engine with a recording device, and
    // returns what the device was given: 16-bit stereo at 44.1 kHz.
    template <class Script>
    std::vector<int16_t> Record(double seconds, Script script) {
        const auto file = out.path / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            // The inner block ends the engine's life before the file is read, so the device is
            // closed and its output is complete.
            Engine engine{clock};
            Audio& audio = engine.AddService<Audio>(baked->path);
            unsetenv("SDL_AUDIODRIVER");  // read when the device opened; later tests choose their own
            unsetenv("SDL_DISKAUDIOFILE");
            // An empty result stands for a missing driver, and the callers assert against it.
            if (!audio.HasDevice()) return {};
            const auto start = std::chrono::steady_clock::now();
            // The loop runs on wall time because the device does too. The virtual clock moves 0.01
            // s per pass, and the sleep is at least that long, so it does not run ahead.
            for (double t = 0; t < seconds;) {
                script(audio, t);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                clock.Advance(0.01);
                engine.Frame();
            }
        }
        const std::string bytes = [&] {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        // Two bytes make a sample; an odd last byte would be dropped by the division.
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
};

}  // namespace

TEST_F(RecordingFixture, MusicAndABattleAreHeardAndDoNotClip) {
    // The device records from the moment it opens, and a loaded machine may take a while to
    // decode the music: so the battle starts a fixed time after the music did, and the windows
    // are measured from the first sound on the record.
    std::optional<double> musicStart;
    int shots = 0;
    const auto rec = Record(3.0, [&](Audio& audio, double t) {
        if (!musicStart) {
            audio.PlayMusic("home", 0);
            musicStart = t;
        }
        // Ten shots a pass up to 40 makes four passes of battle, each with one crash, one groan
        // and one click.
        if (t > *musicStart + 0.6 && shots < 40) {
            // A crowd: every zombie and gun at once, far more than the caps let through.
            for (int i = 0; i < 10; ++i) audio.PlaySound("W_default_shot");
            audio.PlaySound("carCrash");
            audio.PlaySound("zombieGroan");
            audio.PlaySound("Click");
            shots += 10;
        }
    });
    ASSERT_FALSE(rec.empty()) << "SDL's disk audio driver is missing";
    const std::size_t rate = 44100;
    std::size_t first = 0;
    while (first < rec.size() && std::abs(int(rec[first])) < 16) ++first;
    // The search counted interleaved samples, so halving gives the frame: sample 8821 is the right
    // channel of frame 4410.
    first /= 2;  // stereo frames
    ASSERT_GT(rec.size() / 2, first + rate);
    // The music is measured from 0.05 to 0.4 s after the first sound, before the battle at about
    // 0.6 s. The battle window runs from 0.65 to 1 s.
    const double music = Rms(rec, first + rate / 20, first + rate * 4 / 10, 2);
    const double battle = Rms(rec, first + rate * 65 / 100, first + rate, 2);
    EXPECT_GT(music, 0.01);
    EXPECT_GT(battle, 2 * music);
    int atFullScale = 0;
    for (int16_t s : rec) atFullScale += s >= 32767 || s <= -32767;
    EXPECT_EQ(atFullScale, 0);
}

TEST_F(RecordingFixture, WithSoundAndMusicSwitchedOffNothingIsHeard) {
    // The script runs on each pass, so the switches and the three requests are repeated for the
    // whole half second.
    const auto rec = Record(0.5, [](Audio& audio, double) {
        audio.SetSoundOn(false);
        audio.SetMusicOn(false);
        audio.PlayMusic("home");
        audio.PlaySound("W_default_shot");
        audio.PlaySound("Click");
    });
    ASSERT_FALSE(rec.empty()) << "SDL's disk audio driver is missing";
    // Half a second of stereo is 44100 samples. Asking for over a quarter of that, 0.125 s, leaves
    // room for a slow start yet proves that silence was really recorded.
    EXPECT_GT(rec.size(), 44100u / 4);
    EXPECT_EQ(Peak(rec), 0);
}
