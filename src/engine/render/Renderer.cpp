/*
 * Collects textured triangles from registered drawables once per frame, sorts them and sends them
 * to SDL in as few calls as their order allows. Draw asks each drawable to emit; the emitters come
 * back through AddQuad, AddSliced and AddSilhouette into Add, which culls and appends to shared
 * vertex and index lists. The sorted list is then batched into an off-screen frame texture,
 * optionally blurred partway, and copied to the window. Animate is a separate pass that moves the
 * simulated things and does not draw. Without an SDL renderer the same steps run and are counted,
 * but no pixels are made.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Premultiplied "normal": the source already carries its alpha in its colour.
SDL_BlendMode NormalBlend() {
    // Composed on the first call and then reused. The result is source + target * (1 - source
    // alpha): half-transparent red stored as (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Additive light: adds the premultiplied colour and leaves the target's alpha alone.
SDL_BlendMode AdditiveBlend() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Clamping comes first, so an overbright colour stops at 255 instead of wrapping round in the
// byte. 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); }

// Rounds outwards so that the whole-pixel rectangle covers all of r. With x = 10.4 and w = 5.2 the
// edges 10.4 and 15.6 become 10 and 16, a width of 6.
SDL_Rect ToSdl(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// One slot of the texture table. The size is kept even when sdl is null (drawing off, creation
// failed, or an atlas page since replaced), so TextureSize still answers.
struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0, height = 0;
};

// One accepted Add call. It refers to its geometry by ranges in the shared lists, and its indices
// count from its own first vertex, not from the start of the shared list.
struct Item {
    DrawKey key;
    uint32_t sequence = 0;
    TextureId texture;
    Blend blend = Blend::Normal;
    ClipRect clip;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
};

// Draw order, back to front: a greater depth goes first, while the other keys rise. The sequence
// number is unique within a frame, so two items never tie and equal keys keep the order they were
// added in, even though std::sort is not stable.
bool ItemBefore(const Item& x, const Item& y) {
    const DrawKey &a = x.key, &b = y.key;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.group != b.group) return a.group < b.group;
    if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
    if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
    return x.sequence < y.sequence;
}

// A registered drawable or animated thing: components by id (so a destroyed one is never called),
// anything else by address.
template <class T>
struct Entry {
    // Just one of the two identifies the thing: plain stays null for an Object, and id stays empty
    // for anything else.
    ObjectId id;
    T* plain = nullptr;
    // A plain pointer is handed back unchecked, so whatever is not an Object must unregister
    // before it dies. An Object is looked up afresh at each call and yields null once it is gone
    // or being destroyed.
    T* Resolve() const {
        if (plain) return plain;
        Object* object = Object::Find(id);
        return object && !object->IsDestroying() ? dynamic_cast<T*>(object) : nullptr;
    }
};

// Registering and unregistering both come through here, so the same thing gives an equal entry
// both times.
template <class T>
Entry<T> MakeEntry(T& thing) {
    if (auto* object = dynamic_cast<Object*>(&thing)) return {object->Id(), nullptr};
    return {{}, &thing};
}

template <class T>
bool SameEntry(const Entry<T>& a, const Entry<T>& b) {
    return a.plain == b.plain && a.id == b.id;
}

}  // namespace

// State behind the renderer. The item, vertex and index lists are rebuilt by each Draw; textures,
// sprites, layers and registrations last between frames.
struct Renderer::Impl {
    std::vector<Texture> textures;  // TextureId n is textures[n - 1]
    // Atlas pages followed by their white copies, kept so that the next load knows which textures
    // to destroy.
    std::vector<TextureId> pages;
    std::unordered_map<std::string, SpriteFrame> sprites;
    // Rises whenever the atlases are replaced. That also ends the life of the SpriteFrame pointers
    // FindSprite gave out.
    int atlasGeneration = 0;

    std::vector<std::string> layers{"Default"};
    // Unknown names already reported, so a name looked up each frame fills one log line and not
    // thousands.
    mutable std::set<std::string> warnedLayers;
    int layersVersion = 0;

    Vec2 target{1080, 1920};
    Rect viewport{0, 0, 1080, 1920};

    std::vector<Entry<Drawable>> drawables;
    std::vector<Entry<Simulated>> animated;
    Ref<Camera> mainCamera;

    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    uint32_t sequence = 0;
    int culled = 0;
    // The layer index at which the blur happens, and its strength. It holds for one Draw, which
    // clears it at the end.
    std::optional<std::pair<int, float>> blur;

    // Running totals of the frame being built. Draw copies them to the "Last" values when it ends,
    // so a reader in mid-frame still gets the figures of a complete frame.
    int drawCalls = 0, triangles = 0, culledLast = 0;
    int drawCallsLast = 0, trianglesLast = 0;

    // The frame is drawn into this texture, then copied to the window, so that screenshots and
    // blur can read it back.
    SDL_Texture* frame = nullptr;
    // Entry i has the target's size halved i + 1 times. The textures are kept between frames and
    // remade only when their size no longer fits.
    std::vector<SDL_Texture*> blurLevels;
    bool drawn = false;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;

    // Id 0 means no texture. The pointer leads into the vector, so it must not be held across
    // CreateTexture, which may move the elements.
    Texture* Find(TextureId id) {
        if (id.value == 0 || id.value > textures.size()) return nullptr;
        return &textures[id.value - 1];
    }
};

// The white pixel is the first texture made and stands in wherever Add gets no texture, so plain
// coloured shapes take the same path as sprites. If the output size cannot be read, the default
// target size stays.
Renderer::Renderer(SDL_Renderer* sdl) : impl_(std::make_unique<Impl>()), sdl_(sdl) {
    const uint32_t white = 0xffffffffu;
    white_ = CreateTexture(1, 1, &white);
    if (sdl_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdl_, &w, &h) == 0 && w > 0 && h > 0) SetTargetSize({float(w), float(h)});
    }
}

// The SDL renderer itself is not destroyed here. It has to outlive this object, because its
// textures are released through it.
Renderer::~Renderer() {
    for (auto& t : impl_->textures)
        if (t.sdl) SDL_DestroyTexture(t.sdl);
    for (SDL_Texture* t : impl_->blurLevels)
        if (t) SDL_DestroyTexture(t);
    if (impl_->frame) SDL_DestroyTexture(impl_->frame);
}

// With a null SDL renderer, culling, sorting, batching and the counters still work, while SavePng
// and ReadPixel report failure.
std::unique_ptr<Renderer> Renderer::Headless(Vec2 targetSize) {
    auto r = std::make_unique<Renderer>(nullptr);
    r->SetTargetSize(targetSize);
    return r;
}

// ---- textures

TextureId Renderer::CreateTexture(int width, int height, const uint32_t* rgbaPremultiplied) {
    // A slot is added even when SDL makes no texture, so the caller gets a usable id in each case,
    // and ids match between headless and real runs.
    Texture t;
    t.width = width;
    t.height = height;
    if (sdl_ && width > 0 && height > 0) {
        t.sdl = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!t.sdl) {
            Log::Error("cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        } else {
            SDL_SetTextureScaleMode(t.sdl, SDL_ScaleModeLinear);
            if (rgbaPremultiplied) SDL_UpdateTexture(t.sdl, nullptr, rgbaPremultiplied, width * 4);
        }
    }
    impl_->textures.push_back(t);
    return TextureId{static_cast<uint32_t>(impl_->textures.size())};
}

// The pixels are packed rows of the region alone, region.w wide, not rows of the whole texture.
// Fractions in the region are cut off.
void Renderer::UpdateTexture(TextureId texture, const Rect& region, const uint32_t* rgbaPremultiplied) {
    Texture* t = impl_->Find(texture);
    if (!t || !t->sdl || !rgbaPremultiplied) return;
    const SDL_Rect r{int(region.x), int(region.y), int(region.w), int(region.h)};
    SDL_UpdateTexture(t->sdl, &r, rgbaPremultiplied, r.w * 4);
}

Vec2 Renderer::TextureSize(TextureId texture) const {
    const Texture* t = impl_->Find(texture);
    return t ? Vec2{float(t->width), float(t->height)} : Vec2{};
}

// ---- atlases

namespace {

// Both bounds are inclusive. The value is read as 64 bits and checked before it is narrowed, so a
// huge number is refused instead of turning into a small valid one. A number written as 3.0 is not
// an integer here and is refused too.
std::optional<int> ReadInt(const Json& object, const char* key, int min, int max) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const int64_t v = it->get<int64_t>();
    if (v < min || v > max) return std::nullopt;
    return static_cast<int>(v);
}

struct PixelRect {
    int page = 0, x = 0, y = 0, w = 0, h = 0;
};

// The page must be settled first, since its size bounds the other fields. With no pages the upper
// bound is -1, so any page number fails.
std::optional<PixelRect> ReadPixelRect(const Json& j, const std::vector<Vec2>& pageSizes, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    PixelRect r;
    auto page = ReadInt(j, "page", 0, int(pageSizes.size()) - 1);
    if (!page) {
        error = "no page, or a page that the atlas lacks";
        return std::nullopt;
    }
    r.page = *page;
    const Vec2 size = pageSizes[std::size_t(r.page)];
    auto x = ReadInt(j, "x", 0, int(size.x)), y = ReadInt(j, "y", 0, int(size.y));
    auto w = ReadInt(j, "w", 1, int(size.x)), h = ReadInt(j, "h", 1, int(size.y));
    // Each field may fit alone and still run over together: on a page 1024 wide, x = 1000 and w =
    // 30 both pass ReadInt, but their sum of 1030 does not.
    if (!x || !y || !w || !h || *x + *w > int(size.x) || *y + *h > int(size.y)) {
        error = "x, y, w, h missing or outside the page";
        return std::nullopt;
    }
    r.x = *x;
    r.y = *y;
    r.w = *w;
    r.h = *h;
    return r;
}

// Turns pixels into fractions of the page: x = 256 on a page 1024 wide gives 0.25. As in the
// image, y grows downwards.
Rect UvOf(const PixelRect& r, Vec2 pageSize) {
    return {r.x / pageSize.x, r.y / pageSize.y, r.w / pageSize.x, r.h / pageSize.y};
}

// Loads a page as premultiplied RGBA bytes.
bool LoadPixels(const std::filesystem::path& path, std::vector<uint32_t>& pixels, int& w, int& h) {
    // Only the channel layout is converted. The bytes are otherwise taken as stored, so the image
    // files must already hold premultiplied colour.
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    pixels.resize(std::size_t(w) * std::size_t(h));
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad the rows of a surface, making pitch larger than w * 4.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[std::size_t(row) * std::size_t(w)], static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    std::size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

// False has two meanings. If the index or a page fails, the old atlases stay in use; if only some
// sprite entries are faulty, the new atlases are in place and the return value merely reports that
// something was logged.
bool Renderer::LoadAtlases(const std::filesystem::path& folder) {
    const auto indexPath = folder / "atlas.json";
    std::ifstream in(indexPath, std::ios::binary);
    if (!in) {
        Log::Error("atlas index {} cannot be read", indexPath.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string parseError;
    auto index = ParseJson(text.str(), &parseError);
    if (!index || !index->is_object() || !(*index)["pages"].is_array() || !(*index)["sprites"].is_object()) {
        Log::Error("atlas index {}: {}", indexPath.string(),
                   parseError.empty() ? "needs pages and sprites" : parseError);
        return false;
    }

    // Pages first; a missing page fails the whole load and keeps the atlases already loaded.
    std::vector<TextureId> pages, silhouettes;
    // Runs parallel to pages and silhouettes: the same index means the same page in all three.
    std::vector<Vec2> sizes;
    for (const auto& name : (*index)["pages"]) {
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        if (!name.is_string() || !LoadPixels(folder / name.get<std::string>(), pixels, w, h)) {
            Log::Error("atlas page {} in {} cannot be loaded: {}", name.dump(), folder.string(), IMG_GetError());
            return false;
        }
        pages.push_back(CreateTexture(w, h, pixels.data()));
        // The same page in white at the same coverage, for flashes of sprites that bring no silhouette.
        for (uint32_t& p : pixels) {
            // Alpha sits in the top byte and is copied into the other three, which is white
            // premultiplied by that alpha: 0x80402010 becomes 0x80808080.
            const uint32_t a = (p >> 24) & 0xff;
            p = (a << 24) | (a << 16) | (a << 8) | a;
        }
        silhouettes.push_back(CreateTexture(w, h, pixels.data()));
        sizes.push_back({float(w), float(h)});
    }

    // Reached only once all the new pages have loaded. The old slots stay in the table with a null
    // sdl, because an id is a position and removing a slot would shift the ids after it.
    for (TextureId old : impl_->pages)
        if (Texture* t = impl_->Find(old); t && t->sdl) {
            SDL_DestroyTexture(t->sdl);
            t->sdl = nullptr;
        }
    impl_->pages = pages;
    impl_->pages.insert(impl_->pages.end(), silhouettes.begin(), silhouettes.end());
    impl_->sprites.clear();
    ++impl_->atlasGeneration;

    bool ok = true;
    for (const auto& [name, entry] : (*index)["sprites"].items()) {
        std::string error;
        auto rect = ReadPixelRect(entry, sizes, error);
        // Without a valid rectangle the sprite is left out altogether. A faulty pivot, border or
        // silhouette further down costs only that detail, and the sprite keeps its default for it.
        if (!rect) {
            Log::Error("atlas {}: sprite \"{}\": {}", indexPath.string(), name, error);
            ok = false;
            continue;
        }
        SpriteFrame frame;
        frame.name = name;
        frame.texture = pages[std::size_t(rect->page)];
        frame.uv = UvOf(*rect, sizes[std::size_t(rect->page)]);
        frame.size = {float(rect->w), float(rect->h)};
        // The white copy of the page serves as the silhouette at the same place, unless the entry
        // names its own rectangle below.
        frame.silhouette = silhouettes[std::size_t(rect->page)];
        frame.silhouetteUv = frame.uv;
        if (auto p = entry.find("pivot"); p != entry.end()) {
            if (p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number())
                frame.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            else {
                Log::Error("atlas {}: sprite \"{}\": pivot is not [x, y]", indexPath.string(), name);
                ok = false;
            }
        }
        if (auto b = entry.find("border"); b != entry.end()) {
            if (b->is_array() && b->size() == 4 && std::all_of(b->begin(), b->end(), [](const Json& v) {
                    return v.is_number() && v.get<double>() >= 0;
                })) {
                frame.borderLeft = (*b)[0].get<float>();
                frame.borderRight = (*b)[1].get<float>();
                frame.borderTop = (*b)[2].get<float>();
                frame.borderBottom = (*b)[3].get<float>();
            } else {
                Log::Error("atlas {}: sprite \"{}\": border is not [l, r, t, b]", indexPath.string(), name);
                ok = false;
            }
        }
        // The silhouette may lie on another page and differ in size; when drawn it is stretched
        // over the sprite's own size.
        if (auto s = entry.find("silhouette"); s != entry.end()) {
            auto sil = ReadPixelRect(*s, sizes, error);
            if (sil) {
                frame.silhouette = pages[std::size_t(sil->page)];
                frame.silhouetteUv = UvOf(*sil, sizes[std::size_t(sil->page)]);
            } else {
                Log::Error("atlas {}: sprite \"{}\": silhouette: {}", indexPath.string(), name, error);
                ok = false;
            }
        }
        impl_->sprites[name] = std::move(frame);
    }
    return ok;
}

// Null for an unknown name. The pointer holds until the next successful LoadAtlases, which empties
// the map, so compare AtlasGeneration before using a stored one.
const SpriteFrame* Renderer::FindSprite(const std::string& name) const {
    auto it = impl_->sprites.find(name);
    return it == impl_->sprites.end() ? nullptr : &it->second;
}

bool Renderer::HasAtlases() const { return !impl_->pages.empty(); }
int Renderer::AtlasGeneration() const { return impl_->atlasGeneration; }

// ---- sorting layers

void Renderer::SetSortingLayers(std::vector<std::string> names) {
    // The list must not be empty: SortingLayer falls back to index 0 and names the first layer in
    // its warning. The position in the list is the drawing order.
    if (names.empty()) names.push_back("Default");
    impl_->layers = std::move(names);
    impl_->warnedLayers.clear();
    // Lets code that stores a layer index notice that it has to look the name up again.
    ++impl_->layersVersion;
}

// With layers {"Default", "Units"}, "Units" gives 1 and an unknown name gives 0 with a single
// warning. An empty name gives 0 silently, unless a layer really has an empty name.
int Renderer::SortingLayer(const std::string& name) const {
    const auto& layers = impl_->layers;
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return int(it - layers.begin());
    if (!name.empty() && impl_->warnedLayers.insert(name).second)
        Log::Warning("unknown sorting layer \"{}\"; drawn in \"{}\"", name, layers.front());
    return 0;
}

const std::vector<std::string>& Renderer::SortingLayers() const { return impl_->layers; }
int Renderer::SortingLayersVersion() const { return impl_->layersVersion; }

// ---- target

Vec2 Renderer::TargetSize() const { return impl_->target; }

// Also resets the viewport, so a SetViewport made earlier is lost. Draw comes here whenever the
// window's size has changed.
void Renderer::SetTargetSize(Vec2 pixels) {
    impl_->target = pixels;
    impl_->viewport = PortraitViewport(pixels);
}

Rect Renderer::Viewport() const { return impl_->viewport; }
void Renderer::SetViewport(const Rect& pixels) { impl_->viewport = pixels; }

// Fits the picture into the allowed range of shapes and centres it, leaving bars. A target of
// 1600x1600 is too wide: w = 1600 / (16/9) = 900 and x = 350. One of 900x2400 is too tall: h =
// 2100 and y = 150. An empty target gives an empty viewport, and Add then culls everything.
Rect Renderer::PortraitViewport(Vec2 target) {
    constexpr float kWidest = 16.f / 9.f, kTallest = 21.f / 9.f;  // height over width
    if (target.x <= 0 || target.y <= 0) return {};
    const float ratio = target.y / target.x;
    if (ratio < kWidest) {
        const float w = std::round(target.y / kWidest);
        return {std::floor((target.x - w) / 2), 0, w, target.y};
    }
    if (ratio > kTallest) {
        const float h = std::round(target.x * kTallest);
        return {0, std::floor((target.y - h) / 2), target.x, h};
    }
    return {0, 0, target.x, target.y};
}

// ---- registration

void Renderer::Register(Drawable& d) { impl_->drawables.push_back(MakeEntry(d)); }
// Removes each matching entry. Registering does not look for duplicates, so a thing registered
// twice is drawn twice until this is called.
void Renderer::Unregister(Drawable& d) {
    const auto e = MakeEntry(d);
    std::erase_if(impl_->drawables, [&](const auto& x) { return SameEntry(x, e); });
}
void Renderer::Register(Simulated& a) { impl_->animated.push_back(MakeEntry(a)); }
void Renderer::Unregister(Simulated& a) {
    const auto e = MakeEntry(a);
    std::erase_if(impl_->animated, [&](const auto& x) { return SameEntry(x, e); });
}

void Renderer::SetMainCamera(Camera* camera) { impl_->mainCamera = camera; }
Camera* Renderer::MainCamera() const { return impl_->mainCamera.Get(); }

// Maps world positions to target pixels through the current viewport, so the result goes stale
// when the viewport or the camera changes.
Affine Renderer::WorldToTarget() const {
    Camera* camera = MainCamera();
    return camera ? camera->WorldToTarget(impl_->viewport) : Affine{};
}

// ---- the draw list

void Renderer::Add(const DrawKey& key, TextureId texture, Blend blend, std::span<const Vertex> vertices,
                   std::span<const int> indices, const ClipRect& clip) {
    if (vertices.empty() || indices.size() < 3) return;
    // Cull against the picture and the clip: most of a crowd is off screen at any moment.
    Vec2 lo = vertices[0].position, hi = lo;
    for (const auto& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // The clip can only narrow the viewport, never widen it.
    Rect visible = impl_->viewport;
    if (clip.enabled) visible = Rect::Intersect(visible, clip.rect);
    const Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // The comparisons are strict, so geometry that just touches the edge is kept. With a visible
    // range of 0 to 1080, a quad from 1070 to 1100 stays and one from 1081 to 1100 goes.
    const bool outside = bounds.x > visible.x + visible.w || bounds.y > visible.y + visible.h ||
                         bounds.x + bounds.w < visible.x || bounds.y + bounds.h < visible.y || visible.w <= 0 ||
                         visible.h <= 0;
    if (outside) {
        ++impl_->culled;
        return;
    }
    Item item;
    item.key = key;
    // Culled calls return before this, so only accepted items use up a number.
    item.sequence = impl_->sequence++;
    item.texture = texture ? texture : white_;
    item.blend = blend;
    item.clip = clip;
    item.firstVertex = uint32_t(impl_->vertices.size());
    item.vertexCount = uint32_t(vertices.size());
    item.firstIndex = uint32_t(impl_->indices.size());
    // Leftover indices that make no full triangle are dropped, 7 becoming 6. A stray one would
    // shift all later triangles once the items are joined in a batch.
    item.indexCount = uint32_t(indices.size() - indices.size() % 3);
    impl_->vertices.insert(impl_->vertices.end(), vertices.begin(), vertices.end());
    impl_->indices.insert(impl_->indices.end(), indices.begin(), indices.begin() + item.indexCount);
    impl_->items.push_back(item);
}

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The pivot is a fraction of the size and lands on the transform's origin: size (100, 50) with
// pivot (0.5, 0) spans x from -50 to 50 and y from 0 to 50. Local y points up while texture y
// points down, so the bottom corners take the larger v.
void QuadCorners(Vec2 size, Vec2 pivot, const Affine& m, const Rect& uv, Color color, Vertex out[4]) {
    const float l = -pivot.x * size.x, r = l + size.x, b = -pivot.y * size.y, t = b + size.y;
    out[0] = {m.Apply({l, b}), color, {uv.x, uv.y + uv.h}};
    out[1] = {m.Apply({r, b}), color, {uv.x + uv.w, uv.y + uv.h}};
    out[2] = {m.Apply({r, t}), color, {uv.x + uv.w, uv.y}};
    out[3] = {m.Apply({l, t}), color, {uv.x, uv.y}};
}

}  // namespace

void Renderer::AddQuad(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Color color, Blend blend,
                       const ClipRect& clip) {
    Vertex v[4];
    QuadCorners(frame.size, frame.pivot, toTarget, frame.uv, color, v);
    Add(key, frame.texture, blend, v, kQuadIndices, clip);
}

// Does nothing for a frame without a silhouette. As the texture is white, the given colour appears
// as it is, in the sprite's shape.
void Renderer::AddSilhouette(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Color color,
                             const ClipRect& clip) {
    if (!frame.silhouette) return;
    Vertex v[4];
    QuadCorners(frame.size, frame.pivot, toTarget, frame.silhouetteUv, color, v);
    Add(key, frame.silhouette, Blend::Normal, v, kQuadIndices, clip);
}

// Draws nine patches from a grid of 4 by 4 vertices: the corners keep their border size, the edges
// stretch one way and the middle stretches both ways.
void Renderer::AddSliced(const DrawKey& key, const SpriteFrame& frame, const Affine& toTarget, Vec2 size, Color color,
                         Blend blend, const ClipRect& clip, bool silhouette) {
    const TextureId texture = silhouette ? frame.silhouette : frame.texture;
    const Rect uv = silhouette ? frame.silhouetteUv : frame.uv;
    // A zero frame size would make the divisions for du and dv below meaningless.
    if (!texture || frame.size.x <= 0 || frame.size.y <= 0) return;
    float bl = frame.borderLeft, br = frame.borderRight, bt = frame.borderTop, bb = frame.borderBottom;
    // Borders wider than the target shrink together, so a small panel still shows its corners.
    if (bl + br > size.x && bl + br > 0) {
        // With borders of 20 and 20 in a width of 20, k is 0.5 and each becomes 10, so the middle
        // column has no width instead of a negative one.
        const float k = size.x / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bt + bb > size.y && bt + bb > 0) {
        const float k = size.y / (bt + bb);
        bt *= k;
        bb *= k;
    }
    const float x0 = -frame.pivot.x * size.x, x3 = x0 + size.x;
    const float y0 = -frame.pivot.y * size.y, y3 = y0 + size.y;
    const float xs[4] = {x0, x0 + bl, x3 - br, x3};
    const float ys[4] = {y0, y0 + bb, y3 - bt, y3};  // bottom to top
    // Texture units per sprite pixel. The cuts in the texture use the frame's full borders, not
    // the shrunken ones, so in a small panel the corner art is squeezed and not cropped.
    const float du = uv.w / frame.size.x, dv = uv.h / frame.size.y;
    const float us[4] = {uv.x, uv.x + frame.borderLeft * du, uv.x + uv.w - frame.borderRight * du, uv.x + uv.w};
    const float vs[4] = {uv.y + uv.h, uv.y + uv.h - frame.borderBottom * dv, uv.y + frame.borderTop * dv, uv.y};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {toTarget.Apply({xs[i], ys[j]}), color, {us[i], vs[j]}};
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i;
            // Rows of the grid are 4 vertices apart, so a + 4 lies above a, and a + 5 above and to
            // the right. The first cell gives 0, 1, 5 and 0, 5, 4; nine cells of six fill the 54
            // indices.
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) idx[n++] = k;
        }
    Add(key, texture, silhouette ? Blend::Normal : blend, v, idx, clip);
}

// Layers with an index less than below are blurred and the rest stay sharp. A later request before
// the same Draw replaces this one.
void Renderer::RequestBlur(int below, float strength) {
    impl_->blur = std::pair{below, std::clamp(strength, 2.f, 32.f)};
}

int Renderer::DrawCallsLastFrame() const { return impl_->drawCallsLast; }
int Renderer::TrianglesLastFrame() const { return impl_->trianglesLast; }
int Renderer::CulledLastFrame() const { return impl_->culledLast; }

// ---- the frame

void Renderer::Animate(const Time& time) {
    const auto snapshot = impl_->animated;  // advancing may add or remove systems
    for (const auto& e : snapshot)
        if (Simulated* a = e.Resolve()) {
            // One failing system is logged and the others still advance. Each entry is resolved
            // just before its turn, so an object destroyed by an earlier one is passed over.
            try {
                a->Advance(time);
            } catch (const std::exception& ex) {
                Log::Error("particles: {}", ex.what());
            }
        }
}

namespace {

// Down-scales the frame through halving steps and scales it back up: a cheap, soft blur.
void BlurFrame(SDL_Renderer* sdl, SDL_Texture* frame, std::vector<SDL_Texture*>& levels, Vec2 target, float strength) {
    // Each step halves the size, so the number of steps is the logarithm: strength 2 gives 1 step,
    // 8 gives 3 and 32 gives 5.
    const int steps = std::max(1, int(std::lround(std::log2(strength))));
    std::vector<SDL_Texture*> used;
    int w = int(target.x), h = int(target.y);
    for (int i = 0; i < steps && w > 1 && h > 1; ++i) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        if (std::size_t(i) >= levels.size()) levels.push_back(nullptr);
        int tw = 0, th = 0;
        if (levels[std::size_t(i)]) SDL_QueryTexture(levels[std::size_t(i)], nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            if (levels[std::size_t(i)]) SDL_DestroyTexture(levels[std::size_t(i)]);
            levels[std::size_t(i)] = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!levels[std::size_t(i)]) return;
            SDL_SetTextureScaleMode(levels[std::size_t(i)], SDL_ScaleModeLinear);
            // The copies must replace what a level still holds from the previous frame, not mix
            // with it.
            SDL_SetTextureBlendMode(levels[std::size_t(i)], SDL_BLENDMODE_NONE);
        }
        used.push_back(levels[std::size_t(i)]);
    }
    SDL_Texture* source = frame;
    // Way down: each level is filled from the one before it, and linear filtering averages
    // neighbouring pixels. For a target of 1080x1920 the levels are 540x960, 270x480, 135x240 and
    // so on.
    for (SDL_Texture* level : used) {
        SDL_SetRenderTarget(sdl, level);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderCopy(sdl, source, nullptr, nullptr);
        source = level;
    }
    for (auto it = used.rbegin() + 1; it < used.rend(); ++it) {
        SDL_SetRenderTarget(sdl, *it);
        SDL_RenderCopy(sdl, source, nullptr, nullptr);
        source = *it;
    }
    // Ends with the frame as render target, so the layers above the blur can be drawn straight on
    // without setting it again.
    SDL_SetRenderTarget(sdl, frame);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderCopy(sdl, source, nullptr, nullptr);
}

}  // namespace

void Renderer::Draw() {
    Impl& m = *impl_;
    if (sdl_) {
        int w = 0, h = 0;
        SDL_SetRenderTarget(sdl_, nullptr);
        // Asked only after the render target is cleared, since SDL otherwise reports the size of
        // the target texture. It comes before the drawables emit, because they place and cull
        // themselves by the viewport.
        if (SDL_GetRendererOutputSize(sdl_, &w, &h) == 0 && w > 0 && h > 0 &&
            (w != int(m.target.x) || h != int(m.target.y)))
            SetTargetSize({float(w), float(h)});
    }
    m.items.clear();
    m.vertices.clear();
    m.indices.clear();
    m.sequence = 0;
    m.culled = 0;
    m.drawCalls = 0;
    m.triangles = 0;

    // A copy, because emitting may register or unregister drawables and so change the list under
    // the loop.
    const auto snapshot = m.drawables;
    for (const auto& e : snapshot)
        if (Drawable* d = e.Resolve()) {
            try {
                d->EmitDraws(*this);
            } catch (const std::exception& ex) {
                Log::Error("drawing: {}", ex.what());
            }
        }

    // Sorts small indices rather than the items, which stay where they were added.
    std::vector<uint32_t> order(m.items.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return ItemBefore(m.items[a], m.items[b]); });

    if (sdl_) {
        if (m.frame) {
            int fw = 0, fh = 0;
            SDL_QueryTexture(m.frame, nullptr, nullptr, &fw, &fh);
            if (fw != int(m.target.x) || fh != int(m.target.y)) {
                SDL_DestroyTexture(m.frame);
                m.frame = nullptr;
            }
        }
        if (!m.frame) {
            m.frame = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, int(m.target.x),
                                        int(m.target.y));
            if (m.frame) SDL_SetTextureBlendMode(m.frame, SDL_BLENDMODE_NONE);
        }
        SDL_SetRenderTarget(sdl_, m.frame);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        // The whole frame is cleared to black first and only the viewport is then filled with the
        // clear colour, which leaves the bars black.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        const SDL_Rect vp = ToSdl(m.viewport);
        SDL_SetRenderDrawColor(sdl_, ToByte(clearColor_.r), ToByte(clearColor_.g), ToByte(clearColor_.b), 255);
        SDL_RenderFillRect(sdl_, &vp);
    }

    // Runs of items with the same texture, blend and clip go out in one call.
    std::size_t start = 0;
    bool blurred = false;
    // Sends the sorted items from start up to, but not including, end as one call, then moves
    // start to end. An empty range does nothing, so calling it twice in a row is harmless.
    auto flush = [&](std::size_t end) {
        if (end <= start) return;
        const Item& first = m.items[order[start]];
        int tris = 0;
        m.batchVertices.clear();
        m.batchIndices.clear();
        for (std::size_t i = start; i < end; ++i) {
            const Item& item = m.items[order[i]];
            // Indices are moved on by the vertices already in the batch: the second quad's 0, 1, 2
            // become 4, 5, 6.
            const int base = int(m.batchVertices.size());
            for (uint32_t k = 0; k < item.vertexCount; ++k) {
                const Vertex& v = m.vertices[item.firstVertex + k];
                // Vertex colours come in straight and are premultiplied here to match the
                // textures: (1, 0.5, 0) at alpha 0.5 becomes the bytes 128, 64, 0, 128.
                const float a = Clamp01(v.color.a);
                m.batchVertices.push_back(
                    {{v.position.x, v.position.y},
                     {ToByte(v.color.r * a), ToByte(v.color.g * a), ToByte(v.color.b * a), ToByte(a)},
                     {v.uv.x, v.uv.y}});
            }
            for (uint32_t k = 0; k < item.indexCount; ++k)
                m.batchIndices.push_back(base + m.indices[item.firstIndex + k]);
            tris += int(item.indexCount / 3);
        }
        // Counted outside the SDL branch, so headless runs report the same figures.
        ++m.drawCalls;
        m.triangles += tris;
        if (sdl_) {
            Texture* t = m.Find(first.texture);
            SDL_Texture* tex = t ? t->sdl : nullptr;
            // SDL keeps the blend mode on the texture, and one page may serve both modes in a
            // frame, so it is set for each batch.
            if (tex) SDL_SetTextureBlendMode(tex, first.blend == Blend::Additive ? AdditiveBlend() : NormalBlend());
            // Culling only drops whole items; this cuts those that reach over the edge, and keeps
            // them out of the bars.
            const Rect clip = first.clip.enabled ? Rect::Intersect(m.viewport, first.clip.rect) : m.viewport;
            const SDL_Rect c = ToSdl(clip);
            SDL_RenderSetClipRect(sdl_, &c);
            SDL_RenderGeometry(sdl_, tex, m.batchVertices.data(), int(m.batchVertices.size()), m.batchIndices.data(),
                               int(m.batchIndices.size()));
        }
        start = end;
    };
    // Marked as done even when drawing is off, so the batches split in the same places with and
    // without SDL.
    auto blurNow = [&] {
        blurred = true;
        if (sdl_ && m.frame) BlurFrame(sdl_, m.frame, m.blurLevels, m.target, m.blur->second);
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Item& item = m.items[order[i]];
        // The items are sorted by layer, so the first one at or above the limit marks the
        // boundary. Everything below must be flushed before the blur reads the frame: with a limit
        // of 2 and layers 0, 0, 1, 2, 3 the first three go out, then the blur, then the rest.
        if (m.blur && !blurred && item.key.layer >= m.blur->first) {
            flush(i);
            blurNow();
        }
        // Straight after the flush for the blur, start equals i and there is no earlier item to
        // compare with.
        if (i > start) {
            const Item& head = m.items[order[start]];
            // Only neighbours in drawing order are joined, since merging further would change what
            // covers what: textures A, B, A take three calls. Clip rectangles count only when
            // clipping is on.
            const bool same = head.texture == item.texture && head.blend == item.blend &&
                              head.clip.enabled == item.clip.enabled &&
                              (!head.clip.enabled || head.clip.rect == item.clip.rect);
            if (!same) flush(i);
        }
    }
    flush(order.size());
    // Nothing lay at or above the limit, so the whole picture is blurred.
    if (m.blur && !blurred) blurNow();

    if (sdl_) {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        if (m.frame) SDL_RenderCopy(sdl_, m.frame, nullptr, nullptr);
        // With present_ off the window is not updated, but the frame texture can still be read
        // back.
        if (present_) SDL_RenderPresent(sdl_);
        m.drawn = m.frame != nullptr;
    }
    m.blur.reset();
    m.drawCallsLast = m.drawCalls;
    m.trianglesLast = m.triangles;
    m.culledLast = m.culled;
}

void Renderer::SceneUnloading(Scene& scene) {
    // Drawables unregister themselves as they are disabled; a camera of the scene stops being main.
    if (Camera* camera = MainCamera(); camera && &camera->Owner().GetScene() == &scene) impl_->mainCamera.Reset();
}

// ---- reading the picture back

namespace {

// Reads from the frame texture, because the window's contents cannot be relied on after
// presenting. The target goes back to the window even when the read fails.
bool ReadFrame(SDL_Renderer* sdl, SDL_Texture* frame, const SDL_Rect* rect, void* pixels, int pitch) {
    SDL_SetRenderTarget(sdl, frame);
    const int result = SDL_RenderReadPixels(sdl, rect, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
    SDL_SetRenderTarget(sdl, nullptr);
    return result == 0;
}

}  // namespace

bool Renderer::SavePng(const std::filesystem::path& path) {
    Impl& m = *impl_;
    if (!sdl_ || !m.drawn) {
        Log::Error("no picture to save as {}: {}", path.string(), sdl_ ? "nothing drawn yet" : "drawing is off");
        return false;
    }
    const int w = int(m.target.x), h = int(m.target.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("no picture to save as {}: {}", path.string(), SDL_GetError());
        return false;
    }
    // The surface has the same pixel format as the read, so SDL fills it directly, using the
    // surface's own pitch.
    bool ok = ReadFrame(sdl_, m.frame, nullptr, surface->pixels, surface->pitch);
    if (ok) ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!ok) Log::Error("cannot save the picture as {}: {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// Coordinates are target pixels counted from the top left, and the far edges are excluded. Each
// call waits for the graphics card, so it does not suit reading many pixels.
std::optional<Color> Renderer::ReadPixel(int x, int y) {
    Impl& m = *impl_;
    if (!sdl_ || !m.drawn || x < 0 || y < 0 || x >= int(m.target.x) || y >= int(m.target.y)) return std::nullopt;
    uint8_t p[4] = {};
    const SDL_Rect r{x, y, 1, 1};
    if (!ReadFrame(sdl_, m.frame, &r, p, 4)) return std::nullopt;
    // RGBA32 means the bytes lie in memory as r, g, b, a on any platform. A stored 128 comes back
    // as about 0.502, so compare with a tolerance.
    return Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

}  // namespace engine
