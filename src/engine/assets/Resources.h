#pragma once
// Where the game's files are: the text sources under content/ and what the bake step made of
// them (atlases, clips, music) in the build folder. Paths given to it are relative and use "/".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Resources : public EngineService {
public:
    Resources(std::filesystem::path contentDir, std::filesystem::path bakedDir);

    const std::filesystem::path& ContentDir() const { return contentDir_; }
    const std::filesystem::path& BakedDir() const { return bakedDir_; }

    // A path inside content/ (or the baked folder), or nothing when the relative path would leave it.
    std::optional<std::filesystem::path> ContentPath(const std::string& relative) const;
    std::optional<std::filesystem::path> BakedPath(const std::string& relative) const;
    // Whole text of a content file; nothing when it is missing.
    std::optional<std::string> ReadText(const std::string& relative) const;
    // Relative paths of the files directly in a content folder with the extension, sorted.
    std::vector<std::string> ListFolder(const std::string& folder, const std::string& extension) const;

private:
    std::filesystem::path contentDir_;
    std::filesystem::path bakedDir_;
};

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
