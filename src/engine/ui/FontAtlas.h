#pragma once
// The pages that glyph pictures are packed into, shared by every font. Pixels are kept in memory
// (white with premultiplied alpha, so tinting is a vertex colour) and copied to textures through
// whatever the application hands over; without one (no screen) the pages just stay in memory.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Draw.h"

namespace engine {

class FontAtlas {
public:
    using CreateTexture = std::function<TextureId(int width, int height, const uint32_t* pixels)>;
    // Replaces a region of a texture; pixels holds the region alone, row after row.
    using UpdateTexture = std::function<void(TextureId texture, const Rect& region, const uint32_t* pixels)>;

    static constexpr int kPageSize = 1024;

    struct Slot {
        int page = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };

    FontAtlas();
    // Textures are made for pages that exist and for every later one.
    void SetTextures(CreateTexture create, UpdateTexture update);
    // Room for a w x h picture; a new page when the current ones are full. None when it can never fit.
    std::optional<Slot> Allocate(int w, int h);
    // Copies alpha values (0..255, row after row) into a slot as premultiplied white.
    void Write(const Slot& slot, const uint8_t* alpha);
    // Sends the regions written since the last flush to their textures.
    void Flush();

    TextureId Texture(int page) const { return pages_[static_cast<std::size_t>(page)].texture; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Texture coordinates (0..1, y down) of a slot.
    Rect Uv(const Slot& slot) const;
    // A small solid patch on page 0, for carets and underlines drawn with the text.
    Rect WhiteUv() const;
    const std::vector<uint32_t>& Pixels(int page) const { return pages_[static_cast<std::size_t>(page)].pixels; }

private:
    struct Shelf {
        int y = 0, h = 0, x = 0;
    };
    struct Page {
        std::vector<uint32_t> pixels;
        std::vector<Shelf> shelves;
        int nextY = 0;
        TextureId texture;
        bool dirty = false;
        int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;  // written region since the last flush
    };
    void AddPage();
    std::optional<Slot> AllocateOn(int page, int w, int h);

    std::vector<Page> pages_;
    CreateTexture create_;
    UpdateTexture update_;
};

}  // namespace engine
