#pragma once
// Turns a score into a seamless loop: the score goes out as MIDI, the fluidsynth program plays
// it with the General MIDI bank, and whatever rings on past the loop's end (releases, reverb) is
// laid over the loop's start, so that playing the clip round and round has no seam.
#include <filesystem>
#include <optional>
#include <string>

#include "bake/sound/Score.h"
#include "bake/sound/Wav.h"

namespace bake {

inline const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Lays every frame past loopFrames back over the start, round and round; the result is exactly
// loopFrames long. Lowers the whole if the sum would clip.
Pcm FoldLoop(const Pcm& rendered, std::size_t loopFrames);

// Renders the score with fluidsynth, using workDir for the MIDI file and the raw render. On a
// failure adds a message naming fileName to errors.
std::optional<Pcm> RenderScore(const Score& score, const std::filesystem::path& workDir, const std::string& fileName,
                               std::vector<std::string>& errors);

}  // namespace bake
