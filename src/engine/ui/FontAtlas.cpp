/*
 * Packs alpha bitmaps into square pages, in rows called shelves, and keeps a full copy of every
 * page in memory. Callers allocate a slot, write its pixels, then flush, which uploads one changed
 * rectangle per page. Slots are never given back, so a slot's place stays fixed.
 */
#include "engine/ui/FontAtlas.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kWhite = 4;  // side of the solid patch at the origin of page 0
constexpr int kGap = 1;    // empty pixels between pictures so filtering does not bleed
}  // namespace

FontAtlas::FontAtlas() {
    AddPage();
    Slot white{0, 0, 0, kWhite, kWhite};
    // The patch's shelf starts at y 0, is 5 high, and is already used up to x 5, so the next
    // picture there lands beside the patch.
    pages_[0].shelves.push_back({0, kWhite + kGap, kWhite + kGap});
    pages_[0].nextY = kWhite + kGap;
    std::vector<uint8_t> solid(kWhite * kWhite, 255);
    Write(white, solid.data());
}

void FontAtlas::AddPage() {
    Page page;
    page.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    // Without a create callback, as during construction, the page lives in memory only until
    // SetTextures gives it a texture.
    if (create_) page.texture = create_(kPageSize, kPageSize, page.pixels.data());
    pages_.push_back(std::move(page));
}

void FontAtlas::SetTextures(CreateTexture create, UpdateTexture update) {
    create_ = std::move(create);
    update_ = std::move(update);
    for (Page& page : pages_) {
        page.texture = create_ ? create_(kPageSize, kPageSize, page.pixels.data()) : TextureId{};
        // The new texture was made from the whole page, so earlier writes are already in it.
        page.dirty = false;
    }
}

std::optional<FontAtlas::Slot> FontAtlas::AllocateOn(int pageIndex, int w, int h) {
    Page& page = pages_[static_cast<std::size_t>(pageIndex)];
    const int needW = w + kGap, needH = h + kGap;
    // The lowest shelf that is tall enough and not much taller, so small glyphs do not waste tall rows.
    Shelf* best = nullptr;
    // A picture 20 high needs 21 with its gap and accepts shelves from 21 to 31 high; the lowest
    // of these wins.
    for (Shelf& s : page.shelves)
        if (s.h >= needH && s.h <= needH + needH / 2 && kPageSize - s.x >= needW && (!best || s.h < best->h)) best = &s;
    if (!best) {
        if (kPageSize - page.nextY < needH) return std::nullopt;
        page.shelves.push_back({page.nextY, needH, 0});
        page.nextY += needH;
        // Taken after push_back, which may move the shelves in memory.
        best = &page.shelves.back();
    }
    Slot slot{pageIndex, best->x, best->y, w, h};
    best->x += needW;
    return slot;
}

std::optional<FontAtlas::Slot> FontAtlas::Allocate(int w, int h) {
    // Refusing what cannot fit an empty page, gap included, means the allocation on a fresh page
    // below succeeds.
    if (w <= 0 || h <= 0 || w + kGap > kPageSize || h + kGap > kPageSize) return std::nullopt;
    // Older pages are tried first, so their leftover room fills before a new page is made.
    for (int p = 0; p < PageCount(); ++p)
        if (auto slot = AllocateOn(p, w, h)) return slot;
    AddPage();
    return AllocateOn(PageCount() - 1, w, h);
}

void FontAtlas::Write(const Slot& slot, const uint8_t* alpha) {
    Page& page = pages_[static_cast<std::size_t>(slot.page)];
    for (int y = 0; y < slot.h; ++y) {
        uint32_t* row = page.pixels.data() + static_cast<std::size_t>(slot.y + y) * kPageSize + slot.x;
        for (int x = 0; x < slot.w; ++x) {
            // The input is tightly packed, slot.w bytes to a row; an alpha of 0x80 becomes
            // 0x80808080.
            const uint32_t a = alpha[y * slot.w + x];
            row[x] = a | (a << 8) | (a << 16) | (a << 24);  // white, premultiplied: every channel is a
        }
    }
    // The dirty box is half-open and grows to enclose every write since the last flush:
    // (0,0)-(4,4) and (10,5)-(18,20) become (0,0)-(18,20).
    if (!page.dirty) {
        page.dirty = true;
        page.dx0 = slot.x, page.dy0 = slot.y, page.dx1 = slot.x + slot.w, page.dy1 = slot.y + slot.h;
    } else {
        page.dx0 = std::min(page.dx0, slot.x), page.dy0 = std::min(page.dy0, slot.y);
        page.dx1 = std::max(page.dx1, slot.x + slot.w), page.dy1 = std::max(page.dy1, slot.y + slot.h);
    }
}

void FontAtlas::Flush() {
    for (Page& page : pages_) {
        if (!page.dirty) continue;
        // Cleared even when there is no texture to update: the pixels stay in the page, and
        // SetTextures uploads them whole.
        page.dirty = false;
        if (!update_ || !page.texture) continue;
        const int w = page.dx1 - page.dx0, h = page.dy1 - page.dy0;
        // The update takes tightly packed rows, while page rows are kPageSize apart, so the box is
        // copied out row by row.
        std::vector<uint32_t> region(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(page.pixels.data() + static_cast<std::size_t>(page.dy0 + y) * kPageSize + page.dx0, w,
                        region.data() + static_cast<std::size_t>(y) * w);
        update_(page.texture, Rect{float(page.dx0), float(page.dy0), float(w), float(h)}, region.data());
    }
}

Rect FontAtlas::Uv(const Slot& slot) const {
    constexpr float s = 1.f / kPageSize;
    return {slot.x * s, slot.y * s, slot.w * s, slot.h * s};
}

Rect FontAtlas::WhiteUv() const {
    constexpr float s = 1.f / kPageSize;
    // The centre of the patch, so filtering never reaches its empty border.
    return {1 * s, 1 * s, (kWhite - 2) * s, (kWhite - 2) * s};
}

}  // namespace engine
