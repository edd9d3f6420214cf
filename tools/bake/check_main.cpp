// tilvaro-check: the content check. Parses every JSON file under content/, builds every template
// and scene with every component type the game has, checks the language tables and the gameplay
// configuration. One mistake a line, "FILE: /Object/Path: Component.field: message"; exit 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentCheck.h"
#include "app/ComponentList.h"
#include "data/LocalizationCheck.h"
#include "rules/GamePlayUtil.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tilvaro-check CONTENT_DIR BAKED_DIR\n");
        return 2;
    }
    const std::filesystem::path content = argv[1], baked = argv[2];
    std::vector<std::string> errors;
    app::RegisterAllComponents();
    bake::CheckContent(content, baked, errors);
    CheckLocalizationTables(content, errors);
    CheckGameConfig(content, errors);
    for (const std::string& line : errors) std::printf("%s\n", line.c_str());
    if (!errors.empty()) std::printf("content check: %zu mistake%s\n", errors.size(), errors.size() == 1 ? "" : "s");
    return errors.empty() ? 0 : 1;
}
