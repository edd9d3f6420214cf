#pragma once
// The art part of the bake: every content/art/GROUP/NAME.svg becomes the sprite GROUP/NAME (or
// GROUP/NAME/ID for each piece of a sheet), packed into atlas pages under BAKED/atlases/ with
// the index atlas.json that the renderer reads. Groups whose group.json says
// {"silhouettes": true} also get a white silhouette of every sprite, for hit flashes.
//
// Each SVG is drawn again only when it, its sidecar or its group settings changed (a stamp per
// input under BAKED/.cache/art/); the pages are packed again only when some input changed.
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ArtOptions {
    int pageSize = 2048;
    int padding = 2;
};

struct ArtReport {
    int drawn = 0;    // SVG files drawn this time
    int reused = 0;   // SVG files taken from the cache
    int sprites = 0;  // entries in the index (silhouettes not counted)
    int pages = 0;
    bool packed = false;  // pages and index written this time
};

// Mistakes are added to errors as "art/GROUP/FILE: message"; returns false when there were any
// (the index is then not written, so a broken file never ships half an atlas).
bool BakeArt(const std::filesystem::path& contentDir, const std::filesystem::path& bakedDir,
             std::vector<std::string>& errors, ArtReport* report = nullptr, const ArtOptions& options = {});

}  // namespace bake
