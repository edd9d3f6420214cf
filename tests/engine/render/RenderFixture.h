#pragma once
// A small atlas written by the test itself, and engines with a headless or an offscreen renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsDrivers.h"

namespace rendertest {

using namespace engine;

inline uint32_t Rgba(int r, int g, int b, int a) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}

inline void SavePage(const std::filesystem::path& path, int w, int h, std::vector<uint32_t>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Page 0 (64 x 16): red, blue, a green square whose right half is half transparent (premultiplied),
// and a nine-slice panel with a red 4 px border around green. Page 1 (8 x 8): white.
// Folders of this test process's own, so parallel runs do not share files; removed at the end.
inline std::filesystem::path TestRoot() {
    return std::filesystem::temp_directory_path() / ("tilvaro-render-" + std::to_string(getpid()));
}
inline std::filesystem::path TestFolder(const std::string& name) { return TestRoot() / name; }

struct RemoveTestRoot : ::testing::Environment {
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(TestRoot(), ec);
    }
};
inline const bool kRemovesTestRoot = (::testing::AddGlobalTestEnvironment(new RemoveTestRoot), true);

inline std::filesystem::path WriteTestAtlas(const std::string& name) {
    const auto folder = TestFolder("atlas_" + name);
    std::filesystem::create_directories(folder);
    std::vector<uint32_t> page(64 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t& p = page[std::size_t(y * 64 + x)];
            const int lx = x % 16;
            if (x < 16)
                p = Rgba(255, 0, 0, 255);
            else if (x < 32)
                p = Rgba(0, 0, 255, 255);
            else if (x < 48)
                p = lx < 8 ? Rgba(0, 255, 0, 255) : Rgba(0, 128, 0, 128);
            else
                p = (lx < 4 || lx >= 12 || y < 4 || y >= 12) ? Rgba(255, 0, 0, 255) : Rgba(0, 255, 0, 255);
        }
    std::vector<uint32_t> white(8 * 8, Rgba(255, 255, 255, 255));
    SavePage(folder / "page0.png", 64, 16, page);
    SavePage(folder / "page1.png", 8, 8, white);
    std::ofstream(folder / "atlas.json") << R"({"pages": ["page0.png", "page1.png"], "sprites": {
        "test/red": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16},
        "test/red_corner": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0, 0]},
        "test/blue": {"page": 0, "x": 16, "y": 0, "w": 16, "h": 16},
        "test/soft": {"page": 0, "x": 32, "y": 0, "w": 16, "h": 16},
        "test/panel": {"page": 0, "x": 48, "y": 0, "w": 16, "h": 16, "border": [4, 4, 4, 4]},
        "test/white": {"page": 1, "x": 0, "y": 0, "w": 8, "h": 8, "silhouette": {"page": 1, "x": 0, "y": 0, "w": 8, "h": 8}}
    }})";
    return folder;
}

// A headless renderer of 90 x 160 pixels (a 9:16 picture) under a camera showing 8 units of
// height: 20 pixels a unit, and a 16 px sprite at 16 pixels per unit is 20 pixels wide.
struct HeadlessFixture : ::testing::Test {
    VirtualClock clock;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(clock, 7);
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;

    virtual SDL_Renderer* MakeSdl() { return nullptr; }
    void SetUp() override {
        SDL_Renderer* sdl = MakeSdl();
        renderer = &engine->AddService<Renderer>(sdl);
        renderer->SetTargetSize({90, 160});
        renderer->SetPixelsPerUnit(16);
        renderer->SetSortingLayers({"Back", "Default", "Front", "Popup"});
        ASSERT_TRUE(
            renderer->LoadAtlases(WriteTestAtlas(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        SceneObject& cam = SceneObject::Create("Camera");
        camera = &cam.AddComponent<Camera>();
        camera->size = 4;
    }
    void Step(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        engine->Frame();
    }
};

// The same with real drawing on the offscreen video driver.
struct PictureFixture : HeadlessFixture {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Renderer* MakeSdl() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
        EXPECT_TRUE(window) << SDL_GetError();
        sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        EXPECT_TRUE(sdl) << SDL_GetError();
        KeepGraphicsDriversLoaded();
        return sdl;
    }
    void TearDown() override {
        // TILVARO_PICTURES=folder keeps each test's last picture for a look.
        if (const char* folder = std::getenv("TILVARO_PICTURES"))
            renderer->SavePng(std::filesystem::path(folder) /
                              (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"));
        // The renderer's textures go with the engine's services, before the SDL renderer.
        engine.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Color Pixel(int x, int y) {
        auto c = renderer->ReadPixel(x, y);
        EXPECT_TRUE(c) << "no pixel at " << x << ", " << y;
        return c.value_or(Color{-1, -1, -1, -1});
    }
};

}  // namespace rendertest
