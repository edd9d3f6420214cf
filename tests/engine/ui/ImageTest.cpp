/*
 * Has an image write its mesh into rectangles chosen by the tests and checks the geometry for
 * radial and bar fills, sliced borders, aspect fitting and a sprite that is not found. Positions
 * run y up, while texture coordinates run y down, so the top of a picture has the smaller v. The
 * checks on single quads rely on the vertex order bottom left, bottom right, top right, top left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

struct ImageTest : engine::test::UiFixture {
    Image* image = nullptr;
    // Centred on (0, 0), so the sign of a coordinate tells which side of the centre a vertex lies
    // on.
    const Rect rect{-100, -50, 200, 100};
    // The base fixture is set up first, since Make comes from it.
    void SetUp() override {
        UiFixture::SetUp();
        image = &Make("Image", {}, {200, 100}).AddComponent<Image>();
    }
    // Returns the first mesh, or an empty one when nothing was written, so a fill of 0 can be
    // measured as area 0 either way.
    UiMesh Mesh() {
        std::vector<UiMesh> meshes;
        image->Populate(meshes, rect);
        return meshes.empty() ? UiMesh{} : meshes.front();
    }
    // Adds up half the absolute cross product of each triangle, so the winding order does not
    // matter. Overlapping triangles would count twice and show up as too large an area.
    static float Area(const UiMesh& m) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vec2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
            const Vec2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
            const Vec2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    static SpriteFrame Frame(Vec2 size, Rect uv = {0, 0, 1, 1}) {
        SpriteFrame f;
        f.name = "frame";
        f.texture = TextureId{7};
        f.uv = uv;
        f.size = size;
        return f;
    }
};

}  // namespace

TEST_F(ImageTest, RadialFillSweepsFromItsOriginInEitherDirection) {
    struct Case {
        float amount;
        int origin;  // 0 bottom, 1 right, 2 top, 3 left
        bool clockwise;
        float area;        // share of the rectangle
        int sideX, sideY;  // every vertex on this side of the centre (0: either)
    };
    // Worked for 0.125 from the top: the 45 degree edge leaves the centre and meets the top side
    // at (50, 50), so the triangle has 50 * 50 / 2 = 1250 of 20000 units, which is 0.0625.
    const Case cases[] = {
        {0.25f, 2, true, 0.25f, 1, 1},
        {0.25f, 2, false, 0.25f, -1, 1},
        {0.5f, 0, true, 0.5f, -1, 0},
        {0.5f, 1, true, 0.5f, 0, -1},
        {0.75f, 1, false, 0.75f, 0, 0},
        {0.125f, 2, true, 0.0625f, 1, 1},  // 45 degrees of a 2:1 rectangle cut a small triangle
        {1, 3, true, 1, 0, 0},
        {0, 0, true, 0, 0, 0},
    };
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    for (const Case& c : cases) {
        image->fillAmount = c.amount;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        const UiMesh mesh = Mesh();
        SCOPED_TRACE(testing::Message() << c.amount << " from " << c.origin << (c.clockwise ? " cw" : " ccw"));
        EXPECT_NEAR(Area(mesh) / (rect.w * rect.h), c.area, 1e-4f);
        for (const Vertex& v : mesh.vertices) {
            // A side of 1 or -1 turns a vertex on the wrong side into a negative product; a side
            // of 0 lets every vertex pass. The small margin allows for rounding.
            EXPECT_GE(v.position.x * static_cast<float>(c.sideX), -1e-3f);
            EXPECT_GE(v.position.y * static_cast<float>(c.sideY), -1e-3f);
            EXPECT_TRUE((Rect{-100.01f, -50.01f, 200.02f, 100.02f}).Contains(v.position));
        }
    }
    // Texture coordinates follow the position within the frame, y down.
    image->SetSprite(Frame({200, 100}, {0.5f, 0.25f, 0.25f, 0.5f}));
    image->fillAmount = 0.25f;
    image->fillOrigin = 2;
    image->fillClockwise = true;
    const UiMesh mesh = Mesh();
    EXPECT_EQ(mesh.texture, TextureId{7});
    // Without this flag the test would pass even if no vertex lay on the corner, as the checks
    // inside the loop would not run.
    bool sawCorner = false;
    for (const Vertex& v : mesh.vertices)
        if (Vec2::Distance(v.position, {100, 50}) < 1e-3f) {
            sawCorner = true;
            // The rectangle's top right corner is the frame's right edge, 0.5 + 0.25, and its top
            // edge, 0.25.
            EXPECT_NEAR(v.uv.x, 0.75f, 1e-5f);
            EXPECT_NEAR(v.uv.y, 0.25f, 1e-5f);
        }
    EXPECT_TRUE(sawCorner);
}

TEST_F(ImageTest, BarFillsCutThePictureFromEitherEnd) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect part;  // bottom left and size of the quad
        Rect uv;    // its uv rectangle, y down
    };
    // Origin 0 is left or bottom and 1 is right or top. For 0.3 from the right, the quad is 60
    // wide and starts at 100 - 60 = 40, with u from 0.7. The lower half has v from 0.5, as v runs
    // downward.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-100, -50, 50, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.3f, {40, -50, 60, 100}, {0.7f, 0, 0.3f, 1}},
        {FillMethod::Vertical, 0, 0.5f, {-100, -50, 200, 50}, {0, 0.5f, 1, 0.5f}},
        {FillMethod::Vertical, 1, 0.2f, {-100, 30, 200, 20}, {0, 0, 1, 0.2f}},
    };
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const UiMesh mesh = Mesh();
        ASSERT_EQ(mesh.vertices.size(), 4u);
        const Vec2 bl = mesh.vertices[0].position, tr = mesh.vertices[2].position;
        EXPECT_NEAR(bl.x, c.part.x, 1e-3f);
        EXPECT_NEAR(bl.y, c.part.y, 1e-3f);
        EXPECT_NEAR(tr.x - bl.x, c.part.w, 1e-3f);
        EXPECT_NEAR(tr.y - bl.y, c.part.h, 1e-3f);
        const Vec2 uvTopLeft = mesh.vertices[3].uv, uvBottomRight = mesh.vertices[1].uv;
        EXPECT_NEAR(uvTopLeft.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(uvTopLeft.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(uvBottomRight.x - uvTopLeft.x, c.uv.w, 1e-5f);
        EXPECT_NEAR(uvBottomRight.y - uvTopLeft.y, c.uv.h, 1e-5f);
    }
}

TEST_F(ImageTest, SlicedKeepsCornersAndShrinksBordersThatDoNotFit) {
    SpriteFrame frame = Frame({60, 60});
    frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 20;
    image->SetSprite(frame);
    image->type = ImageType::Sliced;
    UiMesh mesh = Mesh();
    // Nine pieces with four vertices of their own each.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // The bottom left corner keeps its 20 units and the bottom left third of the picture.
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-100, -50}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{-80, -30}));
    // The border is 20 of the frame's 60 units, a third across. Measured from the top, its inner
    // edge is 40 of 60 down, hence two thirds.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 1.f / 3, 1e-5f);
    EXPECT_NEAR(mesh.vertices[2].uv.y, 2.f / 3, 1e-5f);
    EXPECT_NEAR(Area(mesh), 200 * 100, 1e-2f);

    // 30 units wide and high: borders of 15, and no middle row or column.
    std::vector<UiMesh> small;
    image->Populate(small, {0, 0, 30, 30});
    ASSERT_EQ(small.size(), 1u);
    // The two borders need 40 units and get 30, so each shrinks to three quarters. Pieces without
    // width or height are left out, and the four corners give 16 vertices.
    EXPECT_EQ(small[0].vertices.size(), 16u);
    EXPECT_NEAR(Area(small[0]), 900, 1e-3f);
}

TEST_F(ImageTest, PreserveAspectFitsThePictureAndPreferredSizeIsItsOwn) {
    image->SetSprite(Frame({100, 50}));
    image->preserveAspect = true;
    std::vector<UiMesh> meshes;
    image->Populate(meshes, {-100, -100, 200, 200});
    ASSERT_EQ(meshes.size(), 1u);
    // The 100 by 50 picture is doubled to fill the width of 200 and is centred in the height, from
    // -50 to 50.
    EXPECT_EQ(meshes[0].vertices[0].position, (Vec2{-100, -50}));
    EXPECT_EQ(meshes[0].vertices[2].position, (Vec2{100, 50}));
    image->pixelsPerUnit = 2;
    // The frame's size divided by pixelsPerUnit: 100 / 2 by 50 / 2.
    EXPECT_EQ(image->PreferredSize(0), (Vec2{50, 25}));

    // A sprite named but not found draws as plain colour over the whole rectangle.
    image->SetSprite(std::string("missing"));
    // The frame set earlier is not kept when the new name finds nothing.
    EXPECT_FALSE(image->Frame());
    EXPECT_FALSE(Mesh().texture);
}
