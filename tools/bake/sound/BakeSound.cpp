/*
 * Bakes sounds and scores through one shared folder walk: the two public functions give it a Kind
 * and a make step that parses, renders and writes one source. Each finished source leaves a stamp,
 * a hash of its text and a version string, and a later run skips it while the stamp matches and
 * the outputs exist. The stamp is removed before the work and written after it, so a half-finished
 * clip is tried again. Messages gather in the caller's list, and a faulty source does not stop the
 * ones after it.
 */
#include "bake/sound/BakeSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "bake/sound/MusicRender.h"
#include "bake/sound/Synth.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Bumped whenever the synthesiser or the renderer changes what they make from the same text.
constexpr const char* kSoundVersion = "sound 1";
// Kept apart from the sound version, so a bump here makes only the music again.
constexpr const char* kMusicVersion = "music 1";

// A file that cannot be opened gives nullopt, while an empty one gives an empty string; the walk
// relies on the difference for missing stamps.
std::optional<std::string> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Write(const fs::path& path, const std::string& bytes) {
    // Written beside and renamed, so a stopped bake never leaves half a file under the real name.
    const fs::path temp = path.string() + ".part";
    {
        // The inner block closes the stream before the rename, so buffered bytes go out under the
        // temporary name.
        std::ofstream out(temp, std::ios::binary);
        out << bytes;
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    return !ec;
}

// Runs the version and then the text through one hash, so a change in either gives a new stamp.
// The result is 16 hex digits and a newline, compared as whole text. Bytes are taken as unsigned
// so that those above 0x7f are not sign-extended.
std::string Hash(const std::string& version, const std::string& text) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const std::string* s : {&version, &text})
        for (unsigned char c : *s) h = (h ^ c) * 1099511628211ull;
    return fmt::format("{:016x}\n", h);
}

// Sorted stems of the files with the extension in a folder.
std::vector<std::string> Stems(const fs::path& dir, const std::string& extension) {
    std::vector<std::string> stems;
    std::error_code ec;
    // With ec given, a missing folder yields no entries instead of throwing, so it counts as a
    // folder without sources.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            stems.push_back(entry.path().stem().string());
    // BakeFolder searches this list with binary_search, which needs it sorted.
    std::sort(stems.begin(), stems.end());
    return stems;
}

struct Kind {
    const char* folder;
    const char* extension;
    const char* version;
    std::vector<const char*> outputs;  // extensions made per source
};

// The shared walk: skip what is up to date, make the rest, drop outputs whose source has gone.
template <class Make>
bool BakeFolder(const Kind& kind, const fs::path& contentDir, const fs::path& bakedDir,
                std::vector<std::string>& errors, std::vector<std::string>* remade, Make make) {
    const fs::path sourceDir = contentDir / kind.folder;
    const fs::path outDir = bakedDir / kind.folder;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        errors.push_back(fmt::format("cannot make {}: {}", outDir.string(), ec.message()));
        return false;
    }
    bool ok = true;
    const std::vector<std::string> sources = Stems(sourceDir, kind.extension);
    for (const std::string& name : sources) {
        const std::string display = fmt::format("{}/{}{}", kind.folder, name, kind.extension);
        const std::optional<std::string> text = Read(sourceDir / (name + kind.extension));
        if (!text) {
            errors.push_back(display + ": cannot be read");
            ok = false;
            continue;
        }
        const std::string stamp = Hash(kind.version, *text);
        const fs::path stampPath = outDir / (name + ".stamp");
        // A missing stamp reads as nullopt, which never equals a string, so a new source is always
        // made. An output that was deleted by hand also forces a remake.
        bool current = Read(stampPath) == stamp;
        for (const char* ext : kind.outputs) current = current && fs::exists(outDir / (name + ext));
        if (current) continue;
        // From here until the new stamp is written nothing marks this source as done, so a failed
        // or stopped make is repeated on the next run.
        fs::remove(stampPath, ec);
        if (!make(name, display, *text, outDir)) {
            ok = false;
            continue;
        }
        if (!Write(stampPath, stamp)) {
            errors.push_back(display + ": cannot write its stamp");
            ok = false;
        }
        if (remade) remade->push_back(name);
    }
    // Stamps tell which names were baked before. One without a source takes its outputs with it;
    // files that have no stamp are left alone.
    for (const std::string& name : Stems(outDir, ".stamp")) {
        if (std::binary_search(sources.begin(), sources.end(), name)) continue;
        fs::remove(outDir / (name + ".stamp"), ec);
        for (const char* ext : kind.outputs) fs::remove(outDir / (name + ext), ec);
    }
    return ok;
}

}  // namespace

bool BakeSounds(const fs::path& contentDir, const fs::path& bakedDir, std::vector<std::string>& errors,
                std::vector<std::string>* remade) {
    const Kind kind{"sounds", ".sound", kSoundVersion, {".wav", ".play"}};
    return BakeFolder(
        kind, contentDir, bakedDir, errors, remade,
        [&](const std::string& name, const std::string& display, const std::string& text, const fs::path& outDir) {
            const std::optional<SoundRecipe> recipe = ParseSoundRecipe(text, display, errors);
            if (!recipe) return false;
            // If the clip fails to write, the rules are not tried, and one message covers both.
            if (!Write(outDir / (name + ".wav"), EncodeWav(RenderSound(*recipe))) ||
                !Write(outDir / (name + ".play"), PlayRulesText(recipe->play))) {
                errors.push_back(display + ": cannot write the clip");
                return false;
            }
            return true;
        });
}

bool BakeMusic(const fs::path& contentDir, const fs::path& bakedDir, std::vector<std::string>& errors,
               std::vector<std::string>* remade) {
    const Kind kind{"music", ".score", kMusicVersion, {".wav"}};
    return BakeFolder(
        kind, contentDir, bakedDir, errors, remade,
        [&](const std::string& name, const std::string& display, const std::string& text, const fs::path& outDir) {
            const std::optional<Score> score = ParseScore(text, display, errors);
            if (!score) return false;
            // RenderScore puts its temporary files in outDir too, under names that start with a
            // dot.
            const std::optional<Pcm> loop = RenderScore(*score, outDir, display, errors);
            if (!loop) return false;
            if (!Write(outDir / (name + ".wav"), EncodeWav(*loop))) {
                errors.push_back(display + ": cannot write the loop");
                return false;
            }
            return true;
        });
}

}  // namespace bake
