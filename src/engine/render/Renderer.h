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
#include "engine/core/Object.h"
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

// Something that moves by itself once a frame in the animation phase: particles.
class Simulated {
public:
    virtual ~Simulated() = default;
    virtual void Advance(const Time& time) = 0;
};

class Renderer : public EngineService {
public:
    // Draws into the window's renderer. sdl may be nullptr for a renderer that draws nothing.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer() override;
    // A renderer with no pictures, with a target of the given size in pixels.
    static std::unique_ptr<Renderer> Headless(Vec2 targetSize = {1080, 1920});
    bool IsHeadless() const { return sdl_ == nullptr; }

    // ---- resources
    // Loads the baked atlases (pages and their index) from a folder; false and logged on failure.
    // The folder holds atlas.json: {"pages": ["page0.png"], "sprites": {"group/name": {"page": 0,
    // "x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5], "border": [l, r, t, b],
    // "silhouette": {"page": 0, "x", "y", "w", "h"}}}} with x, y from the page's top left and the
    // pivot from the bottom left. Sprites without a silhouette get one made from their alpha.
    // Loading again replaces every atlas; SpriteRefs notice through AtlasGeneration.
    bool LoadAtlases(const std::filesystem::path& folder);
    const SpriteFrame* FindSprite(const std::string& name) const;
    bool HasAtlases() const;
    int AtlasGeneration() const;
    // A texture from premultiplied RGBA pixels; Update replaces a region (glyph atlases).
    TextureId CreateTexture(int width, int height, const uint32_t* rgbaPremultiplied);
    void UpdateTexture(TextureId texture, const Rect& region, const uint32_t* rgbaPremultiplied);
    Vec2 TextureSize(TextureId texture) const;
    // A 1x1 white texture, so plain colour draws batch with pictures.
    TextureId White() const { return white_; }

    // ---- sorting layers, in drawing order; unknown names map to layer 0 with one warning
    void SetSortingLayers(std::vector<std::string> names);
    int SortingLayer(const std::string& name) const;
    const std::vector<std::string>& SortingLayers() const;
    // Changes whenever the layer list does, so components may cache resolved indices.
    int SortingLayersVersion() const;

    // ---- the target
    Vec2 TargetSize() const;  // pixels
    // Headless targets, and the window after a resize. Also resets the viewport to the portrait fit.
    void SetTargetSize(Vec2 pixels);
    // The part of the target that holds the portrait picture (bars beyond 9:16..9:21).
    Rect Viewport() const;
    void SetViewport(const Rect& pixels);
    // The portrait picture inside a target: 9:16 to 9:21 fills it; beyond, bars at the sides or
    // above and below. Pixels, y down.
    static Rect PortraitViewport(Vec2 targetSize);
    // World units per art pixel for sprites and particles: 1 / PixelsPerUnit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit_ = value > 0 ? value : 100; }
    void SetClearColor(Color color) { clearColor_ = color; }
    // Whether Draw presents the frame to the window (tests that only read pixels turn it off).
    void SetPresent(bool present) { present_ = present; }
    SDL_Renderer* Sdl() const { return sdl_; }

    // ---- drawing
    // Drawables that are components are held by id, so a destroyed one is skipped, never called.
    void Register(Drawable& d);
    void Unregister(Drawable& d);
    void Register(Simulated& a);
    void Unregister(Simulated& a);
    void Add(const DrawKey& key, TextureId texture, Blend blend, std::span<const Vertex> vertices,
             std::span<const int> indices, const ClipRect& clip = {});
    // A textured quad from a sprite frame under a transform in target pixels (y down). The quad's
    // own space is the frame's pixels with the origin at its pivot, y up.
    void AddQuad(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Color color,
                 Blend blend = Blend::Normal, const ClipRect& clip = {});
    // The same with the frame's silhouette (hit flashes); nothing when the frame has none.
    void AddSilhouette(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Color color,
                       const ClipRect& clip = {});
    // A nine-slice of the frame stretched to size (pixels of the quad's own space, origin at the
    // pivot): corners keep their size, edges and middle stretch.
    void AddSliced(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Vec2 size, Color color,
                   Blend blend = Blend::Normal, const ClipRect& clip = {}, bool silhouette = false);
    // A blurred copy of what is drawn below sorting layer `below`, drawn before it. strength is
    // how far the copy is scaled down (2 to 32); the request holds for this frame only.
    void RequestBlur(int below, float strength);
    int DrawCallsLastFrame() const;
    int TrianglesLastFrame() const;
    int CulledLastFrame() const;  // items dropped for falling outside the target or their clip

    // ---- cameras: the main camera maps world units to target pixels
    void SetMainCamera(Camera* camera);
    Camera* MainCamera() const;
    // World to target pixels through the main camera; identity with no camera. The camera is held
    // by a safe reference: a destroyed one is simply no longer main.
    Affine WorldToTarget() const;

    // Saves the last drawn frame as PNG; false and logged on failure. Headless, there is no frame.
    bool SavePng(const std::filesystem::path& path);
    // The last drawn frame's pixel at (x, y) from the top left, premultiplied, opaque background.
    std::optional<Color> ReadPixel(int x, int y);

    void Animate(const Time& time) override;
    void Draw() override;
    void SceneUnloading(Scene&) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SDL_Renderer* sdl_;
    TextureId white_;
    float pixelsPerUnit_ = 100;
    Color clearColor_{0, 0, 0, 1};
    bool present_ = true;
};

}  // namespace engine
