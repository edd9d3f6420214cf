#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

struct LabelFixture : ::testing::Test {
    VirtualClock clock;
    Engine engine{clock};
    FontLibrary& fonts = FontLibrary::Get();

    Label& MakeLabel(const std::string& text, float size = 40) {
        Label& label = SceneObject::Create("Label").AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(size);
        return label;
    }
};

int Quads(const UiMesh& mesh) { return static_cast<int>(mesh.indices.size() / 6); }

}  // namespace

TEST_F(LabelFixture, MeasuresWithoutAScreenWithKerningAndFallbackFaces) {
    const std::vector<int> latin = fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Auto, U"Tilvaro");
    const int spartan = latin.front();
    EXPECT_GT(fonts.Advance(spartan, 'A'), 0.3f);
    EXPECT_LT(fonts.Kerning(spartan, 'A', 'V'), -0.01f);
    EXPECT_NEAR(fonts.Kerning(spartan, 'H', 'H'), 0, 1e-6);
    // The main face covers Vietnamese; CJK characters go to the face of the text's language.
    EXPECT_EQ(fonts.FaceFor(latin, U'ế'), spartan);
    EXPECT_EQ(fonts.FaceFor(latin, U'ự'), spartan);
    const auto japanese = fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Japanese, U"");
    const auto korean = fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Korean, U"");
    const auto chinese = fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Chinese, U"");
    EXPECT_EQ(fonts.FaceFor(japanese, U'漢'), japanese[1]);
    EXPECT_EQ(fonts.FaceFor(chinese, U'漢'), chinese[1]);
    EXPECT_NE(japanese[1], chinese[1]);
    EXPECT_NE(korean[1], chinese[1]);
    EXPECT_EQ(fonts.FaceFor(latin, U'A'), spartan);
    // Left to guess, kana and hangul tell the language apart.
    EXPECT_EQ(fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Auto, U"漢字とかな")[1], japanese[1]);
    EXPECT_EQ(fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Auto, U"한국어")[1], korean[1]);
    EXPECT_EQ(fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Auto, U"汉字")[1], chinese[1]);

    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(fonts.Chain("NoSuchFont", TextLanguage::Latin, U"").front(), spartan);
    Log::RemoveListener(listener);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LabelFixture, PreferredSizeAndOverflowFollowTheMeasures) {
    Label& label = MakeLabel("Tiếng Việt");
    label.SetWrap(false);
    const Vec2 preferred = label.PreferredSize();
    const int face = fonts.Chain(FontLibrary::kDefaultFamily, TextLanguage::Auto, U"").front();
    const FaceMetrics metrics = fonts.Metrics(face);
    EXPECT_NEAR(preferred.y, (metrics.ascent + metrics.descent) * 40, 1e-3);
    EXPECT_GT(preferred.x, 150);
    EXPECT_FALSE(label.Overflows({preferred.x + 1, preferred.y + 1}));
    EXPECT_TRUE(label.Overflows({preferred.x - 1, preferred.y + 1}));
    EXPECT_TRUE(label.Overflows({preferred.x + 1, preferred.y - 1}));
    // Wrapped to half its width it takes two lines.
    label.SetWrap(true);
    EXPECT_NEAR(label.PreferredHeight(preferred.x * 0.6f), metrics.lineHeight * 40 + preferred.y, 1e-3);
    // Lines of CJK text are as tall as the CJK face needs; a character no face draws (bad bytes
    // decode to U+FFFD) shows as a question mark.
    EXPECT_GT(MakeLabel("漢字").PreferredSize().y, preferred.y * 1.2f);
    const TextLayout& bad = MakeLabel("a\xff").LayoutFor({});
    ASSERT_EQ(bad.glyphs.size(), 2u);
    EXPECT_EQ(bad.glyphs[1].c, U'?');
    // Twice the size, twice the room: measures scale with the size.
    label.SetFontSize(80);
    EXPECT_NEAR(label.PreferredSize().x, preferred.x * 2, 1e-3);
}

TEST_F(LabelFixture, BestFitPicksTheLargestSizeThatFits) {
    Label& label = MakeLabel("Collect every card to upgrade your truck", 90);
    const Vec2 box{520, 150};
    int expected = 0;
    for (int size = 90; size >= 30; --size) {
        label.SetFontSize(float(size));
        if (!label.Overflows(box)) {
            expected = size;
            break;
        }
    }
    ASSERT_GT(expected, 30);
    ASSERT_LT(expected, 90);
    label.SetFontSize(90);
    label.SetBestFit(true, 30);
    EXPECT_FALSE(label.Overflows(box));
    EXPECT_EQ(label.UsedFontSize(), float(expected));
    // Even the smallest size may not be enough; then it says so.
    EXPECT_TRUE(label.Overflows({60, 30}));
    EXPECT_EQ(label.UsedFontSize(), 30);
}

TEST_F(LabelFixture, DrawsGlowThenOutlineThenLettersFromTheAtlas) {
    std::vector<Rect> uploads;
    int created = 0;
    fonts.Atlas().SetTextures([&](int, int, const uint32_t*) { return TextureId{uint32_t(++created)}; },
                              [&](TextureId, const Rect& r, const uint32_t*) { uploads.push_back(r); });
    Label& label = MakeLabel("Hi <color=#ffc233>go</color> 漢");
    label.SetOutline(4);
    label.SetGlow(8, Color(1, 1, 0, 0.5f));
    label.color = Color(1, 1, 1, 0.5f);
    std::vector<UiMesh> meshes;
    const Rect rect{-300, -50, 600, 100};
    label.Populate(meshes, rect);
    ASSERT_EQ(meshes.size(), 3u);  // one page, three passes
    for (const UiMesh& mesh : meshes) {
        EXPECT_EQ(Quads(mesh), 5);  // spaces draw nothing
        EXPECT_EQ(mesh.texture, TextureId{1});
    }
    EXPECT_EQ(meshes[0].vertices[0].color, Color(1, 1, 0, 0.25f));
    EXPECT_EQ(meshes[1].vertices[0].color, Label::kInk.WithAlpha(0.5f));
    EXPECT_EQ(meshes[2].vertices[0].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(meshes[2].vertices[8].color, Color::Rgb(0xffc233, 0.5f));
    // The glyphs went up to the texture, and they lie inside the rectangle (centred by default).
    ASSERT_FALSE(uploads.empty());
    for (const Vertex& v : meshes[2].vertices) {
        EXPECT_GT(v.position.x, rect.x);
        EXPECT_LT(v.position.x, rect.x + rect.w);
        EXPECT_GT(v.position.y, rect.y);
        EXPECT_LT(v.position.y, rect.y + rect.h);
    }
    EXPECT_FALSE(label.Overflowed());
    // Drawing again adds no glyph pictures.
    uploads.clear();
    meshes.clear();
    label.Populate(meshes, rect);
    EXPECT_TRUE(uploads.empty());
}
