#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "AudioFixtures.h"
#include "engine/audio/Mixer.h"

using namespace engine;
using namespace audiotest;

namespace {

constexpr int kRate = 44100;

// A clip holding one level throughout (the harshest case for clicks), or a sine.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds, int16_t level, AudioGroup group, int cap = 32,
                                double spacing = 0, double hz = 0) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->rules = {group, cap, spacing};
    const auto frames = std::size_t(seconds * kRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = int16_t(hz > 0 ? level * std::sin(2 * std::numbers::pi * hz * double(i) / kRate) : level);
        clip->samples.push_back(v);
        clip->samples.push_back(v);
    }
    return clip;
}

std::vector<int16_t> Render(Mixer& mixer, double seconds) {
    std::vector<int16_t> out(std::size_t(seconds * kRate) * 2);
    mixer.Render(out.data(), out.size() / 2);
    return out;
}

int LargestStep(const std::vector<int16_t>& s) {
    int step = 0;
    for (std::size_t i = 2; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 2]));
    return step;
}

}  // namespace

TEST(Mixer, AClipsOldestCopyGivesWayWithoutAClickWhenItsCapIsHit) {
    Mixer mixer;
    auto shot = Clip("shot", 2, 30000, AudioGroup::Effects, 3);
    std::vector<VoiceId> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(mixer.Play(shot, 1, i * 0.1));
    std::vector<int16_t> before = Render(mixer, 0.05);
    ids.push_back(mixer.Play(shot, 1, 0.3));
    EXPECT_EQ(mixer.ActiveVoices("shot"), 3);
    std::vector<int16_t> during = Render(mixer, 0.05);
    EXPECT_FALSE(mixer.IsPlaying(ids[0]));
    EXPECT_TRUE(mixer.IsPlaying(ids[1]) && mixer.IsPlaying(ids[3]));
    // The oldest copy ramps away over the fade, so no sample jumps by much more than one ramp step.
    before.insert(before.end(), during.begin(), during.end());
    EXPECT_LT(LargestStep(before), 200);
}

TEST(Mixer, AClipIsSpacedOutSoACrowdDoesNotStackCopies) {
    Mixer mixer;
    auto groan = Clip("groan", 2, 1000, AudioGroup::Effects, 4, 0.05);
    int started = 0;
    for (int i = 0; i < 50; ++i) started += bool(mixer.Play(groan, 1, 1.0));  // fifty zombies at once
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(mixer.Play(groan, 1, 1.04));
    EXPECT_TRUE(mixer.Play(groan, 1, 1.05));
    // Other clips keep their own spacing.
    EXPECT_TRUE(mixer.Play(Clip("other", 1, 1000, AudioGroup::Effects, 4, 0.05), 1, 1.05));
}

TEST(Mixer, BattleSoundsNeverTakeOrLowerTheInterfacesVoices) {
    Mixer::Config config;
    auto click = Clip("click", 0.5, 8000, AudioGroup::Interface, 4, 0, 500);
    std::vector<std::shared_ptr<AudioClip>> battle;
    for (int i = 0; i < 80; ++i)
        battle.push_back(Clip("b" + std::to_string(i), 1, 32767, AudioGroup::Effects, 4, 0, 90 + i));

    auto play = [&](Mixer& m, bool withClick, bool withBattle) {
        VoiceId id;
        if (withClick) id = m.Play(click, 1, 0);
        if (withBattle)
            for (auto& b : battle) m.Play(b, 1, 0);
        return id;
    };
    Mixer clickOnly(config), battleOnly(config), both(config);
    play(clickOnly, true, false);
    play(battleOnly, false, true);
    const VoiceId id = play(both, true, true);
    EXPECT_TRUE(both.IsPlaying(id));
    EXPECT_EQ(both.ActiveVoices(AudioGroup::Interface), 1);
    EXPECT_EQ(both.ActiveVoices(AudioGroup::Effects), config.effectVoices);

    // Each group has its own limiter, so the click in the mix is the click alone, to the rounding.
    const auto a = Render(clickOnly, 0.3), b = Render(battleOnly, 0.3), c = Render(both, 0.3);
    int worst = 0;
    for (std::size_t i = 0; i < c.size(); ++i) worst = std::max(worst, std::abs(c[i] - a[i] - b[i]));
    EXPECT_LE(worst, 2);
    EXPECT_GT(Rms(a, 0, a.size() / 2, 2), 0.01);
}

TEST(Mixer, ACrowdedMixAtFullVolumeDoesNotClip) {
    Mixer mixer;
    for (int i = 0; i < 60; ++i) mixer.Play(Clip("e" + std::to_string(i), 1, 32767, AudioGroup::Effects), 1, 0);
    for (int i = 0; i < 10; ++i) mixer.Play(Clip("u" + std::to_string(i), 1, 32767, AudioGroup::Interface), 1, 0);
    mixer.PlayMusic(Clip("m", 1, 32767, AudioGroup::Music), 0);
    const auto out = Render(mixer, 0.5);
    EXPECT_LT(Peak(out), 32767);
    EXPECT_GT(Peak(out), 30000);  // held at the ceiling, not squashed far below it
}

TEST(Mixer, MusicLoopsWithoutASeamAndCrossfades) {
    Mixer mixer;
    // 0.25 s of a 400 Hz sine is a whole number of periods, so a seamless wrap repeats exactly.
    auto a = Clip("a", 0.25, 20000, AudioGroup::Music, 1, 0, 400);
    mixer.PlayMusic(a, 0);
    const auto out = Render(mixer, 0.75);
    const std::size_t loop = 11025 * 2, settled = 2000;  // past the short fade-in
    for (std::size_t i = settled; i < loop; ++i) ASSERT_EQ(out[i + loop], out[i]) << i;
    EXPECT_LT(LargestStep(out), 2000);

    auto b = Clip("b", 0.5, 20000, AudioGroup::Music, 1, 0, 300);
    mixer.PlayMusic(b, 0.2);
    const auto fade = Render(mixer, 0.1);
    EXPECT_EQ(mixer.ActiveVoices(AudioGroup::Music), 1);  // the old track is fading out
    Render(mixer, 0.15);
    const auto after = Render(mixer, 0.2);
    EXPECT_NEAR(Frequency(after, 0, after.size(), kRate * 2), 300, 3);
    EXPECT_LT(LargestStep(fade), 2000);
}

TEST(Mixer, PausedMusicHoldsItsPlaceAndVolumesRamp) {
    Mixer mixer;
    mixer.PlayMusic(Clip("m", 1, 20000, AudioGroup::Music), 0);
    Render(mixer, 0.1);
    mixer.PauseMusic(true);
    Render(mixer, 0.02);
    EXPECT_EQ(Peak(Render(mixer, 0.1)), 0);
    mixer.PauseMusic(false);
    // 0.1 s played, so 0.9 s remain before the loop: it resumes, it does not restart.
    const auto resumed = Render(mixer, 0.5);
    EXPECT_GT(Rms(resumed, 1000, 22050, 2), 0.2);

    mixer.Play(Clip("e", 1, 20000, AudioGroup::Effects), 1, 0);
    mixer.SetVolume(AudioGroup::Music, 0);
    mixer.SetMasterVolume(0.5);
    const auto ramped = Render(mixer, 0.05);
    EXPECT_LT(LargestStep(ramped), 600);
    const auto half = Render(mixer, 0.05);
    EXPECT_NEAR(half[0], 0.5 * 20000 * 0.5, 50);  // master halves the effect; the music is gone
    mixer.PauseAll(true);
    Render(mixer, 0.02);
    EXPECT_EQ(Peak(Render(mixer, 0.05)), 0);
}
