#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Drawn pictures on the offscreen video driver. The camera shows 8 units of height on 160 pixels;
// a sprite at the origin covers x 35..55 and y 70..90, centre (45, 80).
struct PictureTest : PictureFixture {
    SpriteRenderer& Sprite(const char* name, Vec2 at = {}, int order = 0, SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.SetSprite(name);
        s.order = order;
        return s;
    }
};

void ExpectColor(Color got, Color want, const char* what) {
    constexpr float kTolerance = 2.5f / 255;
    EXPECT_NEAR(got.r, want.r, kTolerance) << what;
    EXPECT_NEAR(got.g, want.g, kTolerance) << what;
    EXPECT_NEAR(got.b, want.b, kTolerance) << what;
}

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

}  // namespace

TEST_F(PictureTest, PremultipliedPicturesBlendRight) {
    renderer->SetClearColor(kWhite);
    Sprite("test/soft");                                      // right half is green at half coverage
    Sprite("test/red", {0, 2}).color = Color{1, 1, 1, 0.5f};  // a half-transparent tint
    Step();
    ExpectColor(Pixel(39, 80), kGreen, "opaque half");
    // Half green over white: a straight-alpha blend of premultiplied texels would give 0.75 green.
    ExpectColor(Pixel(51, 80), Color{0.5f, 1, 0.5f}, "half-covered half");
    ExpectColor(Pixel(45, 40), Color{1, 0.5f, 0.5f}, "tinted sprite");
    ExpectColor(Pixel(10, 10), kWhite, "background");
}

TEST_F(PictureTest, SortingDecidesWhatIsOnTop) {
    // Layer beats order; order beats depth; depth beats submission.
    Sprite("test/blue", {0, 0}, 100);
    Sprite("test/red", {0, 0}, -100).sortingLayer = "Front";
    Sprite("test/red", {0, 2}, 1);
    Sprite("test/blue", {0, 2}, 0);
    SpriteRenderer& nearer = Sprite("test/red", {0, -2});
    nearer.Owner().SetPosition(Vec3{0, -2, -1});
    Sprite("test/blue", {0, -2});
    Step();
    ExpectColor(Pixel(45, 80), kRed, "layer");
    ExpectColor(Pixel(45, 40), kRed, "order");
    ExpectColor(Pixel(45, 120), kRed, "depth");
}

TEST_F(PictureTest, ASortingGroupSortsAUnitAsOne) {
    // Unit A stands behind unit B, but its body has a high order of its own. Without groups it
    // would cut through B; with them A is drawn wholly before B.
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<SortingGroup>().order = 0;
    SceneObject& b = SceneObject::Create("B");
    b.AddComponent<SortingGroup>().order = 1;
    Sprite("test/red", {}, 50, &a);
    Sprite("test/blue", {}, 0, &b);
    Sprite("test/white", {0.25f, 0}, -5, &b).size = {0.25f, 0.25f};  // inside B, below B's body
    Step();
    ExpectColor(Pixel(45, 80), kBlue, "B over A");
    a.GetComponent<SortingGroup>()->order = 2;
    Step();
    ExpectColor(Pixel(45, 80), kRed, "A over B");
    b.GetComponent<SortingGroup>()->order = 3;
    Step();
    ExpectColor(Pixel(50, 80), kBlue, "members keep their own order inside the group");
}

TEST_F(PictureTest, AFlashTurnsTheSpriteWhite) {
    SpriteRenderer& full = Sprite("test/red", {-1, 0});
    SpriteRenderer& half = Sprite("test/soft", {1, 0});
    full.Flash(kWhite, 1);
    half.Flash(kWhite, 0.5f);
    Step();
    ExpectColor(Pixel(25, 80), kWhite, "full flash");
    // Half a white flash over the opaque green half, and over the half-covered half the silhouette
    // keeps the coverage: nothing spills onto the background.
    ExpectColor(Pixel(59, 80), Color{0.5f, 1, 0.5f}, "half flash, opaque");
    ExpectColor(Pixel(71, 80), Color{0.25f, 0.625f, 0.25f}, "half flash, half covered");
    full.Flash(kWhite, 0);
    Step();
    ExpectColor(Pixel(25, 80), kRed, "flash over");
}

TEST_F(PictureTest, AdditiveSlicedAndFlippedSprites) {
    Sprite("test/red");
    Sprite("test/blue").blend = Blend::Additive;
    SpriteRenderer& panel = Sprite("test/panel", {0, 2.5f});
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {3, 2};  // 60 x 40 pixels; the 4 px border stays 5 pixels
    SpriteRenderer& corner = Sprite("test/red_corner", {0, -3});
    corner.flipX = true;  // pivot at its bottom left: flipped, it extends to the left
    Step();
    ExpectColor(Pixel(45, 80), Color{1, 0, 1}, "additive");
    ExpectColor(Pixel(17, 31), kRed, "panel border");
    ExpectColor(Pixel(25, 36), kGreen, "panel inside, past the border");
    ExpectColor(Pixel(45, 30), kGreen, "panel middle");
    ExpectColor(Pixel(35, 130), kRed, "flipped sprite");
    ExpectColor(Pixel(55, 130), kBlack, "not where it would be unflipped");
}

TEST_F(PictureTest, BlurSoftensWhatIsBelowThePopupOnly) {
    Sprite("test/red", {-1, 0});                          // x 15..35
    Sprite("test/white", {1, 0}).sortingLayer = "Popup";  // x 60..70, y 75..85
    Step();
    ExpectColor(Pixel(16, 80), kRed, "sharp inside");
    ExpectColor(Pixel(13, 80), kBlack, "sharp outside");
    auto& blur = SceneObject::Create("Popup").AddComponent<BlurBehind>();
    blur.sortingLayer = "Popup";
    blur.strength = 8;
    Step();
    EXPECT_LT(Pixel(16, 80).r, 0.9f);
    EXPECT_GT(Pixel(13, 80).r, 0.1f);
    ExpectColor(Pixel(65, 80), kWhite, "the popup stays sharp");
    ExpectColor(Pixel(65, 72), kBlack, "and its edge too");
    blur.SetEnabled(false);
    Step();
    ExpectColor(Pixel(13, 80), kBlack, "blur only while requested");
}

TEST_F(PictureTest, SavesThePictureAsPng) {
    renderer->SetClearColor(Color::Rgb(0x382c5e));
    Sprite("test/red", {-1, 1}, 0);
    auto& goo = SceneObject::Create("Goo").AddComponent<ParticleSystem>();
    goo.Owner().SetPosition(Vec2{0.5f, -1.5f});
    goo.rate = 0;
    goo.bursts = {{0, 40}};
    goo.speed = {0.5f, 2};
    goo.spread = 360;
    goo.startColor = Color::Rgb(0x6fcf3f);
    goo.endColor = Color::Rgb(0xffc233, 0);
    goo.startSize = {0.15f, 0.3f};
    for (int i = 0; i < 20; ++i) Step();
    const auto path = TestFolder("picture") / "scene.png";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(renderer->SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 90);
    EXPECT_EQ(rgba->h, 160);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels) + 60 * rgba->pitch + 25 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}
