#pragma once
// A sound effect written as text (content/sounds/NAME.sound) and read into a recipe for the
// synthesiser. One setting a line; "#" starts a comment. The sound is the sum of its layers:
//
//   length 0.6                        seconds rendered (required)
//   peak 0.9                          the loudest sample after rendering (default 0.9)
//   play effects cap 4 spacing 0.05   how the game plays it: "effects" or "interface", at most
//                                     cap copies at once, a new copy no sooner than spacing s
//   layer thump                       starts a layer; the lines below set it
//     wave sine                       sine triangle square saw noise pink brown
//     pitch 150 to 40 in 0.12         Hz; "to .. in .." sweeps exponentially from the layer's start
//     step 0.07 1319                  the pitch jumps at 0.07 s into the layer
//     duty 0.3                        pulse width of a square wave
//     vibrato 6 0.5                   rate in Hz, depth in semitones
//     start 0.01                      the layer begins this late
//     attack 0.002  hold 0  decay 0.3 envelope: linear rise, flat hold, fall to -60 dB in decay s
//     level 0.7                       loudness of the layer
//     seed 7                          noise seed (each layer has its own by default)
//   Effects run in the order written, on that layer:
//     lowpass 3000 to 300 in 0.4 q 1.2   also highpass and bandpass; cutoff sweeps like pitch
//     drive 4                         soft clipping, gain before the curve
//     echo 0.08 0.35 0.3              delay s, feedback, wet mix
//
// A fault is reported as "FILE:LINE: what is wrong".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pink, Brown };

// A value that may glide exponentially from one figure to another over a time.
struct Sweep {
    double from = 0;
    double to = 0;
    double time = 0;
    double At(double t) const;
};

struct SoundEffect {
    enum Kind { Lowpass, Highpass, Bandpass, Drive, Echo } kind = Lowpass;
    Sweep cutoff;
    double q = 0.707;
    double amount = 1;  // drive gain
    double delay = 0, feedback = 0, mix = 0;
};

struct SoundLayer {
    std::string name;
    Wave wave = Wave::Sine;
    Sweep pitch{440, 440, 0};
    std::vector<std::pair<double, double>> steps;  // (time, Hz), in time order
    double duty = 0.5;
    double vibratoRate = 0, vibratoDepth = 0;
    double start = 0, attack = 0.002, hold = 0, decay = 0.2;
    double level = 1;
    uint32_t seed = 0;
    std::vector<SoundEffect> effects;
};

struct PlayRules {
    bool interface = false;
    int cap = 4;
    double spacing = 0.03;
};

struct SoundRecipe {
    double length = 0;
    double peak = 0.9;
    PlayRules play;
    std::vector<SoundLayer> layers;
};

// Reads a recipe; on a fault adds "fileName:line: message" to errors and returns nothing.
std::optional<SoundRecipe> ParseSoundRecipe(const std::string& text, const std::string& fileName,
                                            std::vector<std::string>& errors);

// The text of the playback rules sidecar the game reads beside a baked clip.
std::string PlayRulesText(const PlayRules& rules);

}  // namespace bake
