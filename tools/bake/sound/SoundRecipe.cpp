/*
 * Reads the text of a sound effect into a recipe, one setting a line. Length, peak and play rules
 * belong to the whole sound; a layer line opens a layer, and the other settings go to the newest
 * one. The readers share a cursor over the line's words and throw a Fault at the first thing
 * wrong, which ParseSoundRecipe turns into a message before going on to the next line. The file
 * also evaluates sweeps over time and writes the play rules back out as text.
 */
#include "bake/sound/SoundRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bake {

// Moves by equal ratios in equal times, which the ear hears as an even glide: 200 to 800 in 2
// seconds is at 400 after 1 second. Before the start and after the end it holds the end values.
double Sweep::At(double t) const {
    // A ratio needs two positive ends and a time above zero; without them the value jumps from one
    // end to the other at time.
    if (time <= 0 || from == to || from <= 0 || to <= 0) return t >= time ? to : from;
    const double x = std::clamp(t / time, 0.0, 1.0);
    return from * std::pow(to / from, x);
}

namespace {

// "#" starts a comment at the start of a word; inside one it is a sharp (F#4).
void StripComment(std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(uint8_t(line[i - 1])))) {
            line.resize(i);
            return;
        }
}

// One line's words, with the position of the word being read.
struct Words {
    std::vector<std::string> list;
    // Starts at 1 because word 0 is the setting's own name. Peek does no check, so More must be
    // asked first.
    std::size_t at = 1;
    bool More() const { return at < list.size(); }
    const std::string& Peek() const { return list[at]; }
};

// Holds only the text of the message; the file and line are added where it is caught.
struct Fault {
    std::string message;
};

// Takes the next word and moves the cursor past it. The bounds are inclusive, and a word with
// anything after the number is refused.
double Number(Words& w, const char* what, double min, double max) {
    if (!w.More()) throw Fault{fmt::format("{} needs a number", what)};
    const std::string& s = w.list[w.at++];
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw Fault{fmt::format("{}: \"{}\" is not a number", what, s)};
    if (v < min || v > max) throw Fault{fmt::format("{} {} is outside {} to {}", what, s, min, max)};
    return v;
}

// Accepts "440" or "440 to 110 in 0.5". A single value sets both ends, so At returns it at all
// times. Words that follow are left for the caller, which is how a filter finds its "q".
Sweep ReadSweep(Words& w, const char* what, double min, double max) {
    Sweep s;
    s.from = s.to = Number(w, what, min, max);
    if (w.More() && w.Peek() == "to") {
        ++w.at;
        s.to = Number(w, what, min, max);
        if (!w.More() || w.Peek() != "in") throw Fault{fmt::format("{} sweep needs \"in SECONDS\"", what)};
        ++w.at;
        s.time = Number(w, "sweep time", 0, 60);
    }
    return s;
}

// Called once a line has been read, so that surplus words are reported instead of being silently
// dropped.
void Done(const Words& w) {
    if (w.More()) throw Fault{fmt::format("unexpected \"{}\"", w.Peek())};
}

constexpr double kMaxHz = 20000;

// Giving a plain setting twice keeps the last value, while steps and effects add up in the order
// written. A Fault can leave the layer partly changed, but the recipe is then not returned.
void ReadLayerLine(Words& w, const std::string& key, SoundLayer& layer) {
    if (key == "wave") {
        static const std::pair<const char*, Wave> waves[] = {
            {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
            {"noise", Wave::Noise}, {"pink", Wave::Pink},         {"brown", Wave::Brown}};
        if (!w.More()) throw Fault{"wave needs a name"};
        const std::string& name = w.list[w.at++];
        bool found = false;
        for (auto& [n, v] : waves)
            if (name == n) layer.wave = v, found = true;
        if (!found) throw Fault{fmt::format("unknown wave \"{}\"", name)};
    } else if (key == "pitch") {
        layer.pitch = ReadSweep(w, "pitch", 1, kMaxHz);
    } else if (key == "step") {
        const double t = Number(w, "step time", 0, 60);
        const double hz = Number(w, "step pitch", 1, kMaxHz);
        // Two steps at the same time are allowed; only going back in time is refused.
        if (!layer.steps.empty() && layer.steps.back().first > t) throw Fault{"steps must come in time order"};
        layer.steps.emplace_back(t, hz);
    } else if (key == "duty") {
        layer.duty = Number(w, "duty", 0.01, 0.99);
    } else if (key == "vibrato") {
        layer.vibratoRate = Number(w, "vibrato rate", 0, 100);
        layer.vibratoDepth = Number(w, "vibrato depth", 0, 24);
    } else if (key == "start") {
        layer.start = Number(w, "start", 0, 60);
    } else if (key == "attack") {
        layer.attack = Number(w, "attack", 0, 60);
    } else if (key == "hold") {
        layer.hold = Number(w, "hold", 0, 60);
    } else if (key == "decay") {
        // Unlike attack and hold, decay may not be 0.
        layer.decay = Number(w, "decay", 0.001, 60);
    } else if (key == "level") {
        layer.level = Number(w, "level", 0, 10);
    } else if (key == "seed") {
        // The upper bound is the largest uint32_t, and a double holds it exactly, so the cast
        // cannot overflow.
        layer.seed = uint32_t(Number(w, "seed", 0, 4294967295.0));
    } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
        // The three filters are written alike, for example "lowpass 4000 to 400 in 0.3 q 2", where
        // the sweep and the q are both optional.
        SoundEffect e;
        e.kind = key == "lowpass"    ? SoundEffect::Lowpass
                 : key == "highpass" ? SoundEffect::Highpass
                                     : SoundEffect::Bandpass;
        e.cutoff = ReadSweep(w, "cutoff", 10, kMaxHz);
        if (w.More() && w.Peek() == "q") {
            ++w.at;
            e.q = Number(w, "q", 0.1, 30);
        }
        layer.effects.push_back(e);
    } else if (key == "drive") {
        SoundEffect e;
        e.kind = SoundEffect::Drive;
        e.amount = Number(w, "drive", 0.1, 100);
        layer.effects.push_back(e);
    } else if (key == "echo") {
        SoundEffect e;
        e.kind = SoundEffect::Echo;
        e.delay = Number(w, "echo delay", 0.001, 5);
        // Staying below 1 makes each repeat weaker than the one before.
        e.feedback = Number(w, "echo feedback", 0, 0.95);
        e.mix = Number(w, "echo mix", 0, 1);
        layer.effects.push_back(e);
    } else {
        throw Fault{fmt::format("unknown setting \"{}\"", key)};
    }
    Done(w);
}

// The group comes first, then options in any order, as in "play effects cap 3 spacing 0.05". The
// loop uses up every word, so no call to Done is needed.
void ReadPlay(Words& w, PlayRules& play) {
    if (!w.More()) throw Fault{"play needs \"effects\" or \"interface\""};
    const std::string group = w.list[w.at++];
    if (group == "interface") {
        play.interface = true;
    } else if (group != "effects") {
        throw Fault{fmt::format("unknown group \"{}\"", group)};
    }
    while (w.More()) {
        const std::string option = w.list[w.at++];
        if (option == "cap") {
            // The cast drops a fraction, so 3.7 becomes 3.
            play.cap = int(Number(w, "cap", 1, 32));
        } else if (option == "spacing") {
            play.spacing = Number(w, "spacing", 0, 10);
        } else {
            throw Fault{fmt::format("unknown play option \"{}\"", option)};
        }
    }
}

}  // namespace

std::optional<SoundRecipe> ParseSoundRecipe(const std::string& text, const std::string& fileName,
                                            std::vector<std::string>& errors) {
    SoundRecipe recipe;
    bool haveLength = false;
    const std::size_t errorsBefore = errors.size();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        StripComment(line);
        Words w;
        std::istringstream words(line);
        for (std::string word; words >> word;) w.list.push_back(word);
        if (w.list.empty()) continue;
        const std::string& key = w.list[0];
        try {
            // These settings are tested before the layer ones, so they may also stand below a
            // layer line and still apply to the whole sound.
            if (key == "length") {
                recipe.length = Number(w, "length", 0.001, 30);
                haveLength = true;
                Done(w);
            } else if (key == "peak") {
                recipe.peak = Number(w, "peak", 0.01, 1);
                Done(w);
            } else if (key == "play") {
                ReadPlay(w, recipe.play);
            } else if (key == "layer") {
                if (w.list.size() != 2) throw Fault{"layer needs one name"};
                recipe.layers.emplace_back();
                recipe.layers.back().name = w.list[1];
                // Gives each layer its own default, 7919 for the first and 15838 for the second; a
                // seed line further down replaces it.
                recipe.layers.back().seed = uint32_t(recipe.layers.size()) * 7919u;
            } else if (recipe.layers.empty()) {
                throw Fault{fmt::format("\"{}\" before the first layer", key)};
            } else {
                ReadLayerLine(w, key, recipe.layers.back());
            }
        } catch (const Fault& fault) {
            errors.push_back(fmt::format("{}:{}: {}", fileName, lineNo, fault.message));
        }
    }
    // These two faults belong to no single line, so they carry the number of the last line read.
    if (!haveLength) errors.push_back(fmt::format("{}:{}: no length given", fileName, lineNo));
    if (recipe.layers.empty()) errors.push_back(fmt::format("{}:{}: no layer given", fileName, lineNo));
    // Compares counts because errors may already hold messages from earlier files.
    if (errors.size() != errorsBefore) return std::nullopt;
    return recipe;
}

std::string PlayRulesText(const PlayRules& rules) {
    return fmt::format("group {}\ncap {}\nspacing {}\n", rules.interface ? "interface" : "effects", rules.cap,
                       rules.spacing);
}

}  // namespace bake
