/*
 * Checks by padded cell, meaning the picture grown by pad on each side, that Pack keeps a seeded
 * load of 401 sizes apart and inside its pages, and that it reports the index of a size too large
 * for one.
 */
#include <gtest/gtest.h>

#include <random>

#include "AtlasPacker.h"

using namespace bake;

namespace {

// Two padded cells on one page must not share a pixel.
bool Overlap(const PackPlace& a, const PackSize& sa, const PackPlace& b, const PackSize& sb, int pad) {
    if (a.page != b.page) return false;
    // The comparisons are strict, so cells that merely touch pass: with pad 2, pictures 10 wide at
    // x 2 and 16 cover 0 to 14 and 14 to 28.
    return a.x - pad < b.x + sb.width + pad && b.x - pad < a.x + sa.width + pad && a.y - pad < b.y + sb.height + pad &&
           b.y - pad < a.y + sa.height + pad;
}

TEST(AtlasPacker, PaddedCellsNeverOverlapAndStayOnThePage) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 300);
    std::vector<PackSize> sizes;
    for (int i = 0; i < 400; ++i) sizes.push_back({side(random), side(random)});
    sizes.push_back({508, 508});  // exactly a page with its padding
    const int page = 512, pad = 2;
    auto packed = Pack(sizes, page, pad);
    ASSERT_TRUE(packed);
    EXPECT_GT(packed->pages, 1);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackPlace& p = packed->places[i];
        EXPECT_GE(p.x - pad, 0);
        EXPECT_GE(p.y - pad, 0);
        EXPECT_LE(p.x + sizes[i].width + pad, page);
        EXPECT_LE(p.y + sizes[i].height + pad, page);
        for (std::size_t j = i + 1; j < sizes.size(); ++j)
            ASSERT_FALSE(Overlap(p, sizes[i], packed->places[j], sizes[j], pad)) << i << " and " << j;
    }
}

TEST(AtlasPacker, SmallSetsShareOnePageAndTooLargeIsNamed) {
    auto packed = Pack({{100, 50}, {50, 100}, {200, 10}}, 512, 2);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->pages, 1);

    int tooLarge = -1;
    // 509 plus 2 on both sides is 513, one more than the page; the reported index counts from 0.
    EXPECT_FALSE(Pack({{10, 10}, {509, 4}}, 512, 2, &tooLarge));
    EXPECT_EQ(tooLarge, 1);
}

}  // namespace
