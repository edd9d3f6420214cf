#pragma once
// The fonts labels draw with: font files by family name, fallbacks for Japanese, Korean and Chinese,
// measuring, kerning, and glyph pictures in a shared atlas. One per engine, made on first use.
//
// Measures come from each face at one large reference size and scale linearly with the font size, so
// layout is the same with or without a screen and a smaller size never makes text wider. Pictures
// are drawn at a few size buckets and scaled to the size asked for.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/FontAtlas.h"

namespace engine {

// Which language a label's text is in. It picks the fallback faces for Chinese, Japanese and Korean
// characters, which share code points but not shapes. Auto guesses from the text.
enum class TextLanguage : uint8_t { Auto, Latin, Vietnamese, Japanese, Korean, Chinese };
BOOST_DESCRIBE_ENUM(TextLanguage, Auto, Latin, Vietnamese, Japanese, Korean, Chinese)

// Vertical measures of a face, in units of the font size.
struct FaceMetrics {
    float ascent = 0.8f;   // baseline to the top of tall letters
    float descent = 0.2f;  // baseline to the bottom of descenders, positive
    float lineHeight = 1.2f;
};

// One glyph's picture in the atlas, measured in pixels of its bucket size.
struct GlyphImage {
    bool empty = true;  // nothing to draw (space, or the face could not draw it)
    int page = 0;
    Rect uv;
    float width = 0, height = 0;
    float left = 0;  // from the pen position to the picture's left edge
    float top = 0;   // from the baseline up to the picture's top edge
};

class FontLibrary : public EngineService {
public:
    FontLibrary();
    ~FontLibrary() override;

    // The current engine's library, added to it when missing.
    static FontLibrary& Get();

    // The family names known from the start.
    static constexpr const char* kDefaultFamily = "LeagueSpartan";

    // Names a font file (and the face inside a collection) for labels to use.
    void AddFamily(const std::string& name, const std::string& path, int faceIndex = 0);
    bool HasFamily(const std::string& name) const;

    // The faces a label tries, in order, for each character of its text.
    std::vector<int> Chain(const std::string& family, TextLanguage language, std::u32string_view text);
    // The face of a chain that draws c; the first one when none does (it shows its missing-glyph box).
    int FaceFor(std::span<const int> chain, char32_t c);
    bool Provides(int face, char32_t c);
    // Horizontal advance of c and the kerning between a and b, in units of the font size.
    float Advance(int face, char32_t c);
    float Kerning(int face, char32_t a, char32_t b);
    FaceMetrics Metrics(int face);

    // The bucket size glyphs are drawn at for text of size px.
    static int Bucket(float px);
    // The picture of c at a bucket size, with an outline (quarter pixels) or a soft glow (pixels) of
    // that bucket, or neither. Drawn on first use; the atlas holds it from then on.
    const GlyphImage& Glyph(int face, char32_t c, int bucket, int outlineQuarters = 0, int glowPixels = 0);

    FontAtlas& Atlas();
    // Glyph pages become textures of the renderer (anything with CreateTexture and UpdateTexture).
    template <class R>
    void UseRenderer(R& renderer) {
        Atlas().SetTextures(
            [&renderer](int w, int h, const uint32_t* p) { return renderer.CreateTexture(w, h, p); },
            [&renderer](TextureId t, const Rect& r, const uint32_t* p) { renderer.UpdateTexture(t, r, p); });
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
