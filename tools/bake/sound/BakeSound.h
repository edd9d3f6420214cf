#pragma once
// The sound and music part of the bake step. Effects: content/sounds/NAME.sound becomes
// BAKED/sounds/NAME.wav, with NAME.play beside it (how the game plays it). Music:
// content/music/NAME.score becomes BAKED/music/NAME.wav, a seamless loop. Both are incremental:
// a stamp beside each output holds a hash of its source, so only what changed is made again, and
// the outputs of a source that is gone are removed.
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Each returns false when anything failed; errors name the file and line. Names of the clips
// made again (not skipped) go to remade when it is given.
bool BakeSounds(const std::filesystem::path& contentDir, const std::filesystem::path& bakedDir,
                std::vector<std::string>& errors, std::vector<std::string>* remade = nullptr);
bool BakeMusic(const std::filesystem::path& contentDir, const std::filesystem::path& bakedDir,
               std::vector<std::string>& errors, std::vector<std::string>* remade = nullptr);

}  // namespace bake
