#pragma once
// The renderer: textures, atlases and sprite frames by name, sorting layers, cameras, and the
// frame's draw list. Anything visible implements Drawable and registers itself while it is live;
// in the draw phase the renderer asks each one for its triangles, sorts, batches and presents.
//
// It works without a window too (Renderer::Headless), so templates and tests that look up sprites
// run everywhere; then nothing is drawn.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Draw.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Camera;
class Renderer;

// Something that adds triangles in the draw phase.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void EmitDraws(Renderer& renderer) = 0;
};

class Renderer : public EngineService {
public:
    // Draws into the window's renderer. sdl may be nullptr for a renderer that draws nothing.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer() override;

    // ---- resources
    // Loads the baked atlases (pages and their index) from a folder; false and logged on failure.
    bool LoadAtlases(const std::filesystem::path& folder);
    const SpriteFrame* FindSprite(const std::string& name) const;
    // A texture from premultiplied RGBA pixels; Update replaces a region (glyph atlases).
    TextureId CreateTexture(int width, int height, const uint32_t* rgbaPremultiplied);
    void UpdateTexture(TextureId texture, const Rect& region, const uint32_t* rgbaPremultiplied);
    Vec2 TextureSize(TextureId texture) const;
    // A 1x1 white texture, so plain colour draws batch with pictures.
    TextureId White() const { return white_; }

    // ---- sorting layers, in drawing order; unknown names map to layer 0 with one warning
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayer(const std::string& name) const;

    // ---- the target
    Vec2 TargetSize() const;          // pixels
    void SetTargetSize(Vec2 pixels);  // headless targets
    // The part of the target that holds the portrait picture (bars beyond 9:16..9:21).
    Rect Viewport() const;
    void SetViewport(const Rect& pixels);
    SDL_Renderer* Sdl() const { return sdl_; }

    // ---- drawing
    void Register(Drawable& d);
    void Unregister(Drawable& d);
    void Add(const DrawKey& key, TextureId texture, Blend blend, std::span<const Vertex> vertices,
             std::span<const int> indices, const ClipRect& clip = {});
    // A textured quad from a sprite frame under a transform in target pixels (y down).
    void AddQuad(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Color color,
                 Blend blend = Blend::Normal, const ClipRect& clip = {});
    // A blurred copy of what is drawn below sorting layer `below`, drawn before it.
    void RequestBlur(int below, float strength);
    int DrawCallsLastFrame() const;
    int TrianglesLastFrame() const;

    // ---- cameras: the main camera maps world units to target pixels
    void SetMainCamera(Camera* camera);
    Camera* MainCamera() const;

    // Saves the last presented frame as PNG; false and logged on failure.
    bool SavePng(const std::filesystem::path& path);

    void Draw() override;
    void SceneUnloading(Scene&) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SDL_Renderer* sdl_;
    TextureId white_;
};

}  // namespace engine
