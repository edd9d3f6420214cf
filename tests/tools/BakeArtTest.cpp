/*
 * Runs whole bakes on small SVG files written to a temporary folder and reads back the resulting
 * atlas index, page pixels, report and error list. Each test writes its inputs under content,
 * calls Bake, and then looks into baked through Index and Pixel. Several tests bake twice or more
 * into the same folder, because the cache left by one run decides how much the next one draws. The
 * mistakes are checked by the text of the error and by the number of errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ArtBake.h"
#include "Image.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"

using namespace bake;
namespace fs = std::filesystem;

namespace {

// A 20x10 picture: a solid blue left half and a half-transparent red right half.
const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect width="10" height="10" fill="#0000ff"/><rect x="10" width="10" height="10" fill="#ff0000" fill-opacity="0.5"/>
</svg>)";

// A sheet of two pieces; the loose circle is not a piece.
const char* kSheet = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <g id="head"><rect x="10" y="20" width="30" height="40" fill="#6fcf3f"/></g>
  <g id="arm"><rect x="100" y="100" width="8" height="50" fill="#6fcf3f"/></g>
  <circle cx="180" cy="180" r="5"/>
</svg>)";

struct BakeArtFixture : ::testing::Test {
    fs::path root, content, baked;
    void SetUp() override {
        // The folder carries the name of the running test, so tests of this fixture do not share
        // files. Removing it first clears what an interrupted run may have left, which would
        // otherwise count as a cache.
        root = fs::temp_directory_path() /
               ("tilvaro-bake-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        content = root / "content";
        baked = root / "baked";
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((content / rel).parent_path());
        std::ofstream(content / rel, std::ios::binary) << text;
    }
    // Without errorsOut the bake is expected to succeed and the first error is shown if it does
    // not; with it, the caller judges the errors. Pages are 256 with a padding of 2, small enough
    // to test the size limit with a 300 wide picture.
    ArtReport Bake(std::vector<std::string>* errorsOut = nullptr) {
        std::vector<std::string> errors;
        ArtReport report;
        const bool ok = BakeArt(content, baked, errors, &report, {256, 2});
        if (errorsOut)
            *errorsOut = errors;
        else
            EXPECT_TRUE(ok && errors.empty()) << (errors.empty() ? "" : errors[0]);
        return report;
    }
    // Needs a bake that wrote an index, since neither optional is checked before it is
    // dereferenced.
    engine::Json Index() { return *engine::ParseJson(*engine::ReadFile(baked / "atlases/atlas.json")); }
    // Offsets count from the top left pixel of the picture, so negative ones, or ones past its
    // size, reach into the padding.
    const uint8_t* Pixel(const Image& page, const engine::Json& rect, int dx, int dy) {
        return page.At(rect["x"].get<int>() + dx, rect["y"].get<int>() + dy);
    }
};

// Compares all four channels as ints, so a failure prints numbers rather than characters. The
// outer parentheses keep the commas in the braces from splitting the macro's arguments. p is
// evaluated four times and must have no side effects.
#define EXPECT_RGBA(p, r, g, b, a) \
    EXPECT_EQ((std::array<int, 4>{(p)[0], (p)[1], (p)[2], (p)[3]}), (std::array<int, 4>{r, g, b, a}))

TEST_F(BakeArtFixture, PagesHoldPremultipliedPixelsSilhouettesAndExtrudedEdges) {
    Write("art/fx/halves.svg", kHalves);
    Write("art/fx/halves.sprite.json", R"({"pivot": [0.25, 0], "border": [3, 4, 1, 2]})");
    Write("art/fx/group.json", R"({"silhouettes": true})");
    Bake();
    const engine::Json index = Index();
    ASSERT_EQ(index["pages"], engine::Json::parse(R"(["page0.png"])"));
    const engine::Json& s = index["sprites"]["fx/halves"];
    EXPECT_EQ(s["w"], 20);
    EXPECT_EQ(s["h"], 10);
    EXPECT_EQ(s["pivot"], engine::Json::parse("[0.25, 0.0]"));
    EXPECT_EQ(s["border"], engine::Json::parse("[3.0, 4.0, 1.0, 2.0]"));
    ASSERT_TRUE(s.contains("silhouette"));

    auto page = LoadPng(baked / "atlases/page0.png");
    ASSERT_TRUE(page);
    EXPECT_RGBA(Pixel(*page, s, 15, 5), 128, 0, 0, 128);  // red at half alpha, premultiplied
    EXPECT_RGBA(Pixel(*page, s, 2, 5), 0, 0, 255, 255);
    EXPECT_RGBA(Pixel(*page, s, -2, 5), 0, 0, 255, 255);  // the edge repeats into the padding
    // The picture's last column is 19 and its first row 0, so this is the outermost padding row
    // above and the second column to the right, filled from the corner pixel.
    EXPECT_RGBA(Pixel(*page, s, 21, -2), 128, 0, 0, 128);
    // A silhouette is white with the picture's alpha, premultiplied as well, so half alpha gives
    // 128 in every channel.
    EXPECT_RGBA(Pixel(*page, s["silhouette"], 15, 5), 128, 128, 128, 128);
    EXPECT_RGBA(Pixel(*page, s["silhouette"], 2, 5), 255, 255, 255, 255);
}

TEST_F(BakeArtFixture, GroupsWithAnIdArePiecesCroppedToWhatTheyDraw) {
    Write("art/zombie/body.svg", kSheet);
    // pivotAt is in the coordinates of the sheet. The arm starts at 100, 100 and is 8 by 50, so
    // 104 becomes (104 - 100) / 8 = 0.5, and its top edge becomes 1, as the pivot's y counts
    // upwards.
    Write("art/zombie/body.sprite.json", R"({"pieces": {"arm": {"pivotAt": [104, 100]}}})");
    Bake();
    // This has to be a copy: Index() returns a temporary, and a reference into it would dangle
    // after this line.
    const engine::Json sprites = Index()["sprites"];
    ASSERT_EQ(sprites.size(), 2u);
    const engine::Json& head = sprites["zombie/body/head"];
    EXPECT_EQ(head["w"], 30);
    EXPECT_EQ(head["h"], 40);
    EXPECT_EQ(head["pivot"], engine::Json::parse("[0.5, 0.5]"));
    const engine::Json& arm = sprites["zombie/body/arm"];
    EXPECT_EQ(arm["w"], 8);
    EXPECT_EQ(arm["h"], 50);
    EXPECT_EQ(arm["pivot"], engine::Json::parse("[0.5, 1.0]"));  // the shoulder, at its top
    EXPECT_FALSE(arm.contains("silhouette"));

    // With "whole" the sheet is a single sprite under the file's own name, at the full width of
    // 200 instead of cropped.
    Write("art/zombie/body.sprite.json", R"({"whole": true})");
    Bake();
    EXPECT_EQ(Index()["sprites"]["zombie/body"]["w"], 200);
}

TEST_F(BakeArtFixture, OnlyChangedInputsAreDrawnAgain) {
    Write("art/ui/a.svg", kHalves);
    Write("art/ui/b.svg", kHalves);
    ArtReport first = Bake();
    EXPECT_EQ(first.drawn, 2);
    EXPECT_TRUE(first.packed);

    ArtReport unchanged = Bake();
    EXPECT_EQ(unchanged.drawn, 0);
    EXPECT_EQ(unchanged.reused, 2);
    EXPECT_FALSE(unchanged.packed);

    // The new sidecar changes the stamp of b alone, so a comes from the cache, but the atlas has
    // to be packed again because b grows from 20 to 40 wide.
    Write("art/ui/b.sprite.json", R"({"scale": 2})");
    ArtReport changed = Bake();
    EXPECT_EQ(changed.drawn, 1);
    EXPECT_TRUE(changed.packed);
    EXPECT_EQ(Index()["sprites"]["ui/b"]["w"], 40);

    // Nothing needs drawing after a removal, yet the list of sources differs, which is enough to
    // pack again and to drop the cached drawing.
    fs::remove(content / "art/ui/a.svg");
    ArtReport removed = Bake();
    EXPECT_TRUE(removed.packed);
    EXPECT_FALSE(Index()["sprites"].contains("ui/a"));
    EXPECT_FALSE(fs::exists(baked / ".cache/art/ui/a"));
}

TEST_F(BakeArtFixture, MistakesNameTheFile) {
    struct Case {
        std::string file, text, expected;
    };
    const std::vector<Case> cases = {
        {"art/ui/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "art/ui/broken.svg: "},
        {"art/ui/nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "art/ui/nosize.svg: "},
        {"art/ui/ok.sprite.json", "{\"pivot\": [0.5]}", "art/ui/ok.sprite.json: \"pivot\" must be a list of 2"},
        {"art/ui/ok.sprite.json", "{\"pivot\": ", "art/ui/ok.sprite.json: "},
        {"art/ui/ok.sprite.json", "{\"size\": 3}", "art/ui/ok.sprite.json: unknown setting \"size\""},
        {"art/ui/ok.sprite.json", "{\"pieces\": {\"leg\": {}}}", "art/ui/ok.svg: the settings name pieces"},
        {"art/ui/group.json", "{\"silhouettes\": 1}", "art/ui/group.json: \"silhouettes\" must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.text);
        // All cases run within one fixture, so each starts from an empty folder with one good
        // picture; otherwise the mistakes would add up and the count of one error would fail.
        fs::remove_all(root);
        Write("art/ui/ok.svg", kHalves);
        Write(c.file, c.text);
        std::vector<std::string> errors;
        Bake(&errors);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 can match only at the start, which leaves the parser's own wording
        // after the prefix open.
        EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << errors[0];
        EXPECT_FALSE(fs::exists(baked / "atlases/atlas.json"));
    }
}

TEST_F(BakeArtFixture, APictureLargerThanAPageIsNamed) {
    // 300 plus 2 on both sides needs 304 pixels; the widest picture a 256 page takes is 252.
    Write("art/bg/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="10"/>)");
    std::vector<std::string> errors;
    Bake(&errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "art/bg/huge: 300x10 does not fit on a 256 page");
}

}  // namespace
