/*
 * Checks sound effects, music, vibration and template lookup, the engine-based cases on a virtual
 * clock. The sound fixture writes its own WAV files, starts the audio service on SDL's dummy
 * driver and then has the manager load its clips, in that order, so it needs neither shipped
 * sounds nor a real device. Time passes there only when Step advances the clock and runs a frame,
 * so a delay can be checked by counting steps.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/GameUtilSound.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/Haptic.h"
#include "foundation/ResourceManager.h"
#include "foundation/SoundMusicManager.h"
#include "platform/Haptics.h"

using namespace engine;

namespace {

// Five seconds of quiet 16-bit mono, long enough that nothing ends while a test looks.
void WriteWav(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    // Two bytes a sample: 44100 * 5 = 220500 samples make 441000 bytes.
    const uint32_t rate = 44100, samples = rate * 5, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // These write an integer's memory as it stands, which gives the little-endian order WAV
    // requires on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the 8 bytes of its own tag and length, so the 44-byte header counts
    // as 36.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // A 16-byte format block: PCM, one channel, the sample rate, 88200 bytes a second, 2 bytes a
    // frame and 16 bits a sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    // A sawtooth from 0 to 1980 that repeats every 100 samples, which is 441 times a second.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 100) * 20));
}

struct SoundFixture : ::testing::Test {
    // A folder of its own per test and process: ctest runs the cases side by side.
    std::filesystem::path baked =
        std::filesystem::path(testing::TempDir()) / ("sound-manager-baked-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Declared before the engine, which takes it by name in its initializer: members are built in
    // this order and destroyed in reverse.
    VirtualClock clock;
    Engine engine{clock};
    Audio* audio = nullptr;
    SoundMusicManager* sound = nullptr;

    void SetUp() override {
        WriteWav(baked / "sounds/battle/scream1.wav");
        WriteWav(baked / "sounds/Click.wav");
        WriteWav(baked / "music/home.wav");
        WriteWav(baked / "music/battle.wav");
        // Must be set before the audio service is added, since SDL reads it when it chooses a
        // driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = &engine.AddService<Audio>(baked);
        SceneObject& manager = SceneObject::Create("Managers");
        manager.AddComponent<CoroutineUtil>();
        sound = &manager.AddComponent<SoundMusicManager>();
        sound->LoadSound();
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(baked, ec);
    }
    void Step(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Frame();
    }
    int Playing(const char* clip) { return audio->GetMixer().ActiveVoices(clip); }
};

TEST_F(SoundFixture, EffectsFollowTheSwitchUnlessForcedAndWaitInRealTime) {
    ASSERT_TRUE(audio->HasDevice()) << "SDL's silent audio driver is missing";
    // The file lies in sounds/battle, yet the clip is known by its bare name, without folder or
    // extension.
    EXPECT_TRUE(sound->isHaveSound("scream1"));
    EXPECT_FALSE(sound->isHaveSound("nothing"));
    sound->SetOnOffSound(false);
    GameUtilSound::PlaySound("Click");
    Step();
    EXPECT_EQ(Playing("Click"), 0);
    // The last argument forces the effect past the switch that silenced the same clip just above.
    GameUtilSound::PlaySound("Click", 0, 1, true);
    Step();
    EXPECT_EQ(Playing("Click"), 1);

    // A bystander's scream: later and softer, and the pause does not hold it back.
    sound->SetOnOffSound(true);
    engine.SetTimeScale(0);
    sound->PlaySound("scream1", 2.5f, 0.2f);
    // 23 steps make 2.3 seconds, short of the 2.5 second delay; four more reach 2.7, past it. With
    // the time scale at 0, a delay counted in game time would never end.
    for (int i = 0; i < 23; ++i) Step();
    EXPECT_EQ(Playing("scream1"), 0);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(Playing("scream1"), 1);
    sound->PlaySound("nothing");  // unknown: nothing, quietly
}

TEST_F(SoundFixture, MusicChosenWhileOffPlaysFromItsStartWhenTurnedOn) {
    sound->SetOnOffMusic(false);
    // True chooses the battle track and false the home one. While music is off only the choice is
    // kept, and turning it on plays that choice.
    sound->SwitchMusicTrack(true);
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_EQ(sound->CurrentTrack(), "battle");
    // Pausing while off is ignored, so resuming cannot start the music either.
    sound->SetPauseMusic(true);
    sound->SetPauseMusic(false);
    EXPECT_FALSE(audio->MusicPlaying());
    sound->SetOnOffMusic(true);
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->MusicTrack(), "battle");
    sound->SwitchMusicTrack(false);
    EXPECT_EQ(audio->MusicTrack(), "home");
}

TEST(HapticTest, PulsesOnlyWhileVibrationIsOn) {
    std::vector<platform::HapticPulse> pulses;
    platform::Haptics::SetSink([&](platform::HapticPulse p) { pulses.push_back(p); });
    bool vibrate = false;
    Haptic::SetVibrateSetting([&] { return vibrate; });
    Haptic::PlayHaptic(HapticTypes::Failure);
    EXPECT_TRUE(pulses.empty());
    // The setting is asked again at each pulse, so changing the local is enough.
    vibrate = true;
    Haptic::PlayHaptic(HapticTypes::HeavyImpact);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].milliseconds, platform::Haptics::PulseFor(platform::HapticKind::HeavyImpact).milliseconds);
    // Both callbacks refer to locals of this test and are held statically, so they are emptied
    // before those locals go.
    Haptic::SetVibrateSetting({});
    platform::Haptics::SetSink({});
}

TEST(ResourceManagerTest, FindsTemplatesByAssetNameAndNothingElse) {
    VirtualClock clock;
    Engine engine{clock};
    auto& resources = engine.AddService<Resources>(TILVARO_TEST_DATA "/pool", TILVARO_TEST_DATA "/pool");
    engine.AddService<Templates>(resources);
    auto& catalogue = SceneObject::Create("Catalogue").AddComponent<ResourceManager>();
    // Before Init the catalogue finds nothing, not even a name that exists.
    EXPECT_FALSE(catalogue.GetPrefab("Bullet"));
    catalogue.Init();
    EXPECT_EQ(catalogue.GetPrefab("Bullet"), "Bullet");
    EXPECT_FALSE(catalogue.GetPrefab("Missing"));
    // An unknown name gives a null object, so callers have to check the result.
    EXPECT_EQ(catalogue.InstantiatePrefab("Missing"), nullptr);
    EXPECT_EQ(catalogue.GetSprite("Missing"), nullptr);  // no renderer here either
}

}  // namespace
