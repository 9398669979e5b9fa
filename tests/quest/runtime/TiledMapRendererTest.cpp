/*
 * Checks how a map layer becomes a mesh of quads and how the coast mesh is derived from it. The
 * helpers load a one-layer map from text, make an image of a chosen size and write the mesh for a
 * given window origin. The tests compare texture coordinates worked out by hand with those in the
 * mesh, for plain tiles, spacing, flips and several tile sets. The ground mesh comes first, since
 * the coast is made from it alone. Corners run bottom-left, bottom-right, top-left, top-right
 * throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "quest/runtime/TiledMapData.h"
#include "quest/runtime/TiledMapRenderer.h"
#include "quest/runtime/TiledMapRenderer_Coast.h"

namespace {

using engine::Vector2;

// Only tile sets written inline work here, because the source handed to the loader finds no file.
TiledMapData Map(const std::string& sets, int w, int h, const std::string& csv) {
    TiledMapData map;
    const std::string tmx = "<map width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                            "\" tilewidth=\"16\" tileheight=\"16\">" + sets +
                            "<layer name=\"Terrain00\" width=\"" + std::to_string(w) + "\" height=\"" +
                            std::to_string(h) + "\"><data encoding=\"csv\">" + csv + "</data></layer></map>";
    auto result = map.LoadXml(tmx, "t.tmx", [](const std::string&) { return std::nullopt; });
    EXPECT_TRUE(result) << result.Error();
    return map;
}

// An image of a picture W x H, as if its file had arrived.
TiledMapRenderer::Image ImageOf(int w, int h) {
    TiledMapRenderer::Image image{engine::Material{}};
    image.Init(std::make_shared<engine::Texture>(w, h));
    return image;
}

// The quads are allocated by MakeQuadMesh before the layer is written into them. (mx, my) is the
// map cell at the window's first quad.
engine::Mesh Written(const TiledMapData& map, const TiledMapRenderer::Image& image, int mx, int my) {
    std::shared_ptr<engine::Mesh> mesh = TiledMapRenderer::MakeQuadMesh();
    TiledMapRenderer::WriteLayerMesh(map, map.GetLayers()[0], image, mx, my, *mesh);
    return *mesh;
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

}  // namespace

TEST(TiledMapRendererTest, WindowOriginMovesInBlocks) {
    struct Case {
        int x, y, ox, oy;
    };
    // The origin is the block of 16 holding the position, less one block: 40 gives 32 - 16 = 16,
    // and 48 gives 32. Division truncates towards zero, so -5 counts as block 0 and gives -16,
    // while -17 is block -1 and gives -32.
    for (const Case& c : {Case{40, 5, 16, -16}, Case{47, 15, 16, -16}, Case{48, 15, 32, -16},
                          Case{-5, 0, -16, -16}, Case{0, 16, -16, 0}, Case{-17, -17, -32, -32}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const QuestVector2Int o = TiledMapRenderer::WindowOrigin(c.x, c.y);
        EXPECT_EQ(o.x, c.ox);
        EXPECT_EQ(o.y, c.oy);
    }
}

// Tile 17 of a 256-pixel-wide set of 16-pixel tiles is column 16 px of picture row 1.
TEST(TiledMapRendererTest, TileRectangleAndQuadPlacement) {
    const TiledMapData map =
        Map("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\"/>", 2, 1, "18,0");
    const float H = 128.0f;
    const engine::Mesh mesh = Written(map, ImageOf(256, 128), 0, 0);
    // GID 18 less firstgid 1 is tile 17, at 17 * 16 = 272 px, which wraps at 256 to column 16 of
    // row 1. Picture rows count from the top and v from the bottom, so the lower edge is 1 - 32 /
    // 128 = 0.75.
    ExpectNear(mesh.uv[0], {16.0f / 256, 1 - 32.0f / H});
    ExpectNear(mesh.uv[1], {32.0f / 256, 1 - 32.0f / H});
    ExpectNear(mesh.uv[2], {16.0f / 256, 1 - 16.0f / H});
    ExpectNear(mesh.uv[3], {32.0f / 256, 1 - 16.0f / H});
    // The second coordinate set carries the tile's index within its set.
    EXPECT_EQ(mesh.uv2[0].x, 17.0f);
    EXPECT_EQ(mesh.vertices[0].x, -0.5f);
    EXPECT_EQ(mesh.vertices[3].y, 0.5f);
    // GID 0, and cells outside the layer, are invisible quads.
    for (std::size_t q : {1u, 2u, 48u, 2303u}) {
        SCOPED_TRACE(q);
        // Quad q owns the vertices 4q to 4q + 3. Quad 1 is the cell with GID 0, and the others lie
        // beyond the layer's two cells. Collapsing them to a point hides them without changing the
        // mesh's size.
        for (std::size_t i = 4 * q; i < 4 * q + 4; ++i) {
            EXPECT_EQ(mesh.vertices[i].x, 0.0f);
            EXPECT_EQ(mesh.vertices[i].y, 0.0f);
            EXPECT_EQ(mesh.uv[i].x, 0.0f);
            EXPECT_EQ(mesh.uv2[i].x, 0.0f);
        }
    }
    // A window shifted left by one draws the cell at window column 1.
    const engine::Mesh shifted = Written(map, ImageOf(256, 128), -1, 0);
    // Positions count from the window and not from the map: map column 0 is now window column 1,
    // so its left edge is 1 - 0.5. Window column 0 is map column -1, which is empty.
    EXPECT_EQ(shifted.vertices[4].x, 0.5f);
    EXPECT_EQ(shifted.vertices[0].x, 0.0f);
}

TEST(TiledMapRendererTest, SpacingAndMarginShiftTheRectangle) {
    const TiledMapData map = Map(
        "<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\" spacing=\"2\" margin=\"1\"/>",
        1, 1, "5");
    // The wrap uses the full picture width, so the column offset of 8 is no multiple of the step
    // of 18. Margin 1 makes it 9 px, and the top edge is 1 + 18 = 19 px down.
    const engine::Mesh mesh = Written(map, ImageOf(64, 64), 0, 0);
    // Tile 4, step 18: 72 px into a 64 px row is column offset 8 of picture row 1.
    ExpectNear(mesh.uv[0], {9.0f / 64, 1 - (1 + 18.0f) / 64 - 16.0f / 64});
    // The right edge is 9 + 16 = 25: the spacing separates tiles and is not part of the rectangle.
    ExpectNear(mesh.uv[3], {25.0f / 64, 1 - (1 + 18.0f) / 64});
}

TEST(TiledMapRendererTest, FlipsSwapCorners) {
    // bottom-left, bottom-right, top-left, top-right of the unflipped tile, by letter.
    const char* plain = "ABCD";
    struct Case {
        const char* what;
        std::uint32_t flags;
        const char* corners;
    };
    // Letter i names the plain corner whose coordinates vertex i receives. Horizontal "BADC" gives
    // the bottom-left vertex the bottom-right corner. The diagonal flip exchanges A and D only.
    // With all three flags it is applied first and then turned by half: "DBCA" reversed is "ACBD".
    for (const Case& c : {Case{"none", 0u, "ABCD"}, Case{"horizontal", 0x80000000u, "BADC"},
                          Case{"vertical", 0x40000000u, "CDAB"}, Case{"diagonal", 0x20000000u, "DBCA"},
                          Case{"half turn", 0xC0000000u, "DCBA"}, Case{"all", 0xE0000000u, "ACBD"}}) {
        SCOPED_TRACE(c.what);
        const TiledMapData map =
            Map("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\"/>", 1, 1,
                std::to_string(c.flags | 1u));
        const TiledMapData flat =
            Map("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\"/>", 1, 1, "1");
        const engine::Mesh mesh = Written(map, ImageOf(64, 64), 0, 0);
        // The unflipped tile serves as reference, so the test checks only which corner goes where
        // and repeats no coordinate arithmetic.
        const engine::Mesh base = Written(flat, ImageOf(64, 64), 0, 0);
        for (int i = 0; i < 4; ++i) {
            const int from = static_cast<int>(std::string(plain).find(c.corners[i]));
            ExpectNear(mesh.uv[static_cast<std::size_t>(i)], base.uv[static_cast<std::size_t>(from)]);
        }
    }
}

// Cells of another tile set keep their own set's sizes in the one picture of the layer.
TEST(TiledMapRendererTest, CellsOfAnotherSetUseTheirOwnSizes) {
    const TiledMapData map =
        Map("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\"/>"
            "<tileset firstgid=\"101\" name=\"b\" tilewidth=\"32\" tileheight=\"8\"/>",
            2, 1, "102,2");
    // GID 102 is tile 1 of b, so it starts at 32 px and is 8 px high; GID 2 is tile 1 of a,
    // starting at 16 px. Both read the same 64 px picture.
    const engine::Mesh mesh = Written(map, ImageOf(64, 64), 0, 0);
    ExpectNear(mesh.uv[0], {32.0f / 64, 1 - 8.0f / 64});
    EXPECT_EQ(mesh.uv2[0].x, 1.0f);
    ExpectNear(mesh.uv[4], {16.0f / 64, 1 - 16.0f / 64});
}

TEST(TiledMapRendererTest, CoastDirectionsByGroundTile) {
    struct Case {
        int k;
        Vector2 corners[4];
    };
    // Each tile index gives one vector per corner. Indexes 0 and 36 share the same set, while 33
    // and 5 have zero at all corners and so get no surf.
    const Case cases[] = {
        {0, {{0, 1}, {-1, 1}, {0, 0}, {-1, 0}}},  {2, {{1, 1}, {0, 1}, {1, 0}, {0, 0}}},
        {36, {{0, 1}, {-1, 1}, {0, 0}, {-1, 0}}}, {65, {{0, 0}, {0, 0}, {0, -1}, {0, -1}}},
        {33, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},   {5, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Vector2 out[4];
        TiledMapRenderer_Coast::CornerDirections(c.k, out);
        for (int i = 0; i < 4; ++i) ExpectNear(out[i], c.corners[i]);
    }
}

TEST(TiledMapRendererTest, CoastCopiesTheGroundWithDoubledUv) {
    const TiledMapData map =
        Map("<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\"/>", 2, 1, "1,3");
    const engine::Mesh base = Written(map, ImageOf(64, 64), 0, 0);
    engine::Mesh coast;
    // The pair is a texture offset, added after the ground's coordinates have been doubled.
    TiledMapRenderer_Coast::WriteCoastMesh(base, {0.25f, 0.5f}, coast);
    ASSERT_EQ(coast.vertices.size(), base.vertices.size());
    EXPECT_EQ(coast.vertices[5].x, base.vertices[5].x);
    ExpectNear(coast.uv[1], base.uv[1] * 2.0f + Vector2{0.25f, 0.5f});
    // Tile index 0 (first cell) and 2 (second cell) carry their corner vectors; the surf shows
    // only at corners with one.
    ExpectNear(coast.uv2[1], {-1, 1});
    // Vertex 4 is the first corner of the second cell, whose tile index is 3 - 1 = 2.
    ExpectNear(coast.uv2[4], {1, 1});
    // Vertex 2 of tile 0 has a zero vector and is fully transparent, while vertex 1 has (-1, 1)
    // and is not, so the surf fades across the quad.
    EXPECT_EQ(coast.colors[2].a, 0.0f);
    EXPECT_GT(coast.colors[1].a, 0.0f);
}
