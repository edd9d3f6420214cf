/*
 * Turns font files into measures and glyph pictures, and keeps each result with its face so it is
 * worked out once. Chain gives an ordered list of face indexes, FaceFor picks the one that draws a
 * character, and Advance, Kerning, Metrics and Glyph take that index. Measures come from the font
 * that Reference opens at kReferenceSize and are divided by that size; pictures come from the
 * fonts that AtBucket opens and go into the one atlas. A face index is a position in Impl::faces,
 * which only grows, so an index stays valid as long as the library. Fonts are opened on first use,
 * and a face that cannot be opened still answers with default measures and empty pictures.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Large, because TTF reports whole pixels: one pixel of rounding is only 1/128 of the font size
// here.
constexpr int kReferenceSize = 128;
// Must stay ascending, since Bucket takes the first that is large enough, and below 65536, since
// Glyph packs the size into 16 bits of its key.
constexpr int kBuckets[] = {16, 24, 32, 48, 64, 96, 128, 192};
constexpr const char* kSpartan = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Hangul syllables, then the two blocks of single jamo.
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
// Hiragana and katakana are neighbouring blocks, so one range covers both; the second range holds
// the small katakana extensions.
bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
// Kerning is looked up only between letters of alphabetic scripts; the CJK faces set their
// characters on a fixed grid.
bool Kernable(char32_t c) { return c > ' ' && c < 0x2E80 && !(c >= 0x300 && c <= 0x36F); }

// One face of one font file with everything learned about it. The caches are never trimmed. The
// fonts are closed by ~FontLibrary, not by Face itself, so a copy of a Face with open fonts would
// share them.
struct Face {
    std::string path;
    int index = 0;
    // Set by the first failed open at any size; no further open is tried after that.
    bool failed = false;
    TTF_Font* reference = nullptr;
    // Holds a null for a size that could not be opened, so the lookup is not repeated.
    std::map<int, TTF_Font*> buckets;
    // Keeps its default values until Reference has opened the font.
    FaceMetrics metrics;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, bool> provided;
    // The first character is in the high 32 bits, so (a, b) and (b, a) are separate entries.
    std::unordered_map<uint64_t, float> kerning;
    // References into an unordered_map survive later insertions, which lets Glyph return one.
    std::unordered_map<uint64_t, GlyphImage> glyphs;
    float neutralPair = -1;  // width of "HH", the frame of every kerning measure
};

// Grey-scale dilation by a disc of radius r with a soft rim, so outlines stay smooth.
std::vector<float> Dilate(const std::vector<float>& a, int w, int h, float r) {
    if (r <= 0) return a;
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    // The soft rim reaches half a pixel beyond r, so the taps must too.
    const int reach = static_cast<int>(std::ceil(r + 0.5f));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to r - 0.5 from the centre, falling to zero at r + 0.5. With r = 1.5
            // a direct neighbour gets 1, a diagonal one 2 - 1.41 = 0.59, and a pixel two away gets
            // 0 and is left out.
            const float weight = std::clamp(r + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
    std::vector<float> out(a.size(), 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = a[static_cast<std::size_t>(y * w + x)];
            if (v <= 0) continue;
            // Spreading each covered pixel is cheaper than gathering: most pixels are empty.
            for (const Tap& t : taps) {
                const int px = x + t.dx, py = y + t.dy;
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                float& o = out[static_cast<std::size_t>(py * w + px)];
                // The maximum rather than the sum, so overlapping discs never get denser than the
                // pixels they come from.
                o = std::max(o, v * t.weight);
            }
        }
    return out;
}

// Three box passes each way come close to a Gaussian.
void Blur(std::vector<float>& a, int w, int h, int radius) {
    if (radius <= 0) return;
    // Each direction needs the untouched result of the one before, so rows go from a to tmp and
    // columns from tmp back to a.
    std::vector<float> tmp(a.size());
    // The divisor is the full window even at the border, where pixels outside count as zero. Each
    // pass spreads the picture by radius, so three need 3 * radius of empty margin to avoid a cut
    // edge; Glyph pads for that.
    const float norm = 1.f / float(2 * radius + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int px = x + k;
                    if (px >= 0 && px < w) s += a[static_cast<std::size_t>(y * w + px)];
                }
                tmp[static_cast<std::size_t>(y * w + x)] = s * norm;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int py = y + k;
                    if (py >= 0 && py < h) s += tmp[static_cast<std::size_t>(py * w + x)];
                }
                a[static_cast<std::size_t>(y * w + x)] = s * norm;
            }
    }
}

}  // namespace

struct FontLibrary::Impl {
    bool ttfReady = false;
    std::deque<Face> faces;  // glyph pictures are handed out by reference
    // Family name to index in faces; several names may share a face.
    std::map<std::string, int> families;
    // Results of Chain, by family and resolved language.
    std::map<std::string, std::vector<int>> chains;
    FontAtlas atlas;
    // One flag for all names, so only the first unknown family is logged.
    bool warnedFamily = false;

    // Opens the face at a pixel size, or returns null. A failure is logged once and marks the
    // whole face as failed, while a library without TTF returns null without blaming the face. The
    // caller stores the font for ~FontLibrary to close.
    TTF_Font* Open(Face& face, int size) {
        if (face.failed || !ttfReady) return nullptr;
        TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
        if (!font) {
            Log::Error("font {} (face {}) cannot be opened: {}", face.path, face.index, TTF_GetError());
            face.failed = true;
            return nullptr;
        }
        return font;
    }

    // The font that all measures come from, opened on first call. It fills face.metrics at the
    // same time, so metrics are real only after this has run.
    TTF_Font* Reference(Face& face) {
        if (!face.reference && !face.failed) {
            face.reference = Open(face, kReferenceSize);
            if (face.reference) {
                // Unhinted, so advances scale with the size.
                TTF_SetFontHinting(face.reference, TTF_HINTING_NONE);
                const float s = 1.f / kReferenceSize;
                face.metrics.ascent = float(TTF_FontAscent(face.reference)) * s;
                // TTF gives the descent as a negative number below the baseline, while FaceMetrics
                // wants it positive: -32 becomes 32 / 128 = 0.25.
                face.metrics.descent = float(-TTF_FontDescent(face.reference)) * s;
                face.metrics.lineHeight = float(TTF_FontLineSkip(face.reference)) * s;
            }
        }
        return face.reference;
    }

    // The font that pictures of one bucket size are drawn with, opened on first use.
    TTF_Font* AtBucket(Face& face, int bucket) {
        auto it = face.buckets.find(bucket);
        if (it != face.buckets.end()) return it->second;
        TTF_Font* font = Open(face, bucket);
        // Unhinted: the pictures are scaled anyway, and hinting squeezes stacked Vietnamese marks together.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        face.buckets[bucket] = font;
        return font;
    }

    // Width in whole pixels of the text laid out as one run, kerning included; 0 if TTF cannot
    // measure it.
    int Width(TTF_Font* font, const std::u32string& text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, Utf8::Encode(text).c_str(), &w, &h);
        return w;
    }
};

// Families are registered even when TTF fails to start, because Chain relies on the default and
// the three CJK names being there. No font file is opened yet.
FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    // TTF counts its users, so every library takes its own share and gives it back.
    if (TTF_Init() != 0)
        Log::Error("text cannot be drawn: {}", TTF_GetError());
    else
        impl_->ttfReady = true;
    AddFamily(kDefaultFamily, kSpartan, 0);
    // The three CJK families share a file and differ only in the face index, so they become three
    // separate faces.
    AddFamily("NotoSansJP", kCjk, 0);
    AddFamily("NotoSansKR", kCjk, 1);
    AddFamily("NotoSansSC", kCjk, 2);
}

// Every font has to be closed before TTF_Quit, which may shut the library down under it.
FontLibrary::~FontLibrary() {
    for (Face& face : impl_->faces) {
        if (face.reference) TTF_CloseFont(face.reference);
        for (auto& [size, font] : face.buckets)
            if (font) TTF_CloseFont(font);
    }
    if (impl_->ttfReady) TTF_Quit();
}

FontLibrary& FontLibrary::Get() {
    Engine& engine = Engine::Current();
    if (FontLibrary* library = engine.FindService<FontLibrary>()) return *library;
    return engine.AddService<FontLibrary>();
}

// Points the name at the face with the same path and index if there is one, so two names for one
// face share its fonts and caches. The file is not checked here; a bad path shows up at the first
// measure or picture.
void FontLibrary::AddFamily(const std::string& name, const std::string& path, int faceIndex) {
    for (std::size_t i = 0; i < impl_->faces.size(); ++i)
        if (impl_->faces[i].path == path && impl_->faces[i].index == faceIndex) {
            impl_->families[name] = static_cast<int>(i);
            return;
        }
    Face face;
    face.path = path;
    face.index = faceIndex;
    impl_->faces.push_back(std::move(face));
    impl_->families[name] = static_cast<int>(impl_->faces.size() - 1);
    impl_->chains.clear();
}

bool FontLibrary::HasFamily(const std::string& name) const { return impl_->families.count(name) != 0; }

// Builds the list from the family's own face followed by the three CJK faces, with the one for the
// language first among them. The text matters only for Auto.
std::vector<int> FontLibrary::Chain(const std::string& family, TextLanguage language, std::u32string_view text) {
    if (language == TextLanguage::Auto) {
        // Han characters alone do not tell Chinese from Japanese; kana and hangul do.
        language = TextLanguage::Chinese;
        // The first kana or hangul decides, so a text with both follows whichever comes earlier.
        for (char32_t c : text) {
            if (IsKana(c)) {
                language = TextLanguage::Japanese;
                break;
            }
            if (IsHangul(c)) {
                language = TextLanguage::Korean;
                break;
            }
        }
    }
    // Auto has been replaced by a real language at this point, so the key does not depend on the
    // text.
    const std::string key = family + "\n" + std::to_string(int(language));
    if (auto it = impl_->chains.find(key); it != impl_->chains.end()) return it->second;

    auto famIt = impl_->families.find(family);
    if (famIt == impl_->families.end()) {
        if (!impl_->warnedFamily) Log::Error("unknown font family \"{}\"; using {}", family, kDefaultFamily);
        impl_->warnedFamily = true;
        famIt = impl_->families.find(kDefaultFamily);
    }
    std::vector<int> chain{famIt->second};
    // Chinese order, also used for Latin and Vietnamese. Japanese turns it into JP, SC, KR and
    // Korean into KR, JP, SC.
    const char* order[3] = {"NotoSansSC", "NotoSansJP", "NotoSansKR"};
    if (language == TextLanguage::Japanese) std::swap(order[0], order[1]);
    if (language == TextLanguage::Korean) std::swap(order[0], order[2]);
    for (const char* name : order) {
        const int face = impl_->families.at(name);
        // A label whose family is itself one of the CJK ones must not list that face twice:
        // NotoSansJP with Chinese gives JP, SC, KR.
        if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
    }
    impl_->chains[key] = chain;
    return chain;
}

// Asks the reference font once per character and remembers the answer. A face that cannot be
// opened provides nothing, which makes FaceFor move on to the next.
bool FontLibrary::Provides(int faceIndex, char32_t c) {
    Face& face = impl_->faces.at(static_cast<std::size_t>(faceIndex));
    if (auto it = face.provided.find(c); it != face.provided.end()) return it->second;
    TTF_Font* font = impl_->Reference(face);
    const bool has = font && TTF_GlyphIsProvided32(font, c) != 0;
    face.provided[c] = has;
    return has;
}

int FontLibrary::FaceFor(std::span<const int> chain, char32_t c) {
    // Face 0 is the default family, the first one the constructor adds.
    if (chain.empty()) return 0;
    // Line breaks and spaces belong to the main face so their width matches the text around them.
    if (c <= ' ') return chain.front();
    for (int face : chain)
        if (Provides(face, c)) return face;
    return chain.front();
}

// Pixels at the reference size divided by that size: 64 pixels become 0.5. The result is stored
// whether it was measured, guessed or 0 because TTF had no metrics for c.
float FontLibrary::Advance(int faceIndex, char32_t c) {
    Face& face = impl_->faces.at(static_cast<std::size_t>(faceIndex));
    if (auto it = face.advances.find(c); it != face.advances.end()) return it->second;
    TTF_Font* font = impl_->Reference(face);
    float advance = 0.5f;  // a readable guess when the face is missing
    if (font) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
        advance = TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &adv) == 0 ? float(adv) / kReferenceSize : 0;
    }
    // Combining marks sit on the letter before them.
    if (c >= 0x300 && c <= 0x36F) advance = 0;
    face.advances[c] = advance;
    return advance;
}

float FontLibrary::Kerning(int faceIndex, char32_t a, char32_t b) {
    if (!Kernable(a) || !Kernable(b)) return 0;
    Face& face = impl_->faces.at(static_cast<std::size_t>(faceIndex));
    const uint64_t key = (uint64_t(a) << 32) | b;
    if (auto it = face.kerning.find(key); it != face.kerning.end()) return it->second;
    TTF_Font* font = impl_->Reference(face);
    float k = 0;
    if (font) {
        // The shaper applies the face's kerning inside a run but exposes no pair lookup. Framing the
        // pair between two H's and subtracting the frames leaves the pair's kerning alone.
        if (face.neutralPair < 0) face.neutralPair = float(impl_->Width(font, U"HH"));
        // With H 90, a 80 and b 70 wide, a pair kerned by -10 and no kerning against H, the widths
        // are 320, 260 and 250 and "HH" is 180: 320 - 260 - 250 + 180 = -10, or -0.078 of the font
        // size.
        const std::u32string both{U'H', a, b, U'H'}, left{U'H', a, U'H'}, right{U'H', b, U'H'};
        const float w = float(impl_->Width(font, both)) - float(impl_->Width(font, left)) -
                        float(impl_->Width(font, right)) + face.neutralPair;
        // Each width is rounded to a whole pixel, so one pixel either way is noise.
        k = std::fabs(w) <= 1.f ? 0.f : w / kReferenceSize;
    }
    face.kerning[key] = k;
    return k;
}

FaceMetrics FontLibrary::Metrics(int faceIndex) {
    Face& face = impl_->faces.at(static_cast<std::size_t>(faceIndex));
    impl_->Reference(face);
    return face.metrics;
}

// Rounds up, so pictures are shrunk rather than enlarged: 33 uses 48. Text above the last bucket
// uses 192 and is scaled up.
int FontLibrary::Bucket(float px) {
    for (int b : kBuckets)
        if (float(b) >= px) return b;
    return kBuckets[std::size(kBuckets) - 1];
}

FontAtlas& FontLibrary::Atlas() { return impl_->atlas; }

// Draws c with TTF, cuts out its covered pixels, adds a margin, applies the outline or glow, and
// stores the result in the atlas. The returned reference stays valid while the library lives,
// since neither the faces nor their glyph entries are removed or moved.
const GlyphImage& FontLibrary::Glyph(int faceIndex, char32_t c, int bucket, int outlineQuarters, int glowPixels) {
    Face& face = impl_->faces.at(static_cast<std::size_t>(faceIndex));
    // Both values get 8 bits of the key, so anything larger would run into the neighbouring field.
    outlineQuarters = std::clamp(outlineQuarters, 0, 255);
    glowPixels = std::clamp(glowPixels, 0, 255);
    // Character from bit 32, bucket from 16, outline from 8, glow from 0. 'A' (0x41) at bucket 64
    // with outline 8 and no glow is 0x4100400800.
    const uint64_t key =
        (uint64_t(c) << 32) | (uint64_t(bucket) << 16) | (uint64_t(outlineQuarters) << 8) | uint64_t(glowPixels);
    if (auto it = face.glyphs.find(key); it != face.glyphs.end()) return it->second;
    // The entry exists before drawing starts, so each early return below leaves an empty picture
    // that is remembered and not tried again.
    GlyphImage& image = face.glyphs[key];
    TTF_Font* font = c > ' ' ? impl_->AtBucket(face, bucket) : nullptr;
    if (!font) return image;

    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &adv);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return image;
    // This format puts alpha in the top byte of each 32-bit pixel, which alphaAt relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return image;

    // The tight box of covered pixels.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    SDL_LockSurface(surface);
    auto alphaAt = [surface](int x, int y) {
        // Rows are pitch bytes apart, which can be more than the width times 4, so the row is
        // found in bytes before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        return uint8_t(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // x1 is still -1 when no pixel had any alpha.
    if (x1 < 0) {
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return image;
    }

    const float outline = float(outlineQuarters) / 4.f;
    const float glowGrow = float(glowPixels) * 0.25f;
    const int glowBlur = glowPixels > 0 ? std::max(1, int(std::lround(glowPixels * 0.25f))) : 0;
    // Room for the outline, the glow's growth and three blur passes, plus one clear pixel against
    // bleeding from neighbours when scaled. Glow 8 without outline grows by 2 and blurs by 2: 0 +
    // 2 + 6 + 1 = 9 on each side.
    const int pad = int(std::ceil(outline)) + int(std::ceil(glowGrow)) + 3 * glowBlur + 1;
    const int w = x1 - x0 + 1 + 2 * pad, h = y1 - y0 + 1 + 2 * pad;
    std::vector<float> alpha(static_cast<std::size_t>(w) * h, 0.f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            alpha[static_cast<std::size_t>((y - y0 + pad) * w + (x - x0 + pad))] = float(alphaAt(x, y)) / 255.f;
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);

    if (glowPixels > 0) {
        // The glow starts from the outlined shape, so it still shows around an outline of the same
        // width.
        alpha = Dilate(alpha, w, h, glowGrow + outline);
        Blur(alpha, w, h, glowBlur);
    } else if (outline > 0) {
        alpha = Dilate(alpha, w, h, outline);
    }

    auto slot = impl_->atlas.Allocate(w, h);
    if (!slot) return image;
    std::vector<uint8_t> bytes(alpha.size());
    for (std::size_t i = 0; i < alpha.size(); ++i)
        bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(alpha[i], 0.f, 1.f) * 255.f));
    // This changes the page in memory; the texture gets it at the atlas's next Flush.
    impl_->atlas.Write(*slot, bytes.data());

    // The surface puts the pen at max(0, -minX) and the baseline at the ascent, or lower when the
    // glyph rises above it (stacked Vietnamese marks on capitals).
    const int penX = std::max(0, -minX);
    const int baselineRow = std::max(TTF_FontAscent(font), maxY);
    image.empty = false;
    image.page = slot->page;
    image.uv = impl_->atlas.Uv(*slot);
    image.width = float(w);
    image.height = float(h);
    // With minX = -2 the pen is at column 2; a box starting at column 0 with pad 1 gives 0 - 1 - 2
    // = -3, so the picture starts left of the pen.
    image.left = float(x0 - pad - penX);
    // Rows count down but top counts up: baseline row 50, first covered row 10 and pad 1 give 50 -
    // 9 = 41.
    image.top = float(baselineRow - (y0 - pad));
    return image;
}

}  // namespace engine
