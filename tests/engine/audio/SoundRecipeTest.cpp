/*
 * Checks the path from a recipe's text to a baked sound. Short recipes are parsed and rendered in
 * memory, then judged by measured pitch, peak and RMS rather than by exact samples. Others check
 * the wording and line of each error, and that equal text gives equal bytes. The last two tests go
 * through the folder bake: one compares the game's WAV files with their recipes, the other follows
 * which outputs are remade, kept or removed as sources change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "AudioFixtures.h"
#include "bake/sound/BakeSound.h"
#include "bake/sound/SoundRecipe.h"
#include "bake/sound/Synth.h"
#include "bake/sound/Wav.h"

using namespace bake;
using namespace audiotest;

namespace {

// A recipe that does not parse fails the test and gives an empty Pcm, so the measurements that
// follow have no samples to work on.
Pcm Render(const std::string& text) {
    std::vector<std::string> errors;
    auto recipe = ParseSoundRecipe(text, "t.sound", errors);
    EXPECT_TRUE(recipe) << (errors.empty() ? "" : errors[0]);
    return recipe ? RenderSound(*recipe) : Pcm{};
}

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, not an error,
// so a caller that depends on the content has to check.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(SoundRecipe, ATonePlaysAtItsPitchAndLoudness) {
    struct Case {
        const char* wave;
        double hz;
        double rmsOverPeak;
    };
    // The third value is the wave's RMS divided by its peak: about 0.707 for a sine, 1 for a
    // square, 0.577 for a triangle or saw. With a peak of 0.5, the sine should measure about
    // 0.354.
    for (Case c : {Case{"sine", 440, 1 / std::sqrt(2.0)}, Case{"square", 220, 1.0},
                   Case{"triangle", 1000, 1 / std::sqrt(3.0)}, Case{"saw", 330, 1 / std::sqrt(3.0)}}) {
        SCOPED_TRACE(c.wave);
        // With no attack and a hold of 2 s in a sound of 1 s, the envelope stays flat throughout,
        // so the measurements see the wave alone.
        const Pcm pcm =
            Render(fmt::format("length 1\npeak 0.5\nlayer a\n wave {}\n pitch {}\n attack 0\n hold 2\n", c.wave, c.hz));
        ASSERT_EQ(pcm.samples.size(), 44100u);
        // The allowance is 0.3 percent of the pitch, which is 1.32 Hz at 440.
        EXPECT_NEAR(Frequency(pcm.samples, 1000, 40000, 44100), c.hz, c.hz * 0.003);
        EXPECT_NEAR(Peak(pcm.samples), 0.5 * 32767, 2);
        EXPECT_NEAR(Rms(pcm.samples, 1000, 40000), 0.5 * c.rmsOverPeak, 0.01);
    }
}

TEST(SoundRecipe, PitchSweepsStepsAndEnvelopeShapeTheSound) {
    const Pcm sweep = Render("length 1\nlayer a\n pitch 800 to 200 in 1\n attack 0\n hold 2\n");
    // Each window is 2205 samples, or 0.05 s, at one end of the sweep. The pitch moves within it,
    // so the average falls a little below 800 at the start and a little above 200 at the end.
    EXPECT_NEAR(Frequency(sweep.samples, 0, 2205, 44100), 770, 40);
    EXPECT_NEAR(Frequency(sweep.samples, 41895, 44100, 44100), 205, 10);

    const Pcm step = Render("length 0.4\nlayer a\n pitch 500\n step 0.2 1000\n attack 0\n hold 1\n");
    // The step at 0.2 s falls on sample 8820. The windows stop at 8000 and resume at 9500, so
    // neither one mixes the two pitches.
    EXPECT_NEAR(Frequency(step.samples, 0, 8000, 44100), 500, 3);
    EXPECT_NEAR(Frequency(step.samples, 9500, 17000, 44100), 1000, 5);

    // A layer that starts late is silent before, loud in its hold, and gone after its decay.
    const Pcm env = Render("length 1\nlayer a\n start 0.2\n attack 0.01\n hold 0.2\n decay 0.3\n");
    // In samples, the layer starts at 8820, reaches full level at 9261, holds to 18081 and has
    // decayed by 31311. The three windows lie inside the silence before, the hold and the silence
    // after.
    EXPECT_EQ(Rms(env.samples, 0, 8800), 0);
    EXPECT_GT(Rms(env.samples, 10000, 18000), 0.5);
    EXPECT_EQ(Rms(env.samples, 32000, 44100), 0);
}

TEST(SoundRecipe, FiltersAndDriveChangeTheTone) {
    // Zero crossings of noise tell its brightness.
    const Pcm plain = Render("length 0.5\nlayer a\n wave noise\n attack 0\n hold 1\n");
    const Pcm low = Render("length 0.5\nlayer a\n wave noise\n attack 0\n hold 1\n lowpass 300\n");
    const Pcm high = Render("length 0.5\nlayer a\n wave noise\n attack 0\n hold 1\n highpass 8000\n");
    const Pcm band = Render("length 0.5\nlayer a\n wave noise\n attack 0\n hold 1\n bandpass 1000 q 8\n");
    const Pcm band4 = Render("length 0.5\nlayer a\n wave noise\n attack 0\n hold 1\n bandpass 4000 q 8\n");
    // Low-passed noise must cross zero less than an eighth as often as plain noise, a wide margin
    // that does not depend on the exact noise drawn.
    EXPECT_LT(Frequency(low.samples, 0, 22000, 44100), Frequency(plain.samples, 0, 22000, 44100) / 8);
    EXPECT_GT(Frequency(high.samples, 0, 22000, 44100), Frequency(plain.samples, 0, 22000, 44100));
    // A band-pass moves the noise's centre with its cutoff.
    const double ratio = Frequency(band4.samples, 0, 22000, 44100) / Frequency(band.samples, 0, 22000, 44100);
    // The cutoffs are 1000 and 4000, a ratio of 4. The bounds are loose because a band of noise
    // has no single pitch to count.
    EXPECT_GT(ratio, 2.5);
    EXPECT_LT(ratio, 4.5);

    // Drive squares a sine off: more of its time near the peak, so a higher RMS for one peak.
    const Pcm driven = Render("length 0.5\nlayer a\n attack 0\n hold 1\n drive 8\n");
    // A plain sine with a peak of 1 has an RMS of about 0.707, so 0.8 is out of reach unless its
    // tops are flattened.
    EXPECT_GT(Rms(driven.samples, 0, 22000), 0.8);
}

TEST(SoundRecipe, TheSameTextGivesTheSameBytes) {
    const std::string text = ReadAll(ContentDir() / "sounds" / "W_default_shot.sound");
    // Without this, a missing recipe would read as empty text and the comparisons below would say
    // nothing about the sound.
    ASSERT_FALSE(text.empty());
    // Each call parses and renders afresh, so the noise may not depend on state left behind by an
    // earlier render.
    EXPECT_EQ(EncodeWav(Render(text)), EncodeWav(Render(text)));
    // The noise comes from each layer's seed, so another seed is another sound.
    EXPECT_NE(EncodeWav(Render(text)), EncodeWav(Render(text + "\n seed 99\n")));
}

TEST(SoundRecipe, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {
             Case{"length 1\nlayer a\n wave sinus\n", "t.sound:3: unknown wave \"sinus\""},
             Case{"length 1\n\nlayer a\n pitch 99999\n", "t.sound:4: pitch 99999 is outside 1 to 20000"},
             Case{"length 1\nlayer a\n pitch 100 to 50\n", "t.sound:3: pitch sweep needs \"in SECONDS\""},
             Case{"length 1\nlayer a\n decay x\n", "t.sound:3: decay: \"x\" is not a number"},
             Case{"length 1\nwave sine\nlayer a\n", "t.sound:2: \"wave\" before the first layer"},
             Case{"length 1\nlayer a\n echo 0.1 0.3\n", "t.sound:3: echo mix needs a number"},
             Case{"length 1\nlayer a\n level 1 2\n", "t.sound:3: unexpected \"2\""},
             Case{"length 1\nplay battle\nlayer a\n", "t.sound:2: unknown group \"battle\""},
             Case{"layer a\n", "t.sound:1: no length given"},
             Case{"length 1\n# nothing\n", "t.sound:2: no layer given"},
         }) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseSoundRecipe(c.text, "t.sound", errors));
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error);
    }
}

TEST(SoundRecipe, EveryContentSoundRendersToItsPeak) {
    TempDir baked("sounds-content");
    std::vector<std::string> errors;
    ASSERT_TRUE(BakeSounds(ContentDir(), baked.path, errors)) << (errors.empty() ? "" : errors[0]);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "sounds")) {
        if (entry.path().extension() != ".sound") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        // The recipe is parsed again for its stated peak, which the baked WAV must meet to within
        // 2 steps of 32767.
        auto recipe = ParseSoundRecipe(ReadAll(entry.path()), name, errors);
        auto pcm = ReadWav(baked.path / "sounds" / (name + ".wav"));
        ASSERT_TRUE(recipe && pcm) << name;
        EXPECT_NEAR(Peak(pcm->samples), recipe->peak * 32767, 2) << name;
        EXPECT_EQ(pcm->samples.back(), 0) << name;  // the tail is faded, so it ends without a click
    }
    // Guards against a wrong or empty folder, where the loop would check nothing and still pass.
    EXPECT_GE(count, 5);
}

TEST(SoundBake, RemakesOnlyWhatChangedAndDropsWhatIsGone) {
    TempDir content("bake-content"), baked("bake-out");
    content.Write("sounds/a.sound", "length 0.1\nlayer x\n");
    content.Write("sounds/b.sound", "length 0.1\nplay interface cap 2\nlayer x\n wave square\n");
    std::vector<std::string> errors, remade;
    ASSERT_TRUE(BakeSounds(content.path, baked.path, errors, &remade));
    EXPECT_EQ(remade, (std::vector<std::string>{"a", "b"}));
    // The recipe gives a group and a cap but no spacing, so the bake writes out the default of
    // 0.03.
    EXPECT_EQ(ReadAll(baked.path / "sounds/b.play"), "group interface\ncap 2\nspacing 0.03\n");

    remade.clear();
    ASSERT_TRUE(BakeSounds(content.path, baked.path, errors, &remade));
    EXPECT_TRUE(remade.empty());

    // Both kinds of change go into one bake: b gets new text and a loses its source, so b alone
    // may be remade and a's outputs must go.
    content.Write("sounds/b.sound", "length 0.2\nlayer x\n");
    std::filesystem::remove(content.path / "sounds/a.sound");
    ASSERT_TRUE(BakeSounds(content.path, baked.path, errors, &remade));
    EXPECT_EQ(remade, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(std::filesystem::exists(baked.path / "sounds/a.wav"));
    EXPECT_FALSE(std::filesystem::exists(baked.path / "sounds/a.play"));
    // 0.2 s at 44100 samples a second is 8820, where the first version of b had 4410, so this is
    // the new sound.
    EXPECT_EQ(ReadWav(baked.path / "sounds/b.wav")->samples.size(), 8820u);

    // A broken recipe is reported with its path and line and leaves no stamp, so it is tried again.
    content.Write("sounds/b.sound", "length 0.2\nlayer x\n wave buzz\n");
    EXPECT_FALSE(BakeSounds(content.path, baked.path, errors));
    // The list was still empty after the earlier bakes, so this single entry comes from the broken
    // recipe.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "sounds/b.sound:3: unknown wave \"buzz\"");
    EXPECT_FALSE(std::filesystem::exists(baked.path / "sounds/b.stamp"));
}
