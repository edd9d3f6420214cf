#pragma once
// The content check for the localisation tables, run by the bake tool's check and by the tests.
// It fails a table for anything that would show wrongly on screen: a key the game needs that is
// missing, a line without all eleven languages, an empty text, placeholders that differ from the
// English column, a line the game's own splitting would read differently from how it is written,
// a key given twice, or a character the language's fonts cannot draw.
#include <filesystem>
#include <string>
#include <vector>

// The keys the game looks up, one a line in content/localization/RequiredKeys.txt ("//" comments).
inline constexpr const char* kLocalizationRequiredKeys = "localization/RequiredKeys.txt";

// Each error names the file and line. True when there is none.
bool CheckLocalizationTables(const std::filesystem::path& contentDir, std::vector<std::string>& errors);
