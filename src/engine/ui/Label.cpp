/*
 * Turns the label's text and settings into textured quads. Setters store a value and mark the
 * label dirty; those that can move glyphs also go through Changed, which makes the parsed text and
 * the cached layout stale. Populate asks LayoutFor for a layout, which runs Prepare first, then
 * draws glow, outline, letters, underline and caret from the glyph atlas. Layout heights run down
 * from the top of the box while canvas y runs up, so drawing subtracts them from the rectangle's
 * top edge.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

// Answers layout's questions from the font library for one label's chain of faces.
class ChainMeasure final : public TextMeasure {
public:
    // Holds references to the library and to the label's chain, so it is built on the stack for
    // one layout call and must not outlive either.
    ChainMeasure(FontLibrary& library, const std::vector<int>& chain) : library_(library), chain_(chain) {}
    int FaceFor(char32_t c) override { return library_.FaceFor(chain_, c); }
    float Advance(int face, char32_t c) override { return library_.Advance(face, c); }
    float Kerning(int face, char32_t a, char32_t b) override { return library_.Kerning(face, a, b); }
    FaceMetrics Metrics(int face) override { return library_.Metrics(face); }

private:
    FontLibrary& library_;
    const std::vector<int>& chain_;
};

// Corners go bottom left, bottom right, top right, top left, and the two triangles share the first
// and third. The v coordinate grows downwards in the atlas, hence uv.y at the top edge. Indices
// start at the mesh's current vertex count, so quads can be appended to a mesh already in use.
void PushQuad(UiMesh& mesh, float left, float top, float right, float bottom, Color color, const Rect& uv) {
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({{left, bottom}, color, {uv.x, uv.y + uv.h}});
    mesh.vertices.push_back({{right, bottom}, color, {uv.x + uv.w, uv.y + uv.h}});
    mesh.vertices.push_back({{right, top}, color, {uv.x + uv.w, uv.y}});
    mesh.vertices.push_back({{left, top}, color, {uv.x, uv.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

}  // namespace

Label::Label() { raycastTarget = false; }

// Raising version_ is what makes LayoutFor miss its cache; clearing prepared_ alone would parse
// the text again but still return the old layout. Any new setting that Settings or Prepare reads
// has to end here.
void Label::Changed() {
    prepared_ = false;
    ++version_;
    SetDirty();
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}
void Label::SetFont(std::string family) {
    font_ = std::move(family);
    Changed();
}
void Label::SetFontSize(float size) {
    fontSize_ = std::max(1.f, size);
    Changed();
}
void Label::SetLanguage(TextLanguage language) {
    language_ = language;
    Changed();
}
void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    Changed();
}
void Label::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}
void Label::SetWrap(bool wrap) {
    wrap_ = wrap;
    Changed();
}
void Label::SetRichText(bool richText) {
    richText_ = richText;
    Changed();
}
void Label::SetBestFit(bool bestFit, float minSize) {
    bestFit_ = bestFit;
    minFontSize_ = minSize;
    Changed();
}
void Label::SetOverflow(TextOverflow overflow) {
    overflow_ = overflow;
    Changed();
}
// Width and colour of the outline are read only while drawing and take no part in the layout, so a
// redraw is enough and the cached layout stays valid. The same goes for glow and text colour.
void Label::SetOutline(float width, Color outlineColor) {
    outlineWidth_ = std::max(0.f, width);
    outlineColor_ = outlineColor;
    SetDirty();
}
void Label::SetGlow(float size, Color glowColor) {
    glowSize_ = std::max(0.f, size);
    glowColor_ = glowColor;
    SetDirty();
}
void Label::SetColor(Color c) {
    color = c;
    SetDirty();
}
// Assigns the fields directly instead of calling the setters, so font and language together cost a
// single Changed. The clamps of SetOutline and SetGlow are therefore repeated here.
void Label::SetStyle(const LabelStyle& style) {
    font_ = style.font;
    language_ = style.language;
    outlineWidth_ = std::max(0.f, style.outlineWidth);
    outlineColor_ = style.outlineColor;
    glowSize_ = std::max(0.f, style.glowSize);
    glowColor_ = style.glowColor;
    Changed();
}
// The values are matched by position, so their order must follow the members of LabelStyle.
LabelStyle Label::Style() const { return {font_, language_, outlineWidth_, outlineColor_, glowSize_, glowColor_}; }
void Label::SetCaret(int index, Color caretColor) {
    // A text field may set the same caret repeatedly; returning early spares the redraw. A
    // negative index hides the caret.
    if (index == caret_ && caretColor == caretColor_) return;
    caret_ = index;
    caretColor_ = caretColor;
    SetDirty();
}
void Label::SetUnderline(int begin, int end) {
    if (begin == underlineBegin_ && end == underlineEnd_) return;
    underlineBegin_ = begin;
    underlineEnd_ = end;
    SetDirty();
}

void Label::Prepare() {
    if (prepared_) return;
    chars_ = RichText::Parse(text_, richText_);
    std::u32string plain;
    plain.reserve(chars_.size());
    for (const RichChar& c : chars_) plain.push_back(c.c);
    FontLibrary& library = FontLibrary::Get();
    // The fallback chain depends on the characters shown as well as on font and language, so it is
    // chosen after parsing. The replacement below swaps characters one for one, which keeps the
    // indexes used by caret and underline unchanged.
    chain_ = library.Chain(font_, language_, plain);
    // None of the faces draws U+FFFD, and a missing glyph may draw as nothing; a question mark at
    // least shows that something is there.
    for (RichChar& c : chars_)
        if (c.c > ' ' && !library.Provides(library.FaceFor(chain_, c.c), c.c)) c.c = '?';
    prepared_ = true;
}

LayoutSettings Label::Settings(Vec2 size) const {
    LayoutSettings s;
    s.size = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.wrap = wrap_;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    s.overflow = overflow_;
    s.box = size;
    return s;
}

const TextLayout& Label::LayoutFor(Vec2 size) {
    Prepare();
    // Only one layout is kept. Asking for another size replaces it, along with UsedFontSize and
    // whatever an earlier returned reference points to.
    if (cacheVersion_ == version_ && cacheBox_ == size) return cache_;
    ChainMeasure measure(FontLibrary::Get(), chain_);
    LayoutSettings s = Settings(size);
    // The lower bound is capped at the set size, so a minimum of 30 on a label of size 20 cannot
    // enlarge the text.
    if (bestFit_) s.size = LabelLayout::BestFit(chars_, measure, s, std::min(minFontSize_, fontSize_));
    cache_ = LabelLayout::Build(chars_, measure, s);
    cacheVersion_ = version_;
    cacheBox_ = size;
    return cache_;
}

Vec2 Label::PreferredSize() {
    Prepare();
    ChainMeasure measure(FontLibrary::Get(), chain_);
    // An empty box sets no limits, and best fit is not applied, so the answer is for the full font
    // size.
    LayoutSettings s = Settings({});
    s.wrap = false;
    return LabelLayout::Build(chars_, measure, s).extent;
}

float Label::PreferredHeight(float width) {
    Prepare();
    ChainMeasure measure(FontLibrary::Get(), chain_);
    // A height of 0 means no height limit. The extent is taken before any cutting, so an ellipsis
    // setting does not shorten the result.
    LayoutSettings s = Settings({width, 0});
    return LabelLayout::Build(chars_, measure, s).extent.y;
}

Vec2 Label::CaretPoint(const TextLayout& layout, int index, Vec2 box) const {
    if (layout.lines.empty()) {
        // No text yet: where the first character would go.
        const float lineBox = (layout.metrics.ascent + layout.metrics.descent) * layout.size;
        float x = 0, top = 0;
        if (horizontal_ == HorizontalAlign::Center) x = box.x / 2;
        if (horizontal_ == HorizontalAlign::Right) x = box.x;
        if (vertical_ == VerticalAlign::Middle) top = (box.y - lineBox) / 2;
        if (vertical_ == VerticalAlign::Bottom) top = box.y - lineBox;
        return {x, top + layout.metrics.ascent * layout.size};
    }
    // Picks the first line whose source range reaches the index. For "ab" and "cd" split by a
    // newline, the first line has sourceEnd 2: index 2 stands after "b", index 3 before "c". At a
    // soft wrap the shared index stays at the end of the upper line. The last line takes whatever
    // is left, including indexes past the end or in lines that were cut.
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const LayoutLine& line = layout.lines[li];
        const bool last = li + 1 == layout.lines.size();
        if (index > line.sourceEnd && !last) continue;
        float x = 0;
        for (int g = line.begin; g < line.end; ++g) {
            const PlacedGlyph& glyph = layout.glyphs[static_cast<std::size_t>(g)];
            if (glyph.source >= index) {
                x = glyph.x;
                break;
            }
            x = glyph.x + glyph.advance;
        }
        return {line.left + x, line.baseline};
    }
    return {};
}

void Label::Populate(std::vector<UiMesh>& meshes, const Rect& rect) {
    const TextLayout& layout = LayoutFor(rect.Size());
    lastOverflowed_ = layout.overflowed;
    FontLibrary& library = FontLibrary::Get();
    FontAtlas& atlas = library.Atlas();
    const float size = layout.size;
    const int bucket = FontLibrary::Bucket(size);
    // Glyph images are made at the bucket size and scaled to the real one. With size 36 and a
    // bucket of 48, scale is 0.75, so an outline of 3 becomes 16 quarter pixels and a glow of 6
    // becomes 8 pixels.
    const float scale = size / float(bucket);
    const float top = rect.y + rect.h;
    // Outline and glow are given in canvas units; the atlas holds them in pixels of the bucket.
    const int outlineQuarters = int(std::lround(outlineWidth_ / scale * 4));
    const int glowPixels = int(std::lround(glowSize_ / scale));

    // One mesh per pass and atlas page, made in pass order: glow under outline under the letters.
    std::map<std::pair<int, int>, std::size_t> meshOf;
    // The map keeps indexes because adding a mesh can move the vector's storage. For the same
    // reason the returned reference is good only until the next call.
    auto meshFor = [&](int pass, int page) -> UiMesh& {
        auto [it, added] = meshOf.try_emplace({pass, page}, meshes.size());
        if (added) {
            UiMesh mesh;
            mesh.texture = atlas.Texture(page);
            meshes.push_back(std::move(mesh));
        }
        return meshes[it->second];
    };
    auto emitPass = [&](int pass, int outline, int glow, const Color* fixed) {
        for (const LayoutLine& line : layout.lines)
            for (int gi = line.begin; gi < line.end; ++gi) {
                const PlacedGlyph& g = layout.glyphs[static_cast<std::size_t>(gi)];
                const GlyphImage& image = library.Glyph(g.face, g.c, bucket, outline, glow);
                if (image.empty) continue;
                Color c = fixed ? *fixed : (g.tinted ? g.color : color);
                // A fixed or tagged colour has its own alpha, so it is multiplied by the label's
                // to fade together: a glow of 0.6 on a label of 0.5 is drawn at 0.3. The label's
                // own colour already contains that alpha.
                c.a *= fixed || g.tinted ? color.a : 1.f;
                const float left = rect.x + line.left + g.x + image.left * scale;
                const float glyphTop = top - line.baseline + image.top * scale;
                PushQuad(meshFor(pass, image.page), left, glyphTop, left + image.width * scale,
                         glyphTop - image.height * scale, c, image.uv);
            }
    };
    if (glowPixels > 0) emitPass(0, 0, glowPixels, &glowColor_);
    if (outlineQuarters > 0) emitPass(1, outlineQuarters, 0, &outlineColor_);
    emitPass(2, 0, 0, nullptr);

    // Carets and underlines come from the atlas's solid patch so they batch with the letters.
    const Rect white = atlas.WhiteUv();
    if (underlineEnd_ > underlineBegin_) {
        const float thickness = std::max(2.f, size * 0.06f);
        for (const LayoutLine& line : layout.lines) {
            // The bounds start inverted, so a line without underlined characters fails the test
            // below and gets no quad. Text that wraps gets one bar per line.
            float x0 = 1e30f, x1 = -1e30f;
            for (int gi = line.begin; gi < line.end; ++gi) {
                const PlacedGlyph& g = layout.glyphs[static_cast<std::size_t>(gi)];
                if (g.source < underlineBegin_ || g.source >= underlineEnd_) continue;
                x0 = std::min(x0, g.x);
                x1 = std::max(x1, g.x + g.advance);
            }
            if (x1 <= x0) continue;
            const float y = top - line.baseline - layout.metrics.descent * size * 0.4f;
            PushQuad(meshFor(2, 0), rect.x + line.left + x0, y, rect.x + line.left + x1, y - thickness, color, white);
        }
    }
    if (caret_ >= 0) {
        const Vec2 at = CaretPoint(layout, caret_, rect.Size());
        const float width = std::max(2.f, size * 0.07f);
        const float x = rect.x + at.x - width / 2;
        // The caret spans the full ascent and descent of the layout, so its height does not change
        // with the letters beside it.
        const float y0 = top - at.y + layout.metrics.ascent * size;
        const float y1 = top - at.y - layout.metrics.descent * size;
        PushQuad(meshFor(2, 0), x, y0, x + width, y1, caretColor_, white);
    }
    atlas.Flush();
}

}  // namespace engine
