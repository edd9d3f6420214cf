/*
 * Checks the path from score text to looped music. Text is parsed into tracks of notes placed in
 * beats; those are written as MIDI or rendered to samples, and the part that rings past the loop's
 * end is folded onto its start. Small hand-made scores pin down the timing, the error messages and
 * the fold. The last test bakes the game's own scores twice, to check both their level and that
 * unchanged ones are left alone.
 */
#include <gtest/gtest.h>

#include "AudioFixtures.h"
#include "bake/sound/BakeSound.h"
#include "bake/sound/MusicRender.h"
#include "bake/sound/Score.h"

using namespace bake;
using namespace audiotest;

namespace {

// A score that does not parse fails the test with the first error but still returns an empty
// Score, so callers that index into tracks must check their count first.
Score Parse(const std::string& text) {
    std::vector<std::string> errors;
    auto score = ParseScore(text, "t.score", errors);
    EXPECT_TRUE(score) << (errors.empty() ? "" : errors[0]);
    return score ? *score : Score{};
}

}  // namespace

TEST(Score, NotesChordsDrumsAndRepeatsLandOnTheirBeats) {
    const Score s = Parse(
        "tempo 120\nmeter 4\n"
        "track keys program 1 volume 90\n"
        "  C4+E4*2 r/2 Bb3/2 F#5 | x2\n"
        "track beat drums\n"
        "  kick hat 40 hat\n");
    ASSERT_EQ(s.tracks.size(), 2u);
    const ScoreTrack& keys = s.tracks[0];
    EXPECT_EQ(keys.volume, 90);
    EXPECT_FALSE(keys.drums);
    struct Want {
        double beat, length;
        int key;
    };
    // The first bar adds up to four beats: a two-beat chord, a half-beat rest, a half-beat Bb3 at
    // 2.5 and a one-beat F#5 at 3. Repeating it shifts the same notes by 4. Keys are MIDI numbers,
    // with C4 as 60.
    const Want want[] = {{0, 2, 60}, {0, 2, 64}, {2.5, 0.5, 58}, {3, 1, 78},
                         {4, 2, 60}, {4, 2, 64}, {6.5, 0.5, 58}, {7, 1, 78}};
    ASSERT_EQ(keys.notes.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(keys.notes[i].beat, want[i].beat) << i;
        EXPECT_EQ(keys.notes[i].length, want[i].length) << i;
        EXPECT_EQ(keys.notes[i].key, want[i].key) << i;
    }
    EXPECT_TRUE(s.tracks[1].drums);
    // A drum track takes names or bare key numbers: kick becomes 36, and the third entry, 40, is
    // used as it stands.
    EXPECT_EQ(s.tracks[1].notes[0].key, 36);
    EXPECT_EQ(s.tracks[1].notes[2].key, 40);
    // The loop is as long as the longest track: 8 beats at 120 is 4 seconds.
    EXPECT_EQ(s.LoopSeconds(), 4);

    const std::string midi = WriteMidi(s);
    EXPECT_EQ(midi.substr(0, 4), "MThd");
    // In a MIDI header, bytes 10 and 11 hold the track count with the high byte first, so byte 11
    // is enough for small counts.
    EXPECT_EQ(midi[11], 3);  // the tempo track and the two tracks
}

TEST(Score, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {
             Case{"tempo 90\ntrack a\n  C4 D4 E4 | C4\n", "t.score:3: bar 1 of the line lasts 3 beats, not 4"},
             Case{"track a\n  C4 D4 H4 E4\n", "t.score:2: \"H4\" is not a note"},
             Case{"track a\n  C4 D4 E4 F\n", "t.score:2: the note \"F\" needs an octave"},
             Case{"track a program 200\n", "t.score:1: program 200 is outside 1 to 128"},
             Case{"  C4 D4 E4 F4\n", "t.score:1: \"C4\" before the first track"},
             Case{"track a\n  C4*0 D4 E4 F4\n", "t.score:2: length 0 is outside 0.015625 to 64"},
             Case{"tempo\ntrack a\n C4*4\n", "t.score:1: tempo needs one number"},
             Case{"track a\n", "t.score:1: the score has no notes"},
         }) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseScore(c.text, "t.score", errors));
        // One fault must give one message. The first text has two short bars, of 3 beats and of 1,
        // and just the first is reported; with no meter line, a bar is 4 beats.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error);
    }
}

TEST(Score, FoldingLaysTheTailOverTheStart) {
    Pcm rendered;
    rendered.channels = 2;
    // Four loop frames, then a tail of three frames that rings past the end.
    rendered.samples = {100, -100, 200, -200, 0, 0, 0, 0, 10, -10, 20, -20, 30, -30};
    // The length is in frames, so 4 means eight samples. The tail's frames add onto the first
    // three: 100 + 10 = 110, 200 + 20 = 220, 0 + 30 = 30, and the fourth stays 0.
    const Pcm loop = FoldLoop(rendered, 4);
    EXPECT_EQ(loop.samples, (std::vector<int16_t>{110, -110, 220, -220, 30, -30, 0, 0}));
}

TEST(Score, TheLastNoteRingsOnOverTheBeginningWhenLooped) {
    // One bar of rest, then a long pad chord held to the very end: only the fold can put sound
    // into the first bar.
    const Score s = Parse(
        "tempo 120\ntail 3\n"
        "track pad program 89\n"
        "  r*4 | C4+G4*4\n");
    TempDir work("score-render");
    std::vector<std::string> errors;
    const auto loop = RenderScore(s, work.path, "t.score", errors);
    ASSERT_TRUE(loop) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(loop->channels, 2);
    EXPECT_EQ(loop->Frames(), 4u * 44100u);                               // exactly the loop's two bars
    EXPECT_GT(Rms(loop->samples, 0, 2205, 2), 0.003);                     // the held chord's release at the start
    EXPECT_GT(Rms(loop->samples, 2 * 44100 + 4410, 4 * 44100, 2), 0.02);  // the chord itself
    // The seam: the last frames lead into the first ones without a jump.
    const int jump = std::abs(loop->samples[0] - loop->samples[loop->samples.size() - 2]);
    // Index 0 and index size - 2 are both left-channel samples, so the difference is the step one
    // ear hears at the wrap.
    EXPECT_LT(jump, 2000);
}

TEST(Score, TheGamesMusicBakesAndIsKeptWhenUnchanged) {
    TempDir baked("music-bake");
    std::vector<std::string> errors, remade;
    // The folder starts empty, so both scores have to be made, and they are listed in name order.
    ASSERT_TRUE(BakeMusic(ContentDir(), baked.path, errors, &remade)) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(remade, (std::vector<std::string>{"battle", "home"}));
    for (const char* name : {"battle", "home"}) {
        const auto pcm = ReadWav(baked.path / "music" / (std::string(name) + ".wav"));
        ASSERT_TRUE(pcm) << name;
        EXPECT_GT(Rms(pcm->samples, 0, pcm->Frames(), 2), 0.03) << name;
        EXPECT_LT(Peak(pcm->samples), 32767) << name;
    }
    // Cleared so that names left from the first bake cannot hide or fake the result of the second.
    remade.clear();
    ASSERT_TRUE(BakeMusic(ContentDir(), baked.path, errors, &remade));
    EXPECT_TRUE(remade.empty());
}
