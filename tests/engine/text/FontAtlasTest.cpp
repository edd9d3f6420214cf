/*
 * Checks how the font atlas packs glyph slots into pages and sends pixels to textures. Callbacks
 * given to SetTextures stand in for the graphics side and record what they are asked to do, so no
 * renderer is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FontAtlas.h"

using namespace engine;

TEST(FontAtlas, PacksWithoutOverlapAndGrowsPages) {
    FontAtlas atlas;
    std::vector<TextureId> made;
    // One callback makes a page's texture, here with ids counting up from 1; the other updates a
    // region and is ignored in this test.
    atlas.SetTextures(
        [&](int, int, const uint32_t*) { return made.emplace_back(TextureId{uint32_t(made.size() + 1)}); },
        [](TextureId, const Rect&, const uint32_t*) {});
    std::vector<FontAtlas::Slot> slots;
    for (int i = 0; i < 1500; ++i) {
        // Widths run from 20 to 79 and heights from 30 to 99 in a scattered but repeatable order.
        auto slot = atlas.Allocate(20 + (i * 37) % 60, 30 + (i * 53) % 70);
        ASSERT_TRUE(slot);
        slots.push_back(*slot);
    }
    EXPECT_GT(atlas.PageCount(), 1);
    EXPECT_EQ(int(made.size()), atlas.PageCount());
    // Every slot inside its page, clear of the solid patch and of every other slot.
    const FontAtlas::Slot white{0, 0, 0, 4, 4};
    // The comparisons are strict, so slots that merely touch do not overlap.
    auto overlap = [](const FontAtlas::Slot& a, const FontAtlas::Slot& b) {
        return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& s = slots[i];
        EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.w <= FontAtlas::kPageSize && s.y + s.h <= FontAtlas::kPageSize);
        EXPECT_FALSE(overlap(s, white));
        for (std::size_t j = i + 1; j < slots.size(); ++j) ASSERT_FALSE(overlap(s, slots[j])) << i << " " << j;
    }
    // A slot as wide as the page is refused, and so is one without width.
    EXPECT_FALSE(atlas.Allocate(FontAtlas::kPageSize, 10));
    EXPECT_FALSE(atlas.Allocate(0, 10));
    // Pixel (1, 1) of page 0 lies in the solid patch and must be opaque white.
    EXPECT_EQ(atlas.Pixels(0)[1 * FontAtlas::kPageSize + 1], 0xffffffffu);
}

TEST(FontAtlas, UploadsOnlyTheRegionWrittenSinceTheLastFlush) {
    FontAtlas atlas;
    std::vector<Rect> regions;
    std::vector<uint32_t> first;
    atlas.SetTextures([](int, int, const uint32_t*) { return TextureId{7}; },
                      [&](TextureId, const Rect& r, const uint32_t* p) {
                          regions.push_back(r);
                          // The region's pixels arrive tightly packed, w * h of them, without the
                          // page's row stride.
                          first.assign(p, p + int(r.w) * int(r.h));
                      });
    atlas.Flush();
    EXPECT_TRUE(regions.empty());  // the page went up whole when its texture was made
    const auto a = *atlas.Allocate(2, 2);
    const uint8_t alpha[] = {0, 64, 128, 255};
    atlas.Write(a, alpha);
    atlas.Flush();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], (Rect{float(a.x), float(a.y), 2, 2}));
    // Each alpha value is repeated in all four channels, which is premultiplied white: 64 becomes
    // 0x40404040.
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 0x40404040u, 0x80808080u, 0xffffffffu}));
    atlas.Flush();
    // The earlier flush cleared the pending region, so nothing goes up twice.
    EXPECT_EQ(regions.size(), 1u);
}
