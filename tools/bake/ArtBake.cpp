/*
 * Turns the SVG files under art into atlas pages and a JSON index of where each sprite lies.
 * BakeArt finds the sources, takes each drawing from the cache or renders and stores it, collects
 * the pieces as sprites, packs them and writes the pages, then the index. Two levels of stamps
 * save work: one per SVG decides whether it is drawn again, and one over all inputs decides
 * whether the atlas is packed again. Mistakes in the sources are gathered over all files before
 * the bake gives up, and no atlas file is touched until the packing has succeeded.
 */
#include "ArtBake.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "AtlasPacker.h"
#include "Image.h"
#include "SvgArt.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"

namespace bake {

namespace fs = std::filesystem;
using engine::Json;

namespace {

// Bumped whenever drawing or caching changes, so old caches are not trusted.
constexpr const char* kArtFormat = "art-4";

// Folds bytes into a running FNV-1a hash, so calls can be chained by passing the previous result
// as h. The loop reads unsigned char because a signed byte above 127 would spread its sign over
// the upper bits. The multiplication wraps, which is well defined for unsigned values.
uint64_t Hash(uint64_t h, const std::string& bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return (h ^ 0xff) * 1099511628211ull;  // a separator, so "ab"+"c" differs from "a"+"bc"
}

// Fills 16 digits from the right and keeps leading zeros, so 255 gives "00000000000000ff" and
// stamps have a fixed length.
std::string Hex(uint64_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 15];
    return s;
}

// Creates missing parent folders and replaces an existing file. An error in creating them is not
// looked at here; it shows as a file that cannot be opened, and so as false.
bool WriteText(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// One entry of the atlas index, with its pixels. The name is the key in the index and has to be
// unique across all sources.
struct Sprite {
    std::string name;
    Image image;
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> border{0, 0, 0, 0};
    bool silhouette = false;
};

// An SVG and the two optional settings files that apply to it: the sidecar belongs to this
// picture, the group file to its whole folder. Neither has to exist.
struct Source {
    std::string rel;   // "art/ui/button.svg"
    std::string name;  // "ui/button"
    fs::path svg, sidecar, group;
};

std::vector<Source> FindSources(const fs::path& contentDir) {
    std::vector<Source> out;
    const fs::path art = contentDir / "art";
    std::error_code ec;
    // Content without an art folder is not an error; it gives an empty list.
    if (!fs::is_directory(art, ec)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(art, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        Source s;
        s.svg = entry.path();
        s.rel = fs::relative(s.svg, contentDir).generic_string();
        const std::string inArt = fs::relative(s.svg, art).generic_string();
        // Cuts the 4 characters of ".svg", which the check above has made sure of: "ui/button.svg"
        // becomes "ui/button".
        s.name = inArt.substr(0, inArt.size() - 4);
        s.sidecar = s.svg.parent_path() / (s.svg.stem().string() + ".sprite.json");
        s.group = s.svg.parent_path() / "group.json";
        out.push_back(std::move(s));
    }
    // Directories are listed in no fixed order, and the atlas stamp is hashed in the order of this
    // list, so without sorting the same files could give different stamps.
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    return out;
}

// With the default fallback a file that cannot be read looks like an empty one, which is how
// callers treat optional settings and a missing cache.
std::string ReadOr(const fs::path& path, const std::string& fallback = {}) {
    auto text = engine::ReadFile(path);
    return text ? *text : fallback;
}

// Reads a group.json; false with the reason on a mistake.
bool GroupWantsSilhouettes(const std::string& text, bool& out, std::string& error) {
    // Empty text means no group file, and the group then has no silhouettes.
    out = false;
    if (text.empty()) return true;
    auto parsed = engine::ParseJson(text, &error);
    if (!parsed) return false;
    if (!parsed->is_object()) {
        error = "group settings must be an object";
        return false;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (it.key() != "silhouettes") {
            error = "unknown setting \"" + it.key() + "\"";
            return false;
        }
        if (!it.value().is_boolean()) {
            error = "\"silhouettes\" must be true or false";
            return false;
        }
        out = it.value().get<bool>();
    }
    return true;
}

// The order of the list ties each entry to its picture: piece 0 is stored as "0.png", the same
// numbering StoreCached uses for the images.
Json PieceIndex(const std::vector<RenderedPiece>& pieces) {
    Json list = Json::array();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        list.push_back({{"id", pieces[i].id},
                        {"file", std::to_string(i) + ".png"},
                        {"pivot", pieces[i].pivot},
                        {"border", pieces[i].border}});
    return list;
}

// The cached drawing of one SVG, when its stamp still matches.
std::optional<std::vector<RenderedPiece>> LoadCached(const fs::path& dir, const std::string& stamp) {
    // A missing stamp reads as an empty string, which cannot equal the 16 digits of a real one.
    if (ReadOr(dir / "stamp") != stamp) return std::nullopt;
    auto parsed = engine::ParseJson(ReadOr(dir / "pieces.json"));
    if (!parsed || !parsed->is_array()) return std::nullopt;
    std::vector<RenderedPiece> pieces;
    // at() and get() throw on a missing key or a wrong type. A damaged cache is thereby treated
    // like no cache, and the caller draws the picture again instead of failing.
    try {
        for (const Json& p : *parsed) {
            RenderedPiece piece;
            piece.id = p.at("id").get<std::string>();
            piece.pivot = p.at("pivot").get<std::array<double, 2>>();
            piece.border = p.at("border").get<std::array<double, 4>>();
            auto image = LoadPng(dir / p.at("file").get<std::string>());
            if (!image) return std::nullopt;
            piece.image = std::move(*image);
            pieces.push_back(std::move(piece));
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return pieces;
}

void StoreCached(const fs::path& dir, const std::string& stamp, const std::vector<RenderedPiece>& pieces) {
    std::error_code ec;
    // Clears the old drawing first; if a sheet went from three pieces to two, "2.png" would
    // otherwise stay behind.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    for (std::size_t i = 0; i < pieces.size(); ++i) SavePng(pieces[i].image, dir / (std::to_string(i) + ".png"));
    WriteText(dir / "pieces.json", PieceIndex(pieces).dump());
    WriteText(dir / "stamp", stamp);  // last: a half-written cache never matches
}

// Drops the cached drawings of SVG files that are gone.
void ForgetRemoved(const fs::path& cacheRoot, const std::vector<Source>& sources) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(cacheRoot, ec)) {
        if (!entry.is_regular_file() || entry.path().filename() != "stamp") continue;
        const std::string name = fs::relative(entry.path().parent_path(), cacheRoot).generic_string();
        const bool known = std::any_of(sources.begin(), sources.end(), [&](const Source& s) { return s.name == name; });
        if (!known) stale.push_back(entry.path().parent_path());
    }
    // Deleting waits until the walk is over, because removing folders under a running recursive
    // iterator is not reliable.
    for (const fs::path& dir : stale) fs::remove_all(dir, ec);
}

// Doubles from 1, so 204 gives 256, 256 stays 256, and anything up to 1 gives 1.
int PowerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

// Gives pictures and silhouettes the same keys. The rectangle is the picture itself, without the
// padding around it.
Json Rect(int page, int x, int y, int w, int h) { return {{"page", page}, {"x", x}, {"y", y}, {"w", w}, {"h", h}}; }

}  // namespace

// Returns false exactly when this call has added to errors; entries already in the list do not
// count. The report is optional. Sources with mistakes are skipped so that the others are still
// looked at, and one run can name several mistakes.
bool BakeArt(const fs::path& contentDir, const fs::path& bakedDir, std::vector<std::string>& errors, ArtReport* report,
             const ArtOptions& options) {
    ArtReport local;
    ArtReport& r = report ? *report : local;
    r = {};
    const std::size_t errorsBefore = errors.size();
    const fs::path cacheRoot = bakedDir / ".cache" / "art";
    const fs::path atlasDir = bakedDir / "atlases";

    std::vector<Sprite> sprites;
    uint64_t everything = Hash(14695981039346656037ull, kArtFormat);
    // Page size and padding go into the atlas stamp only, so changing them packs again but does
    // not redraw any picture.
    everything = Hash(everything, std::to_string(options.pageSize) + "/" + std::to_string(options.padding));
    std::map<std::string, bool> silhouettesByGroup;
    const std::vector<Source> sources = FindSources(contentDir);
    for (const Source& source : sources) {
        const std::string svgText = ReadOr(source.svg);
        const std::string sidecarText = ReadOr(source.sidecar);
        const std::string groupText = ReadOr(source.group);
        // Covers all the text the drawing depends on. As the group file is part of it, an edit
        // there redraws every picture in that folder.
        const std::string stamp =
            Hex(Hash(Hash(Hash(Hash(14695981039346656037ull, kArtFormat), svgText), sidecarText), groupText));
        // The name is hashed too: a renamed file keeps its stamp, but its key in the index
        // changes.
        everything = Hash(Hash(everything, source.name), stamp);

        std::string why;
        bool silhouettes = false;
        // Read even when the drawing is cached, because the cached pieces do not record whether
        // silhouettes are wanted.
        if (!GroupWantsSilhouettes(groupText, silhouettes, why)) {
            errors.push_back(fs::relative(source.group, contentDir).generic_string() + ": " + why);
            continue;
        }
        const fs::path cacheDir = cacheRoot / source.name;
        // A source with a mistake never reaches StoreCached, so it misses here on the next run and
        // is reported again.
        auto pieces = LoadCached(cacheDir, stamp);
        if (pieces) {
            ++r.reused;
        } else {
            SpriteSettings settings;
            if (!sidecarText.empty()) {
                auto parsed = ParseSpriteSettings(sidecarText, why);
                if (!parsed) {
                    errors.push_back(fs::relative(source.sidecar, contentDir).generic_string() + ": " + why);
                    continue;
                }
                settings = *parsed;
            }
            pieces = RenderSvg(svgText, settings, why);
            if (!pieces) {
                errors.push_back(source.rel + ": " + why);
                continue;
            }
            StoreCached(cacheDir, stamp, *pieces);
            ++r.drawn;
        }
        for (RenderedPiece& p : *pieces) {
            Sprite s;
            // A piece without an id stands for the whole file and takes its name; otherwise
            // "zombie/body" and "head" give "zombie/body/head".
            s.name = p.id.empty() ? source.name : source.name + "/" + p.id;
            // The pixels are moved out, which is fine only because the cache has been written by
            // now.
            s.image = std::move(p.image);
            s.pivot = p.pivot;
            s.border = p.border;
            s.silhouette = silhouettes;
            sprites.push_back(std::move(s));
        }
    }
    // Leaves the previous atlas as it is. Pictures drawn so far stay in the cache and can be
    // reused once the mistakes are corrected.
    if (errors.size() != errorsBefore) return false;
    ForgetRemoved(cacheRoot, sources);

    // Puts equal names next to each other, so comparing neighbours finds every duplicate. One can
    // arise when "ui/a.svg" has a piece "b" and there is also a "ui/a/b.svg".
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < sprites.size(); ++i)
        if (sprites[i].name == sprites[i - 1].name)
            errors.push_back("art/" + sprites[i].name + ": two sprites share this name");
    if (errors.size() != errorsBefore) return false;
    r.sprites = int(sprites.size());

    const std::string indexStamp = Hex(everything);
    // Same inputs and an index still in place: nothing is packed, r.packed stays false, and the
    // page count is taken from the existing index.
    if (ReadOr(cacheRoot / "atlas.stamp") == indexStamp && fs::exists(atlasDir / "atlas.json")) {
        r.pages = int(engine::ParseJson(ReadOr(atlasDir / "atlas.json"))
                          .value_or(Json::object())
                          .value("pages", Json::array())
                          .size());
        return true;
    }

    // Pictures first, then silhouettes, each a separate rectangle of the pack.
    std::vector<PackSize> sizes;
    // Runs parallel to sizes and leads from a rectangle back to its sprite. With silhouettes on
    // the first sprite only, rectangles 0 and 1 belong to sprite 0 and rectangle 2 to sprite 1.
    std::vector<std::pair<std::size_t, bool>> owners;  // sprite index, is silhouette
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sizes.push_back({sprites[i].image.width, sprites[i].image.height});
        owners.emplace_back(i, false);
        if (sprites[i].silhouette) {
            sizes.push_back({sprites[i].image.width, sprites[i].image.height});
            owners.emplace_back(i, true);
        }
    }
    int tooLarge = -1;
    auto packed = Pack(sizes, options.pageSize, options.padding, &tooLarge);
    if (!packed) {
        // The reported index counts rectangles, not sprites, so it has to go through owners.
        const Sprite& s = sprites[owners[std::size_t(tooLarge)].first];
        errors.push_back("art/" + s.name + ": " + std::to_string(s.image.width) + "x" + std::to_string(s.image.height) +
                         " does not fit on a " + std::to_string(options.pageSize) + " page");
        return false;
    }

    // Each page only as large as it needs, in powers of two.
    std::vector<std::pair<int, int>> extent(std::size_t(packed->pages), {1, 1});
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackPlace& p = packed->places[i];
        auto& [w, h] = extent[std::size_t(p.page)];
        // Measures to the far edge of the padded cell: a picture 20 wide at x 2 with padding 2
        // needs 24 pixels, which becomes a page 32 wide.
        w = std::max(w, p.x + sizes[i].width + options.padding);
        h = std::max(h, p.y + sizes[i].height + options.padding);
    }
    std::vector<Image> pages;
    for (auto [w, h] : extent) pages.emplace_back(PowerOfTwoAtLeast(w), PowerOfTwoAtLeast(h));

    Json pageNames = Json::array();
    for (int i = 0; i < packed->pages; ++i) pageNames.push_back("page" + std::to_string(i) + ".png");
    Json entries = Json::object();
    for (const Sprite& s : sprites) entries[s.name] = Json::object();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [spriteIndex, isSilhouette] = owners[i];
        const Sprite& s = sprites[spriteIndex];
        const PackPlace& p = packed->places[i];
        Image& page = pages[std::size_t(p.page)];
        Json& e = entries[s.name];
        if (isSilhouette) {
            BlitExtruded(Silhouette(s.image), page, p.x, p.y, options.padding);
            e["silhouette"] = Rect(p.page, p.x, p.y, s.image.width, s.image.height);
        } else {  // a picture comes before its silhouette
            BlitExtruded(s.image, page, p.x, p.y, options.padding);
            // This assignment replaces the entry as a whole, so a "silhouette" set earlier would
            // be lost; it relies on the order in which sizes was filled.
            e = Rect(p.page, p.x, p.y, s.image.width, s.image.height);
            e["pivot"] = s.pivot;
            e["border"] = s.border;
        }
    }

    std::error_code ec;
    fs::create_directories(atlasDir, ec);
    // The new pack may have fewer pages than the last one, and the surplus files would otherwise
    // remain.
    for (const auto& old : fs::directory_iterator(atlasDir, ec))
        if (old.path().extension() == ".png") fs::remove(old.path(), ec);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::string why;
        if (!SavePng(pages[i], atlasDir / pageNames[i].get<std::string>(), &why)) {
            errors.push_back("atlases/" + pageNames[i].get<std::string>() + ": cannot write: " + why);
            return false;
        }
    }
    // One sprite a line, so that a change to the art reads well in a diff of two bakes.
    std::string text = "{\"pages\": " + pageNames.dump() + ",\n \"sprites\": {";
    bool first = true;
    for (auto it = entries.begin(); it != entries.end(); ++it, first = false)
        text += std::string(first ? "\n  " : ",\n  ") + Json(it.key()).dump() + ": " + it.value().dump();
    text += "\n}}\n";
    if (!WriteText(atlasDir / "atlas.json", text)) {
        errors.push_back("atlases/atlas.json: cannot write");
        return false;
    }
    // Recorded only after the pages and the index are written; the early returns above do not
    // update it.
    WriteText(cacheRoot / "atlas.stamp", indexStamp);
    r.pages = packed->pages;
    r.packed = true;
    return true;
}

}  // namespace bake
