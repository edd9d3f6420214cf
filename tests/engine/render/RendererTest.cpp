/*
 * Checks the renderer mostly through its per-frame counters, so no pixels are needed. The fixture
 * writes and loads a fresh atlas before each test; a test then registers drawables or builds scene
 * objects, calls Step() to run one engine frame, and reads the draw calls, triangles and culled
 * quads of that frame. Counters describe the last frame only, so a change to the scene shows up
 * after the next Step(). The remaining tests check the atlas index, the camera mapping, the
 * portrait viewport and components built from templates.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../ErrorLog.h"
#include "RenderFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Adds quads of the given sprites with the given keys, in the order given.
struct QuadList : Drawable {
    // The members' order matters: the tests fill it with braces as {frame, key, position} and
    // leave blend and clip at their defaults unless the case is about them.
    struct Quad {
        const SpriteFrame* frame;
        DrawKey key;
        Vec2 at;  // target pixels
        Blend blend = Blend::Normal;
        // A default clip does not restrict the quad; the tests switch one on with {true,
        // rectangle}, in target pixels.
        ClipRect clip;
    };
    std::vector<Quad> quads;
    // Positions are target pixels with y pointing down, while sprites have y pointing up, hence
    // the scale of -1 in y. At scale 1 a 16 px sprite covers 16 target pixels.
    void EmitDraws(Renderer& r) override {
        for (const Quad& q : quads)
            r.AddQuad(q.key, *q.frame, Affine::Make(q.at, 0, {1, -1}), Color::White(), q.blend, q.clip);
    }
};

using Errors = testlog::ErrorLog;

using RendererTest = HeadlessFixture;

}  // namespace

TEST_F(RendererTest, ReadsTheAtlasIndex) {
    const SpriteFrame* red = renderer->FindSprite("test/red");
    const SpriteFrame* blue = renderer->FindSprite("test/blue");
    const SpriteFrame* white = renderer->FindSprite("test/white");
    ASSERT_TRUE(red && blue && white);
    // Red and blue lie on page 0 and white on page 1. The batching tests below depend on this
    // split.
    EXPECT_EQ(red->texture, blue->texture);
    EXPECT_FALSE(white->texture == red->texture);
    // Texture coordinates are fractions of the page: x = 16/64, width = 16/64, and the full height
    // of 16/16.
    EXPECT_EQ(blue->uv, (Rect{0.25f, 0, 0.25f, 1}));
    EXPECT_EQ(blue->size, (Vec2{16, 16}));
    EXPECT_EQ(renderer->TextureSize(blue->texture), (Vec2{64, 16}));
    EXPECT_EQ(renderer->FindSprite("test/red_corner")->pivot, (Vec2{0, 0}));
    // Without a "pivot" in the index the pivot is the centre.
    EXPECT_EQ(red->pivot, (Vec2{0.5f, 0.5f}));
    const SpriteFrame* panel = renderer->FindSprite("test/panel");
    // Four borders of 4 px each.
    EXPECT_EQ(panel->borderLeft + panel->borderRight + panel->borderTop + panel->borderBottom, 16);
    // Every sprite can flash: a silhouette from the index, or one made from the page's alpha.
    EXPECT_TRUE(red->silhouette && !(red->silhouette == red->texture));
    // The index gives white its own rectangle on page 1 as silhouette, so no extra texture is made
    // for it.
    EXPECT_EQ(white->silhouette, white->texture);
    EXPECT_EQ(renderer->FindSprite("test/none"), nullptr);
}

TEST_F(RendererTest, ABadAtlasIsReportedAndAGoodOneStays) {
    const int generation = renderer->AtlasGeneration();
    const auto folder = WriteTestAtlas("bad");
    // Collects the error lines logged from here on; the count at the end covers all the loads
    // below.
    Errors errors;
    // No index, and a page that is not there: nothing changes.
    EXPECT_FALSE(renderer->LoadAtlases(folder / "nowhere"));
    std::ofstream(folder / "atlas.json") << R"({"pages": ["page0.png", "gone.png"], "sprites": {}})";
    EXPECT_FALSE(renderer->LoadAtlases(folder));
    std::ofstream(folder / "atlas.json") << R"({"pages": [], "sprites": [)";
    EXPECT_FALSE(renderer->LoadAtlases(folder));
    // An unchanged generation shows that the refused loads did not replace the atlas from SetUp.
    EXPECT_EQ(renderer->AtlasGeneration(), generation);
    EXPECT_TRUE(renderer->FindSprite("test/red"));
    // A bad sprite is named and left out; the rest load.
    std::ofstream(folder / "atlas.json") << R"({"pages": ["page0.png"], "sprites": {
        "ok": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16},
        "wide": {"page": 0, "x": 60, "y": 0, "w": 16, "h": 16},
        "far": {"page": 3, "x": 0, "y": 0, "w": 1, "h": 1},
        "pivot": {"page": 0, "x": 0, "y": 0, "w": 1, "h": 1, "pivot": "middle"}}})";
    // False here means "loaded with errors": the new atlas has taken over, so "ok" is found and
    // the old "test/red" is gone. "wide" would end at 60 + 16 = 76 on a page 64 wide, "far" names
    // page 3 of a single page, and "pivot" has text where two numbers belong.
    EXPECT_FALSE(renderer->LoadAtlases(folder));
    EXPECT_TRUE(renderer->FindSprite("ok"));
    EXPECT_FALSE(renderer->FindSprite("wide"));
    EXPECT_FALSE(renderer->FindSprite("far"));
    EXPECT_FALSE(renderer->FindSprite("test/red"));
    // Three refused loads and three bad sprites make six lines.
    ASSERT_EQ(errors.lines.size(), 6u);
    for (const char* name : {"\"wide\"", "\"far\"", "\"pivot\""})
        EXPECT_TRUE(std::any_of(errors.lines.begin(), errors.lines.end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos;
        })) << name;
}

TEST_F(RendererTest, RunsOnOneTextureGoOutAsOneCall) {
    QuadList list;
    renderer->Register(list);
    const SpriteFrame* red = renderer->FindSprite("test/red");
    const SpriteFrame* blue = renderer->FindSprite("test/blue");
    const SpriteFrame* white = renderer->FindSprite("test/white");
    // All quads share layer 1 and have rising orders 0 to 199, so the sorted sequence is known.
    // Red and blue alternate but share a page, which is why they still form a single run.
    for (int i = 0; i < 200; ++i) list.quads.push_back({i % 2 ? red : blue, {1, i}, {45, 80}});
    Step();
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 1);
    // Two triangles a quad.
    EXPECT_EQ(renderer->TrianglesLastFrame(), 400);

    // Interleaved pages break every run, unless sorting brings each page together.
    for (std::size_t i = 0; i < 200; i += 2) list.quads[i].frame = white;
    Step();
    // White now sits at the even places and red at the odd ones, so each quad changes the texture.
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 200);
    // 1000 is above the highest red order, 199, so 100 red quads come first and 100 white ones
    // after them.
    for (std::size_t i = 0; i < 200; i += 2) list.quads[i].key.order = 1000;
    Step();
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 2);

    // Submission order does not matter, only the key: layer, then order.
    list.quads = {{red, {2, 0}, {45, 80}}, {white, {0, 5}, {45, 80}}, {red, {1, 0}, {45, 80}}};
    Step();
    // Sorted by layer: white (0), red (1), red (2). The two reds meet, although white was
    // submitted between them.
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 2);
    list.quads[1].key = {1, 1};
    Step();
    // White at layer 1, order 1 now falls between red at {1, 0} and red at {2, 0} and splits the
    // run.
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 3);

    // A change of blend or clip starts a new call.
    list.quads = {{red, {}, {45, 80}},
                  {red, {}, {45, 80}, Blend::Additive},
                  {red, {}, {45, 80}, Blend::Additive, {true, {0, 0, 90, 100}}}};
    Step();
    // The texture and the key are the same for all three, but no two share both blend and clip, so
    // none can be merged.
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 3);
    // The list is local to the test while the renderer belongs to the fixture and outlives it, so
    // the renderer must let go of it here.
    renderer->Unregister(list);
}

TEST_F(RendererTest, CullsWhatFallsOutsideThePictureOrItsClip) {
    QuadList list;
    renderer->Register(list);
    const SpriteFrame* red = renderer->FindSprite("test/red");
    // The pivot is the centre, so a quad reaches 8 px to each side: at x = -7 it spans -15 to 1
    // and still shows, at x = -9 it spans -17 to -1 and does not. The last one starts at x = 37,
    // well past its clip's end at 10.
    list.quads = {
        {red, {}, {45, 80}},                                         // inside
        {red, {}, {-7, 80}},                                         // one pixel still in
        {red, {}, {-9, 80}},                                         // just out to the left
        {red, {}, {45, 500}},                                        // below
        {red, {}, {45, 80}, Blend::Normal, {true, {0, 0, 10, 10}}},  // outside its clip
    };
    Step();
    EXPECT_EQ(renderer->CulledLastFrame(), 3);
    // Two of the five quads survive, with two triangles each.
    EXPECT_EQ(renderer->TrianglesLastFrame(), 4);
    renderer->Unregister(list);
}

TEST_F(RendererTest, CameraMapsWorldToPixels) {
    struct Case {
        Vec2 position;
        float zoom;
        Vec2 shake;
        Vec2 world;
        Vec2 pixel;
    };
    // Camera size 4 is half the visible height: 8 units over 160 px give 20 px a unit. World (1,
    // 1) is therefore 45 + 20 and 80 - 20; at zoom 2 a unit is 40 px, giving (85, 40).
    const Case cases[] = {
        {{0, 0}, 1, {}, {0, 0}, {45, 80}},            // centre
        {{0, 0}, 1, {}, {1, 1}, {65, 60}},            // 20 px a unit, y up becomes y down
        {{0, 0}, 1, {}, {-2.25f, 4}, {0, 0}},         // top left corner
        {{10, -3}, 1, {}, {10, -3}, {45, 80}},        // follows its object
        {{0, 0}, 2, {}, {1, 1}, {85, 40}},            // zoom 2 halves the visible height
        {{0, 0}, 1, {0.5f, 0}, {0.5f, 0}, {45, 80}},  // shake moves the view, not the object
    };
    // Position, zoom and shake are all set anew in each round, so no case inherits from the one
    // before.
    for (const Case& c : cases) {
        camera->Owner().SetPosition(c.position);
        camera->zoom = c.zoom;
        camera->shakeOffset = c.shake;
        const Vec2 p = camera->WorldToScreen(c.world);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.pixel.y, 1e-3) << c.world.x << "," << c.world.y;
        // The way back must undo position, zoom and shake as well.
        const Vec2 back = camera->ScreenToWorld(c.pixel);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
    }
    EXPECT_EQ(renderer->MainCamera(), camera);
    camera->SetEnabled(false);
    // A disabled camera does not count, and there is no other one to take its place.
    EXPECT_EQ(renderer->MainCamera(), nullptr);
}

TEST_F(RendererTest, ThePictureStaysPortraitWithBarsBeyond) {
    struct Case {
        Vec2 target;
        Rect viewport;
    };
    // Aspects from 9:16 to 9:21 fill the target. At 1000 x 1000 the width is limited to 1000 *
    // 9/16 = 562.5, given as 563, with the rest split over the sides; at 900 x 3000 the height is
    // limited to 900 * 21/9 = 2100, leaving 450 above and below. An empty target gives an empty
    // viewport.
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},   // 9:16
        {{1080, 2520}, {0, 0, 1080, 2520}},   // 9:21
        {{1000, 1000}, {218, 0, 563, 1000}},  // wider: bars at the sides
        {{900, 3000}, {0, 450, 900, 2100}},   // taller: bars above and below
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Renderer::PortraitViewport(c.target), c.viewport) << c.target.x << "x" << c.target.y;
    // The camera draws into the viewport, not the whole target.
    renderer->SetTargetSize({300, 160});
    // At 160 px high the viewport is 90 wide, from x = 105 to 195, with its centre at 150.
    EXPECT_EQ(camera->WorldToScreen({0, 0}), (Vec2{150, 80}));
}

TEST_F(RendererTest, HeadlessRunsEverythingButPixels) {
    SceneObject& o = SceneObject::Create("Unit");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite("test/red");
    sprite.Flash(Color::White(), 1);
    auto& particles = o.AddComponent<ParticleSystem>();
    // With steps of 1/60 s this is about one particle a frame.
    particles.rate = 60;
    Step();
    Step();
    EXPECT_GT(particles.ParticleCount(), 0);
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 3);  // sprite, its silhouette, the particles
    Errors errors;
    // There is no picture to save or read: saving fails with one logged error, and reading a pixel
    // gives an empty result.
    EXPECT_FALSE(renderer->SavePng(TestFolder("headless.png")));
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_FALSE(renderer->ReadPixel(45, 80));
    // A destroyed drawable is never asked again.
    o.Destroy();
    Step();
    Step();
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 0);
}

TEST_F(RendererTest, TemplatesNameSpritesAndLayers) {
    // Makes the component names used in the JSON below known before any template is instantiated.
    RegisterRenderComponents();
    const auto content = TestFolder("content");
    std::filesystem::create_directories(content / "templates");
    std::ofstream(content / "templates" / "Zombie.json") << R"({"name": "Zombie", "components": {
        "SortingGroup": {"sortingLayer": "Front", "order": 3},
        "Sprite": {"sprite": "test/blue", "flipX": true, "drawMode": "Sliced", "size": [2, 1]},
        "Particles": {"bursts": [{"time": 0, "count": 4}], "rate": 0, "space": "Local", "sprite": null}}})";
    std::ofstream(content / "templates" / "Ghost.json")
        << R"({"name": "Ghost", "components": {"Sprite": {"sprite": "test/nobody"}}})";
    auto& resources = engine->AddService<Resources>(content, content);
    auto& templates = engine->AddService<Templates>(resources);
    SceneObject* zombie = templates.Instantiate("Zombie");
    ASSERT_TRUE(zombie);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(templates.Errors().empty()) << templates.Errors().front();
    auto* sprite = zombie->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sprite.Get(), renderer->FindSprite("test/blue"));
    EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Sliced);
    Step();  // particles start playing before their first frame
    // One burst of 4 at time 0 with a rate of 0, so the count is exact and does not depend on the
    // step length.
    EXPECT_EQ(zombie->GetComponent<ParticleSystem>()->ParticleCount(), 4);
    // Copies keep their sprite.
    SceneObject& copy = CopyObject(*zombie, nullptr);
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sprite.Name(), "test/blue");

    templates.Instantiate("Ghost");
    // Must stop the test on a mismatch, because the next line indexes the first error.
    ASSERT_EQ(templates.Errors().size(), 1u);
    EXPECT_NE(templates.Errors()[0].find("unknown sprite \"test/nobody\""), std::string::npos) << templates.Errors()[0];
}
