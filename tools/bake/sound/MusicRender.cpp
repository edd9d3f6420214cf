/*
 * Renders a score by writing it as a temporary MIDI file, running fluidsynth on it as a child
 * process and reading back the WAV file it makes. The raw render runs past the loop's end, so
 * FoldLoop then cuts it to the loop's length and adds the overhang to the start.
 */
#include "bake/sound/MusicRender.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>

// POSIX leaves this declaration to the program; Run passes it on so the child inherits the
// environment.
extern char** environ;

namespace bake {

Pcm FoldLoop(const Pcm& rendered, std::size_t loopFrames) {
    const int ch = rendered.channels;
    std::vector<double> sum(loopFrames * ch, 0.0);
    if (loopFrames > 0)
        for (std::size_t i = 0; i < rendered.samples.size(); ++i) {
            // In stereo with a loop of 8 frames, sample 21 is frame 10, right channel; it wraps to
            // frame 2 and lands in sum[5].
            const std::size_t frame = (i / ch) % loopFrames;
            sum[frame * ch + i % ch] += rendered.samples[i] / 32767.0;
        }
    double peak = 0;
    for (double v : sum) peak = std::max(peak, std::abs(v));
    // Only ever lowers: a peak of 1.4 gives a scale of 0.7, while one of 0.98 or less leaves the
    // levels alone.
    const double scale = peak > 0.98 ? 0.98 / peak : 1;
    Pcm out;
    out.sampleRate = rendered.sampleRate;
    out.channels = ch;
    out.samples.reserve(sum.size());
    for (double v : sum) out.samples.push_back(ToSample(v * scale));
    return out;
}

namespace {

// Runs a program without a shell; its exit status, or -1 when it could not start.
int Run(std::vector<std::string> args) {
    // These pointers lead into args, which must stay unchanged until the spawn; the list has to
    // end with a null.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    // Waits for the child to end. One killed by a signal also gives -1.
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<Pcm> RenderScore(const Score& score, const std::filesystem::path& workDir, const std::string& fileName,
                               std::vector<std::string>& errors) {
    std::error_code ec;
    std::filesystem::create_directories(workDir, ec);
    const auto stem = std::filesystem::path(fileName).stem().string();
    const auto midi = workDir / ("." + stem + ".mid");
    const auto raw = workDir / ("." + stem + ".render.wav");
    {
        std::ofstream out(midi, std::ios::binary);
        out << WriteMidi(score);
        if (!out) {
            errors.push_back(fmt::format("{}: cannot write {}", fileName, midi.string()));
            return std::nullopt;
        }
    }
    // A render left by a stopped run must not pass for this one's result.
    std::filesystem::remove(raw, ec);
    const int status = Run({"fluidsynth", "-n", "-i", "-q", "-C", "0", "-g", "1.0", "-r", "44100", "-T", "wav", "-O",
                            "s16", "-F", raw.string(), kSoundFont, midi.string()});
    std::optional<Pcm> rendered = ReadWav(raw);
    // Both files go before the result is judged, so failures leave none behind either.
    std::filesystem::remove(raw, ec);
    std::filesystem::remove(midi, ec);
    if (status != 0 || !rendered) {
        errors.push_back(fmt::format("{}: fluidsynth could not render it (status {})", fileName, status));
        return std::nullopt;
    }
    // Uses the rate found in the file: 16 beats at tempo 96 last 10 seconds, or 441000 frames at
    // 44100.
    const auto loopFrames = std::size_t(std::lround(score.LoopSeconds() * rendered->sampleRate));
    return FoldLoop(*rendered, loopFrames);
}

}  // namespace bake
