#pragma once
// The content check: reads every JSON file under content/ and builds every template and scene in
// a scratch engine, so that a mistake in the data fails the build instead of a player's game.
// Component types must be registered before it runs.
//
// Each mistake is one line, "FILE: /Object/Path: Component.field: message", with FILE relative to
// the content folder (parts that do not apply are left out).
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Returns false when there was any mistake; the lines are added to errors in file order.
bool CheckContent(const std::filesystem::path& contentDir, const std::filesystem::path& bakedDir,
                  std::vector<std::string>& errors);

}  // namespace bake
