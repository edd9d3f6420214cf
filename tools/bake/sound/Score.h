#pragma once
// A piece of music written as text (content/music/NAME.score). The whole score is one loop.
//
//   tempo 96                          beats a minute (a beat is a quarter note)
//   meter 4                           beats a bar
//   tail 3                            seconds that ring on past the end and are laid over the start
//   track bass program 34 volume 100  a track: General MIDI program 1-128, or "drums"; volume 0-127
//     C2 r G1*2 | A1+E2*4             one or more whole bars a line, "|" between bars
//     kick hat snare hat | x3         "x N" at the end repeats the line N times
//
// A note is a pitch (C4 is middle C; # and b for sharp and flat), a drum (kick snare rim hat
// ohat crash ride tom clap shaker) or a MIDI key number; "+" joins a chord; "r" is a rest. It
// lasts one beat, "*N" or "/N" beats times or divided by N (C4/2 is an eighth note). Every bar
// must add up to the meter. The loop lasts as long as the longest track; shorter tracks rest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct ScoreNote {
    double beat = 0;    // start, from the beginning of the loop
    double length = 1;  // beats
    int key = 60;
    int velocity = 100;
};

struct ScoreTrack {
    std::string name;
    bool drums = false;
    int program = 1;  // General MIDI, 1-128
    int volume = 100;
    std::vector<ScoreNote> notes;
    double beats = 0;  // how long it runs
};

struct Score {
    double tempo = 120;
    int meter = 4;
    double tail = 3;
    std::vector<ScoreTrack> tracks;
    double LoopBeats() const;
    double LoopSeconds() const { return LoopBeats() * 60 / tempo; }
};

// Reads a score; on a fault adds "fileName:line: message" to errors and returns nothing.
std::optional<Score> ParseScore(const std::string& text, const std::string& fileName, std::vector<std::string>& errors);

// A standard MIDI file of the loop played once. Its last event sits tail seconds after the loop's
// end, so a renderer plays the release of the last notes too.
std::string WriteMidi(const Score& score);

}  // namespace bake
