/*
 * Turns a script's text into commands, checking each line fully before anything runs. A line is
 * split into words, its word count is looked up in a table, and then the rules for that command's
 * own words are applied. A line that breaks a rule adds one numbered error and is left out, and
 * parsing goes on, so one pass reports the bad lines together. Positions are read separately, from
 * a target word.
 */
#include "Script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace drive {

namespace {

// How many words each command takes, at least and at most.
const std::map<std::string, std::pair<int, int>>& Arity() {
    // Both bounds are inclusive and leave out the command's own name: "drag" with {2, 3} takes two
    // targets and an optional time. The later checks index the words on the strength of these
    // bounds, so lowering a minimum means looking at them too.
    static const std::map<std::string, std::pair<int, int>> table = {
        {"wait", {1, 1}},         {"wait-for", {1, 2}},    {"wait-text", {1, 2}},
        {"tap", {1, 1}},          {"hold", {2, 2}},        {"drag", {2, 3}},
        {"type", {1, 1}},         {"key", {1, 1}},         {"back", {0, 0}},
        {"focus", {1, 1}},        {"clock", {1, 1}},       {"restart", {0, 2}},
        {"expect", {1, 1}},       {"expect-not", {1, 1}},  {"expect-text", {1, 1}},
        {"expect-error", {1, 1}}, {"tree", {0, 0}},        {"backend", {1, 3}},
        {"shot", {1, 1}},         {"print", {1, 1}},       {"pref", {2, 3}},
        {"save-set", {2, 2}},     {"expect-save", {2, 2}}, {"cloud-set", {2, 2}},
        {"expect-cloud", {2, 2}}, {"expect-log", {1, 1}},  {"expect-save-above", {2, 2}},
        {"ads", {1, 1}},          {"notice", {3, 4}},
    };
    return table;
}

// The whole word must be used up: "1.5" and "-3" pass, while "1.5s", "+3" and an empty word do
// not.
bool IsNumber(const std::string& s) {
    double v;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits a line into words, honouring quotes and stopping at an unquoted '#'.
bool Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::string word;
    // hasWord tells an empty quoted word from no word at all, so type "" still has its one
    // argument.
    bool inQuotes = false, hasWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            // Only a quote or another backslash can be escaped; before any other character the
            // backslash stays in the word as written.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                word += line[++i];
            else if (c == '"')
                inQuotes = false;
            else
                word += c;
            continue;
        }
        // This also ends a word in progress: tap A#b gives "tap" and "A", the latter added after
        // the loop.
        if (c == '#') break;
        // A quote does not start a new word by itself, so ab"c d"e is the single word "abc de".
        if (c == '"') {
            inQuotes = true;
            hasWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A run of spaces adds no empty words, and the carriage return of a Windows line end
            // counts as a space.
            if (hasWord) words.push_back(word);
            word.clear();
            hasWord = false;
        } else {
            word += c;
            hasWord = true;
        }
    }
    if (inQuotes) {
        error = "a quote is not closed";
        return false;
    }
    if (hasWord) words.push_back(word);
    return true;
}

// The list starts with the verb, so the counts include it: "fail GetUserData" is 2. Reading w[0]
// relies on the table's minimum of one word.
bool BackendWordsFit(const std::vector<std::string>& w) {
    const std::size_t n = w.size();
    if (w[0] == "down" || w[0] == "up" || w[0] == "clear") return n == 1;
    if (w[0] == "fail") return n == 2 || n == 3;
    if (w[0] == "delay") return n == 2 && IsNumber(w[1]);
    if (w[0] == "serve-config") return n == 3 && IsNumber(w[1]);
    if (w[0] == "player") return n == 3 && IsNumber(w[2]);
    return false;
}

}  // namespace

ParseResult ParseScript(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        std::vector<std::string> words;
        std::string error;
        auto fail = [&](const std::string& message) {
            result.errors.push_back(std::to_string(number) + ": " + message);
        };
        if (!Split(line, words, error)) {
            fail(error);
            continue;
        }
        if (words.empty()) continue;
        Command c{number, words[0], {words.begin() + 1, words.end()}};
        auto arity = Arity().find(c.name);
        if (arity == Arity().end()) {
            fail("unknown command \"" + c.name + "\"");
            continue;
        }
        const int n = static_cast<int>(c.args.size());
        if (n < arity->second.first || n > arity->second.second) {
            fail(c.name + " takes " + std::to_string(arity->second.first) +
                 (arity->second.first == arity->second.second ? "" : " to " + std::to_string(arity->second.second)) +
                 " words, not " + std::to_string(n));
            continue;
        }
        const bool timed = c.name == "wait-for" || c.name == "wait-text";
        if ((c.name == "wait" || c.name == "clock" || c.name == "hold") && !IsNumber(c.args.back())) {
            fail(c.name + " needs a number of seconds, not \"" + c.args.back() + "\"");
            continue;
        }
        // The seconds are optional here, so the word is tested only when the count shows it is
        // present.
        if ((timed && n == 2 && !IsNumber(c.args[1])) || (c.name == "drag" && n == 3 && !IsNumber(c.args[2]))) {
            fail(c.name + " needs a number of seconds, not \"" + c.args.back() + "\"");
            continue;
        }
        if (c.name == "expect-save-above" && !IsNumber(c.args[1])) {
            fail("expect-save-above needs a number, not \"" + c.args[1] + "\"");
            continue;
        }
        if (c.name == "notice" && (!IsNumber(c.args[2]) || (n == 4 && c.args[3] != "repeat"))) {
            fail("notice is ID \"TITLE\" SECONDS [repeat]");
            continue;
        }
        if (c.name == "backend" && !BackendWordsFit(c.args)) {
            fail(
                "backend is down, up, clear, delay SECONDS, fail REQUEST [ERROR], serve-config VERSION GAMEVERSIONS "
                "or player NAME KILLS");
            continue;
        }
        // With no words the test holds, so a plain restart passes; the two words may come in
        // either order.
        if (c.name == "restart" && !std::all_of(c.args.begin(), c.args.end(),
                                                [](const std::string& w) { return w == "killed" || w == "wiped"; })) {
            fail("restart takes killed and wiped");
            continue;
        }
        // The table allows two or three words for either verb; this ties three to set and two to
        // delete.
        if (c.name == "pref" && !((c.args[0] == "set" && n == 3) || (c.args[0] == "delete" && n == 2))) {
            fail("pref is set KEY VALUE or delete KEY");
            continue;
        }
        if (c.name == "ads" && !(c.args[0] == "fail" || c.args[0] == "ok" || c.args[0] == "fail-show" ||
                                 c.args[0] == "watch" || c.args[0] == "skip" || c.args[0] == "consent")) {
            fail("ads is fail, ok, fail-show, watch, skip or consent");
            continue;
        }
        if (c.name == "focus" && c.args[0] != "lost" && c.args[0] != "gained") {
            fail("focus is lost or gained");
            continue;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

std::optional<Position> ParsePosition(const std::string& target) {
    // The shortest position is four characters, "@1,2".
    if (target.size() < 4 || target[0] != '@') return std::nullopt;
    const auto comma = target.find(',');
    if (comma == std::string::npos) return std::nullopt;
    // For "@540,960" the comma is at index 4, which gives "540" and "960". With a second comma,
    // the rest is no number and the target is not a position.
    const std::string xs = target.substr(1, comma - 1), ys = target.substr(comma + 1);
    if (!IsNumber(xs) || !IsNumber(ys)) return std::nullopt;
    return Position{std::stof(xs), std::stof(ys)};
}

}  // namespace drive
