/*
 * Reads score text into tracks of notes timed in beats, and writes such a score out as MIDI bytes.
 * A track line opens a track, and each line of bars below it is appended to the newest track,
 * starting where that track's beats stand. The helpers throw a Fault, which ParseScore catches
 * line by line, so one run reports faults on several lines. Times stay in beats until WriteMidi
 * rounds them to ticks, which keeps rounding errors from adding up along a track.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace bake {

// Without tracks, or with only empty ones, this is 0, which ParseScore turns into an error.
double Score::LoopBeats() const {
    double beats = 0;
    for (const auto& t : tracks) beats = std::max(beats, t.beats);
    return beats;
}

namespace {

// "#" starts a comment at the start of a word; inside one it is a sharp (F#4).
void StripComment(std::string& line) {
    // In "C#4 # lead" the first # follows a letter and stays; the second follows a space and cuts
    // the line there.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(uint8_t(line[i - 1])))) {
            line.resize(i);
            return;
        }
}

// Carries no position: ParseScore adds the file and line when it catches one.
struct Fault {
    std::string message;
};

// The whole word must be a number, so "4x" is refused, and the bounds themselves are allowed.
// from_chars also accepts "inf" and "nan", hence the isfinite test.
double ParseNumber(const std::string& s, const char* what, double min, double max) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        throw Fault{fmt::format("{}: \"{}\" is not a number", what, s)};
    if (v < min || v > max) throw Fault{fmt::format("{} {} is outside {} to {}", what, s, min, max)};
    return v;
}

// Tries drum names, then plain key numbers, then notes. F#4 is 5 for F, plus 1 for the sharp, plus
// 12 * (4 + 1), which makes 66; Bb3 is 11 - 1 + 48 = 58.
int ParseKey(const std::string& s) {
    static const std::map<std::string, int> drums = {
        {"kick", 36}, {"rim", 37},   {"snare", 38}, {"clap", 39}, {"hat", 42},    {"tom", 45},
        {"ohat", 46}, {"crash", 49}, {"ride", 51},  {"tamb", 54}, {"shaker", 70},
    };
    if (auto it = drums.find(s); it != drums.end()) return it->second;
    if (!s.empty() && std::isdigit(uint8_t(s[0]))) return int(ParseNumber(s, "key", 0, 127));
    // Semitones above C, although the table starts at A, because octave numbers change at C.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') throw Fault{fmt::format("\"{}\" is not a note", s)};
    int key = steps[s[0] - 'A'];
    std::size_t at = 1;
    while (at < s.size() && (s[at] == '#' || s[at] == 'b')) key += s[at++] == '#' ? 1 : -1;
    const std::string octave = s.substr(at);
    if (octave.empty()) throw Fault{fmt::format("the note \"{}\" needs an octave", s)};
    key += 12 * (int(ParseNumber(octave, "octave", -1, 9)) + 1);
    // Needed even with the octave in range: G9 is 127, the highest key, but A9 would be 129 and
    // Cb-1 would be -1.
    if (key < 0 || key > 127) throw Fault{fmt::format("the note \"{}\" is out of range", s)};
    return key;
}

// One note token: pitches joined by "+", then an optional "*N" or "/N".
void ReadNote(const std::string& token, ScoreTrack& track, double& beat) {
    std::string pitches = token;
    double length = 1;
    // The length belongs to the whole token, so in A1+E2*4 both notes last 4 beats. The lower
    // bound of 1/64 also rules out dividing by zero. "C4*3/2" is refused, as "3/2" is not a
    // number.
    if (auto op = token.find_first_of("*/"); op != std::string::npos) {
        pitches = token.substr(0, op);
        const double n = ParseNumber(token.substr(op + 1), "length", 1.0 / 64, 64);
        length = token[op] == '*' ? n : 1 / n;
    }
    if (pitches != "r") {
        std::size_t from = 0;
        while (true) {
            const std::size_t plus = pitches.find('+', from);
            ScoreNote note;
            note.beat = beat;
            note.length = length;
            // At the last pitch plus is npos, and substr takes all that is left. A stray "+"
            // leaves an empty piece, which ParseKey refuses.
            note.key = ParseKey(pitches.substr(from, plus - from));
            track.notes.push_back(note);
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
    }
    // Moves on once per token, not per pitch, so chord notes share a start and a rest just takes
    // up time.
    beat += length;
}

// Options may come in any order. A "program" or "volume" without a value falls through to the
// unexpected word message.
void ReadTrackHeader(const std::vector<std::string>& w, ScoreTrack& track) {
    if (w.size() < 2) throw Fault{"track needs a name"};
    track.name = w[1];
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "drums") {
            track.drums = true;
        } else if ((w[i] == "program" || w[i] == "volume") && i + 1 < w.size()) {
            if (w[i] == "program")
                track.program = int(ParseNumber(w[i + 1], "program", 1, 128));
            else
                track.volume = int(ParseNumber(w[i + 1], "volume", 0, 127));
            ++i;
        } else {
            throw Fault{fmt::format("unexpected \"{}\"", w[i])};
        }
    }
}

// Takes the words by copy because the repeat mark is cut off the end, written either as "x 3" or
// as "x3".
void ReadBars(std::vector<std::string> w, ScoreTrack& track, int meter) {
    int repeat = 1;
    if (w.size() >= 2 && w[w.size() - 2] == "x") {
        repeat = int(ParseNumber(w.back(), "repeat", 1, 256));
        w.resize(w.size() - 2);
    } else if (!w.empty() && w.back().size() > 1 && w.back()[0] == 'x' && std::isdigit(uint8_t(w.back()[1]))) {
        repeat = int(ParseNumber(w.back().substr(1), "repeat", 1, 256));
        w.pop_back();
    }
    // Marks where this line's notes begin, so that the repeat below copies them and not the
    // earlier lines.
    const std::size_t firstNote = track.notes.size();
    const double lineStart = track.beats;
    double beat = lineStart, barStart = lineStart;
    int bar = 1;
    auto closeBar = [&] {
        // Lengths such as a third of a beat have no exact double, so a bar may miss the meter by a
        // tiny amount.
        if (std::abs(beat - barStart - meter) > 1e-6)
            throw Fault{fmt::format("bar {} of the line lasts {} beats, not {}", bar, beat - barStart, meter)};
        barStart = beat;
        ++bar;
    };
    for (const std::string& token : w) {
        if (token == "|")
            closeBar();
        else
            ReadNote(token, track, beat);
    }
    // Checks a last bar that has no "|" after it. When the line does end in "|", beat equals
    // barStart and there is nothing left to close.
    if (beat != barStart) closeBar();
    const double lineBeats = beat - lineStart;
    const std::size_t lastNote = track.notes.size();
    // The first pass is already in place, so r starts at 1: a 4-beat line with x3 gets copies at
    // +4 and +8, and the track grows by 12 beats. lastNote is fixed beforehand because the list
    // grows during the loop.
    for (int r = 1; r < repeat; ++r)
        for (std::size_t i = firstNote; i < lastNote; ++i) {
            ScoreNote copy = track.notes[i];
            copy.beat += r * lineBeats;
            track.notes.push_back(copy);
        }
    // Set only once the whole line has passed. A Fault may leave some notes behind, but ParseScore
    // then returns no score.
    track.beats = lineStart + lineBeats * repeat;
}

}  // namespace

std::optional<Score> ParseScore(const std::string& text, const std::string& fileName,
                                std::vector<std::string>& errors) {
    Score score;
    // The list may already hold messages from other files, so success is judged by whether it
    // grew.
    const std::size_t errorsBefore = errors.size();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        StripComment(line);
        std::vector<std::string> w;
        std::istringstream words(line);
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        try {
            if (w[0] == "tempo" || w[0] == "meter" || w[0] == "tail") {
                if (w.size() != 2) throw Fault{fmt::format("{} needs one number", w[0])};
                if (w[0] == "tempo") score.tempo = ParseNumber(w[1], "tempo", 20, 400);
                if (w[0] == "meter") score.meter = int(ParseNumber(w[1], "meter", 1, 16));
                if (w[0] == "tail") score.tail = ParseNumber(w[1], "tail", 0, 20);
            } else if (w[0] == "track") {
                ScoreTrack track;
                ReadTrackHeader(w, track);
                score.tracks.push_back(track);
            } else if (score.tracks.empty()) {
                throw Fault{fmt::format("\"{}\" before the first track", w[0])};
            } else {
                // Bars are checked against the meter as it stands at this line, so a later meter
                // line affects only the lines below it. Tempo and tail hold for the whole score,
                // the last one given winning.
                ReadBars(w, score.tracks.back(), score.meter);
            }
        } catch (const Fault& fault) {
            errors.push_back(fmt::format("{}:{}: {}", fileName, lineNo, fault.message));
        }
    }
    if (errors.size() == errorsBefore && score.LoopBeats() <= 0)
        errors.push_back(fmt::format("{}:{}: the score has no notes", fileName, lineNo));
    if (errors.size() != errorsBefore) return std::nullopt;
    return score;
}

namespace {

// Divides evenly by 2, 3, 4, 5, 6 and 8, so those parts of a beat fall on whole ticks.
constexpr int kTicksPerBeat = 480;

// MIDI's variable-length number: seven bits a byte, highest group first, with the top bit set on
// all but the last byte. 480 becomes 0x83 0x60. The groups are gathered lowest first and then
// written in reverse; 32 bits need at most five.
void PutVarLen(std::string& out, uint32_t v) {
    char bytes[5];
    int n = 0;
    bytes[n++] = char(v & 0x7f);
    while (v >>= 7) bytes[n++] = char((v & 0x7f) | 0x80);
    while (n) out.push_back(bytes[--n]);
}

// MIDI files store numbers with the highest byte first.
void Put32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// One complete MIDI message at an absolute tick; Chunk works out the gaps between events.
struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::string bytes;
};

std::string Chunk(std::vector<Event> events) {
    // Sorting must come first, since the unsigned gap e.tick - now would wrap if ticks went
    // backwards. Being stable, it keeps events of equal tick and order as they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    uint32_t now = 0;
    for (const Event& e : events) {
        PutVarLen(body, e.tick - now);
        now = e.tick;
        body += e.bytes;
    }
    std::string out = "MTrk";
    Put32(out, uint32_t(body.size()));
    return out + body;
}

}  // namespace

std::string WriteMidi(const Score& score) {
    const auto loopTicks = uint32_t(std::lround(score.LoopBeats() * kTicksPerBeat));
    // The tail is in seconds, so it goes through the tempo: 3 seconds at 96 beats a minute are 4.8
    // beats, or 2304 ticks.
    const auto endTick = loopTicks + uint32_t(std::lround(score.tail * score.tempo / 60 * kTicksPerBeat));
    std::string out = "MThd";
    Put32(out, 6);
    // The explicit length keeps the zero byte, which would otherwise end the literal at once.
    out += std::string("\x00\x01", 2);  // format 1
    // One more than the score's tracks, for the conductor chunk that holds the tempo.
    out.push_back(char((score.tracks.size() + 1) >> 8));
    out.push_back(char((score.tracks.size() + 1) & 0xff));
    out.push_back(char(kTicksPerBeat >> 8));
    out.push_back(char(kTicksPerBeat & 0xff));

    // Microseconds per beat, 625000 at tempo 96. The slowest tempo accepted, 20, gives 3000000,
    // which still fits the three bytes MIDI has for it.
    const auto micros = uint32_t(std::lround(60'000'000.0 / score.tempo));
    std::vector<Event> conductor;
    conductor.push_back({0, 0, std::string("\xff\x51\x03", 3) + char(micros >> 16) + char(micros >> 8) + char(micros)});
    // A controller that changes nothing, placed at the very end, so the render runs that long.
    conductor.push_back({endTick, 0, std::string("\xb0\x6e\x00", 3)});
    conductor.push_back({endTick, 1, std::string("\xff\x2f\x00", 3)});
    out += Chunk(conductor);

    int nextChannel = 0;
    for (const ScoreTrack& track : score.tracks) {
        // Channel 9, counted from 0, is percussion in General MIDI. Pitched tracks skip it, so the
        // tenth gets channel 10, and any beyond the fifteenth share channel 15.
        int channel = 9;
        if (!track.drums) {
            channel = nextChannel++;
            if (channel >= 9) ++channel;
            channel = std::min(channel, 15);
        }
        std::vector<Event> events;
        // Scores count programs from 1, the MIDI message from 0.
        events.push_back({0, 0, std::string{char(0xc0 | channel), char(track.program - 1)}});
        events.push_back({0, 0, std::string{char(0xb0 | channel), 7, char(track.volume)}});
        for (const ScoreNote& n : track.notes) {
            const auto on = uint32_t(std::lround(n.beat * kTicksPerBeat));
            // Ends one tick early, so the same key can be struck again right after: a one-beat
            // note at 0 runs from tick 0 to 479. The max keeps the release after the start.
            const auto off = std::max(on + 1, uint32_t(std::lround((n.beat + n.length) * kTicksPerBeat)) - 1);
            events.push_back({on, 2, std::string{char(0x90 | channel), char(n.key), char(n.velocity)}});
            events.push_back({off, 1, std::string{char(0x80 | channel), char(n.key), 0}});
        }
        // Order 3 puts the end-of-track mark behind anything else at the same tick, as MIDI
        // requires it to be last.
        events.push_back({endTick, 3, std::string("\xff\x2f\x00", 3)});
        out += Chunk(events);
    }
    return out;
}

}  // namespace bake
