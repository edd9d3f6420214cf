/*
 * Turns relative names into paths under the content and baked folders, and reads or lists what is
 * there. Names are checked before the disk is touched; ReadText and ListFolder answer a refused
 * name as they do a missing one, with nothing or an empty list. ReadFile takes its path as given,
 * without that check.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Rejects absolute paths and any ".." so that a name from a template cannot reach outside.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& root, const std::string& relative) {
    const std::filesystem::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root / rel;
}
}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Resources::Resources(std::filesystem::path contentDir, std::filesystem::path bakedDir)
    : contentDir_(std::move(contentDir)), bakedDir_(std::move(bakedDir)) {}

std::optional<std::filesystem::path> Resources::ContentPath(const std::string& relative) const {
    return Inside(contentDir_, relative);
}

std::optional<std::filesystem::path> Resources::BakedPath(const std::string& relative) const {
    return Inside(bakedDir_, relative);
}

std::optional<std::string> Resources::ReadText(const std::string& relative) const {
    auto path = ContentPath(relative);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::vector<std::string> Resources::ListFolder(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> out;
    auto dir = ContentPath(folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // The folder is put back in front, so the result can go straight to ReadText;
        // generic_string keeps "/" on every platform.
        out.push_back((std::filesystem::path(folder) / entry.path().filename()).generic_string());
    }
    // Directory iteration has no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
