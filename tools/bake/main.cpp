// tilvaro-bake: turns content/ into what the game loads (atlases now; sounds and music through
// their own part), and checks that the content's data holds together.
//
//   tilvaro-bake CONTENT_DIR BAKED_DIR           bake what changed
//   tilvaro-bake --check CONTENT_DIR BAKED_DIR   check every JSON file, template and scene
//
// Mistakes are printed one a line, naming the file; the exit code is 1 when there was any.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ArtBake.h"
#include "CheckedComponents.h"
#include "ContentCheck.h"
#ifdef TILVARO_BAKE_SOUND
#include "bake/sound/BakeSound.h"
#endif

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tilvaro-bake [--check] CONTENT_DIR BAKED_DIR\n");
    return 2;
}

int Report(const std::vector<std::string>& errors, const char* what) {
    for (const std::string& line : errors) std::printf("%s\n", line.c_str());
    if (!errors.empty()) std::printf("%s: %zu mistake%s\n", what, errors.size(), errors.size() == 1 ? "" : "s");
    return errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args[0] == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 2) return Usage();
    const std::filesystem::path content = args[0], baked = args[1];
    std::vector<std::string> errors;

    if (check) {
        // The engine's own types only; tilvaro-check knows every type of the game.
        bake::RegisterCheckedComponents();
        bake::CheckContent(content, baked, errors);
        return Report(errors, "content check");
    }

    bake::ArtReport art;
    bake::BakeArt(content, baked, errors, &art);
    if (art.packed) std::printf("bake: %d sprites on %d pages (%d drawn)\n", art.sprites, art.pages, art.drawn);
#ifdef TILVARO_BAKE_SOUND
    bake::BakeSounds(content, baked, errors);
    bake::BakeMusic(content, baked, errors);
#else
        // Sounds and music come from their own part of the bake (tools/bake/sound/). When it is in
        // the tree, CMake defines TILVARO_BAKE_SOUND and links it, and the two calls above run.
#endif
    return Report(errors, "bake");
}
