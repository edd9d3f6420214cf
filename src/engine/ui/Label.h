#pragma once
// A text on the canvas: UTF-8 with optional colour tags, one font family with fallbacks for Chinese,
// Japanese and Korean, alignment, wrapping, shrink to fit, ellipsis, outline and glow. It also
// answers how much room its text wants and whether the text overflowed the rectangle it was given,
// which the content size fitter and the layout checks use. Text fields draw their caret and the
// underline of unfinished input-method text through it.
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/LabelLayout.h"

namespace engine {

// A font as the language settings hand it out: a family with the outline or glow that goes with
// it (plain, outlined, thinly outlined, glowing). A label takes it in one go when the language
// or its fonts change.
struct LabelStyle {
    std::string font = "LeagueSpartan";
    TextLanguage language = TextLanguage::Auto;
    float outlineWidth = 0;
    Color outlineColor = Color::Rgb(0x2b1d2e);
    float glowSize = 0;
    Color glowColor = Color::Rgb(0xffffff, 0.6f);
};
BOOST_DESCRIBE_STRUCT(LabelStyle, (), (font, language, outlineWidth, outlineColor, glowSize, glowColor))

class Label : public Graphic {
public:
    // The game's ink: outlines on coloured buttons and text on cream.
    static constexpr Color kInk = Color::Rgb(0x2b1d2e);

    Label();

    void SetText(std::string text);
    const std::string& Text() const { return text_; }
    // The font family, by the name the font library knows it by.
    void SetFont(std::string family);
    const std::string& Font() const { return font_; }
    void SetFontSize(float size);
    float FontSize() const { return fontSize_; }
    void SetLanguage(TextLanguage language);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    void SetLineSpacing(float spacing);
    void SetWrap(bool wrap);
    // Off: the text is shown exactly as given, tags and all. Use it for anything from outside.
    void SetRichText(bool richText);
    bool RichText() const { return richText_; }
    // Shrinks the text as far as minSize when it does not fit at the set size.
    void SetBestFit(bool bestFit, float minSize);
    void SetOverflow(TextOverflow overflow);
    void SetOutline(float width, Color outlineColor = kInk);
    void SetGlow(float size, Color glowColor);
    void SetColor(Color c);
    void SetStyle(const LabelStyle& style);
    LabelStyle Style() const;

    // The size the text needs at the set font size, on one line per paragraph.
    Vec2 PreferredSize();
    // The height the text needs when wrapped to a width.
    float PreferredHeight(float width);
    // The layout for a rectangle of this size (cached until something changes).
    const TextLayout& LayoutFor(Vec2 size);
    // Whether the text needed more room than the rectangle it was last drawn in (or this size).
    bool Overflowed() const { return lastOverflowed_; }
    bool Overflows(Vec2 size) { return LayoutFor(size).overflowed; }
    // The font size used at the last layout, after shrinking to fit.
    float UsedFontSize() const { return cache_.size; }

    // For text fields: a caret before character index (-1: none), and an underline under the
    // characters [begin, end). Indexes count characters of the shown text.
    void SetCaret(int index, Color caretColor);
    void SetUnderline(int begin, int end);
    int Caret() const { return caret_; }
    int UnderlineBegin() const { return underlineBegin_; }
    int UnderlineEnd() const { return underlineEnd_; }

    void Populate(std::vector<UiMesh>& meshes, const Rect& rect) override;
    void OnFieldsLoaded() override { Changed(); }

    static void Describe(Fields<Label>& f) {
        f.Inherit<Graphic>();
        f.Add("text", &Label::text_);
        f.Add("font", &Label::font_);
        f.Add("fontSize", &Label::fontSize_);
        f.Add("language", &Label::language_);
        f.Add("alignment", &Label::horizontal_);
        f.Add("verticalAlignment", &Label::vertical_);
        f.Add("lineSpacing", &Label::lineSpacing_);
        f.Add("wrap", &Label::wrap_);
        f.Add("richText", &Label::richText_);
        f.Add("bestFit", &Label::bestFit_);
        f.Add("minFontSize", &Label::minFontSize_);
        f.Add("overflow", &Label::overflow_);
        f.Add("outlineWidth", &Label::outlineWidth_);
        f.Add("outlineColor", &Label::outlineColor_);
        f.Add("glowSize", &Label::glowSize_);
        f.Add("glowColor", &Label::glowColor_);
    }

private:
    void Changed();
    void Prepare();
    LayoutSettings Settings(Vec2 size) const;
    // Where the caret before a character index sits: pen x from the box's left, and the line's baseline.
    Vec2 CaretPoint(const TextLayout& layout, int index, Vec2 box) const;

    std::string text_;
    std::string font_ = "LeagueSpartan";
    float fontSize_ = 40;
    TextLanguage language_ = TextLanguage::Auto;
    HorizontalAlign horizontal_ = HorizontalAlign::Center;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    float lineSpacing_ = 1;
    bool wrap_ = true;
    bool richText_ = true;
    bool bestFit_ = false;
    float minFontSize_ = 30;
    TextOverflow overflow_ = TextOverflow::Overflow;
    float outlineWidth_ = 0;
    Color outlineColor_ = kInk;
    float glowSize_ = 0;
    Color glowColor_ = Color::Rgb(0xffffff, 0.6f);

    int caret_ = -1;
    Color caretColor_ = Color::White();
    int underlineBegin_ = 0, underlineEnd_ = 0;

    // Derived from the fields above; rebuilt when they change.
    bool prepared_ = false;
    std::vector<RichChar> chars_;
    std::vector<int> chain_;
    int version_ = 0;
    int cacheVersion_ = -1;
    Vec2 cacheBox_;
    TextLayout cache_;
    bool lastOverflowed_ = false;
};

// Registers Label and TextField for templates.
void RegisterTextComponents();

}  // namespace engine
