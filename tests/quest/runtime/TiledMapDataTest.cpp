/*
 * Checks the reader of TMX maps: layers, tile sets, object groups, and the errors for documents it
 * refuses. Small builders write a map as text and serve external tile sets from memory, so a test
 * controls each name the loader asks for. Lookups by layer, set and cell are then compared with
 * hand-worked values, including the flip bits kept in the top three bits of a GID. The last test
 * reads the packaged demo maps and checks what quests rely on. A layer may be normalized after
 * loading, which turns its GIDs into indexes of one set and changes the meaning of its cells.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "quest/runtime/TiledMapData.h"
#include "support/DevData.h"

namespace {

using Layer = TiledMapData::Layer;
using TileSet = TiledMapData::TileSet;

// A TMX text of one layer; `extra` goes inside the map element.
std::string Tmx(int w, int h, const std::string& csv, const std::string& extra = "",
                const std::string& encoding = "csv") {
    // The width and height go into both the map and the layer and are never compared with the CSV,
    // so a test can ask for a mismatch on purpose. `extra` lands before the layer, where tile sets
    // belong.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
           "width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" tilewidth=\"16\" tileheight=\"16\">\n" + extra +
           "<layer id=\"1\" name=\"Terrain00\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\">\n<data encoding=\"" + encoding + "\">\n" + csv +
           "\n</data>\n</layer>\n</map>\n";
}

// The source keeps its own copy of the files but only a pointer to `asked`, so that vector must
// outlive it. Names are noted before the lookup, so a missing one is recorded as well.
TiledMapData::TsxSource Tsx(std::map<std::string, std::string> files,
                            std::vector<std::string>* asked = nullptr) {
    return [files, asked](const std::string& name) -> std::optional<std::string> {
        if (asked) asked->push_back(name);
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

// The default source knows no file, so a map with an external tile set needs its own. A failure is
// reported with EXPECT because ASSERT cannot be used in a function that returns a value.
TiledMapData Load(const std::string& tmx, const TiledMapData::TsxSource& tsx = Tsx({})) {
    TiledMapData map;
    auto result = map.LoadXml(tmx, "t.tmx", tsx);
    EXPECT_TRUE(result) << result.Error();
    return map;
}

}  // namespace

// The first CSV line is the top row; cells outside answer the no-cell values; flips are split off.
TEST(TiledMapDataTest, CellsCountRowsFromTheBottomAndSplitFlipBits) {
    // 2147483653 is 0x80000005, which is GID 5 with the horizontal flip bit.
    TiledMapData map = Load(Tmx(3, 2, "1,2,3,\n4,5,2147483653"));
    const Layer* layer = nullptr;
    ASSERT_EQ(map.GetLayer("Terrain00", layer), 0);
    // The rows are stored bottom first, so cell (x, y) is at y * width + x: (0, 1) is entry 3,
    // which holds 1. The flip bit stays in the stored value and is split off only when a cell is
    // read.
    EXPECT_EQ(layer->dataBin, (std::vector<std::uint32_t>{4, 5, 0x80000005u, 1, 2, 3}));
    EXPECT_EQ(layer->GetGID(0, 0), 4u);
    EXPECT_EQ(layer->GetGID(0, 1), 1u);

    struct Case {
        int x, y;
        std::uint32_t gid, flip;
        bool inside;
    };
    for (const Case& c : {Case{2, 0, 5, 0x80000000u, true}, Case{1, 1, 2, 0, true}, Case{-1, 0, 0, 0, false},
                          Case{3, 0, 0, 0, false}, Case{0, 2, 0, 0, false}, Case{0, -1, 0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Starting at 99 shows that both outputs are set to 0 even when the cell lies outside.
        std::uint32_t gid = 99, flip = 99;
        EXPECT_EQ(layer->GetGIDFlip(c.x, c.y, gid, flip), c.inside);
        EXPECT_EQ(gid, c.gid);
        EXPECT_EQ(flip, c.flip);
        // The two readers answer differently outside the layer: GetGID gives 0xFFFFFFFF, while
        // GetGIDFlip returns false with a GID of 0. A caller must test for the one that fits.
        EXPECT_EQ(layer->GetGID(c.x, c.y), c.inside ? c.gid : 0xFFFFFFFFu);
    }
    EXPECT_EQ(map.Width(), 3);
    EXPECT_EQ(map.TileHeight(), 16);
}

// A piece that is no number leaves 0, as do numbers beyond 32 bits; blanks around pieces are fine.
TEST(TiledMapDataTest, PiecesThatAreNoNumberReadZero) {
    // A sign makes a piece no number here, so -3 reads 0, and 4294967296 is 2 to the 32nd, one
    // more than fits. Such pieces still fill their cell, so the count of four holds.
    TiledMapData map = Load(Tmx(4, 1, " 7 ,x1,-3,4294967296"));
    EXPECT_EQ(map.GetLayers()[0].dataBin, (std::vector<std::uint32_t>{7, 0, 0, 0}));
}

// Tile sets in any file order are sorted; a GID belongs to the last set starting at or below it.
TEST(TiledMapDataTest, TileSetOfAGid) {
    // Written in the order 33, 1, 17, these must come out as a, b, c, because the search for a GID
    // relies on ascending starts.
    const std::string sets =
        "<tileset firstgid=\"33\" name=\"c\" tilewidth=\"16\" tileheight=\"16\"><image "
        "source=\"c.png\"/></tileset>"
        "<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\"/>"
        "<tileset firstgid=\"17\" name=\"b\" tilewidth=\"8\" tileheight=\"8\" spacing=\"1\" margin=\"2\"/>";
    TiledMapData map = Load(Tmx(1, 1, "0", sets));
    ASSERT_EQ(map.GetTileSets().size(), 3u);
    // The flip bits are masked off before the search: 0x80000011 is 17 and falls to b, 0x60000021
    // is 33 and falls to c. GID 0 belongs to no set.
    for (const auto& [gid, index] : std::vector<std::pair<std::uint32_t, int>>{
             {16, 0}, {17, 1}, {32, 1}, {40, 2}, {0, -1}, {0x80000011u, 1}, {0x60000021u, 2}}) {
        SCOPED_TRACE(gid);
        const TileSet* set = nullptr;
        EXPECT_EQ(map.GetTileSet(gid, set), index);
        // Even for index -1 the pointer is set, to the first set, so only the index tells a hit
        // from a miss.
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->name, index < 0 ? "a" : std::string(1, static_cast<char>('a' + index)));
    }
    const TileSet* b = nullptr;
    ASSERT_EQ(map.GetTileSet("b", b), 1);
    EXPECT_EQ(b->spacing, 1);
    EXPECT_EQ(b->margin, 2);
    EXPECT_EQ(b->tileWidth, 8);
    const TileSet* none = nullptr;
    // A lookup by name misses in the same way: -1, with the pointer on the first set.
    EXPECT_EQ(map.GetTileSet("z", none), -1);
    EXPECT_EQ(none, &map.GetTileSets()[0]);
}

TEST(TiledMapDataTest, NormalizingMakesIndexesOfOneSet) {
    const std::string sets =
        "<tileset firstgid=\"1\" name=\"a\"/><tileset firstgid=\"17\" name=\"collide\"/>";
    // 2147483665 is 0x80000011, which is GID 17 with a flip bit.
    TiledMapData map = Load(Tmx(4, 1, "0,17,20,2147483665", sets));
    // An unknown set or an unknown layer leaves all cells untouched.
    map.NormalizeLayer("Terrain00", "missing");
    map.NormalizeLayer("missing", "collide");
    EXPECT_EQ(map.GetLayers()[0].dataBin, (std::vector<std::uint32_t>{0, 17, 20, 0x80000011u}));

    map.NormalizeLayer("Terrain00", "collide");
    const Layer& layer = map.GetLayers()[0];
    // The set's firstgid is subtracted: 17 becomes 0 and 20 becomes 3. The empty cell and the
    // flipped one both become 0xFFFFFFFF, the mark for no tile of this set.
    EXPECT_EQ(layer.dataBin, (std::vector<std::uint32_t>{0xFFFFFFFFu, 0, 3, 0xFFFFFFFFu}));
    // The readers still split off the top three bits, so a marked cell reads as 0x1FFFFFFF and not
    // as the 0xFFFFFFFF of a cell outside the layer. Code that looks for the mark itself has to
    // read dataBin.
    EXPECT_EQ(layer.GetGID(0, 0), 0x1FFFFFFFu);
    std::uint32_t gid = 0, flip = 0;
    EXPECT_TRUE(layer.GetGIDFlip(0, 0, gid, flip));
    EXPECT_EQ(gid, 0x1FFFFFFFu);
    EXPECT_EQ(flip, 0xE0000000u);
}

// An external set is completed from the resource of its reduced name and keeps its own firstgid.
TEST(TiledMapDataTest, ExternalTileSetComesFromItsReducedName) {
    // The firstgid of 99 is there to be ignored: the map decides where a set starts, since the
    // same resource may be used by several maps.
    const std::string tsx =
        "<?xml version=\"1.0\"?><tileset version=\"1.8\" firstgid=\"99\" name=\"collide\" tilewidth=\"32\" "
        "tileheight=\"24\" spacing=\"2\" margin=\"1\" tilecount=\"4\" columns=\"2\">"
        "<image source=\"../Tileset/collide.png\" width=\"68\" height=\"52\"/>"
        "<tile id=\"0\"><properties><property name=\"x\" value=\"1\"/></properties></tile></tileset>";
    std::vector<std::string> asked;
    TiledMapData map = Load(Tmx(1, 1, "5", "<tileset firstgid=\"5\" source=\"../Tsx/collide.tsx\"/>"),
                            Tsx({{"collide", tsx}}, &asked));
    // Folder and extension are gone from the name, and the resource is asked for just once.
    EXPECT_EQ(asked, std::vector<std::string>{"collide"});
    const TileSet& set = map.GetTileSets()[0];
    EXPECT_EQ(set.firstGID, 5);
    EXPECT_EQ(set.source, "../Tsx/collide.tsx");
    EXPECT_EQ(set.name, "collide");
    EXPECT_EQ(set.tileWidth, 32);
    EXPECT_EQ(set.tileHeight, 24);
    EXPECT_EQ(set.spacing, 2);
    EXPECT_EQ(set.margin, 1);
    // Unlike the resource name, the image path is kept as written, folder included.
    EXPECT_EQ(set.image.source, "../Tileset/collide.png");
    EXPECT_EQ(set.image.width, 68);
}

TEST(TiledMapDataTest, ObjectGroupsAndProperties) {
    // The first object tests number formats: the gid is 0x80000003 and the y of -3.2e1 is -32. The
    // second has no gid and no properties.
    const std::string groups =
        "<objectgroup id=\"3\" name=\"Object\"><properties><property name=\"g\" value=\"1\"/></properties>"
        "<object id=\"1\" name=\"player\" gid=\"2147483651\" x=\"16.5\" y=\"-3.2e1\" width=\"16\" "
        "height=\"16\">"
        "<properties><property name=\"Order\" type=\"int\" value=\"0\"/><property name=\"AI\" value=\"1\"/>"
        "</properties></object><object id=\"2\" name=\"enemy\" type=\"4\" x=\"0\" y=\"0\"/></objectgroup>";
    TiledMapData map = Load(Tmx(1, 1, "0", groups));
    const TiledMapData::ObjectGroup* group = map.GetObjectGroup("Object");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(map.GetObjectGroup("other"), nullptr);
    ASSERT_EQ(group->objElement.size(), 2u);
    const TiledMapData::ObjectElement& player = group->objElement[0];
    // An object's gid keeps its flip bits, so it must be masked before it is compared with a tile
    // set.
    EXPECT_EQ(player.gid, 0x80000003u);
    EXPECT_FLOAT_EQ(player.x, 16.5f);
    EXPECT_FLOAT_EQ(player.y, -32.0f);
    ASSERT_NE(player.properties.Find("AI"), nullptr);
    EXPECT_EQ(*player.properties.Find("AI"), "1");
    // A property that is absent gives null, so each result has to be tested before it is read.
    EXPECT_EQ(player.properties.Find("Move"), nullptr);
    EXPECT_EQ(group->objElement[1].type, 4);
    ASSERT_NE(group->properties.Find("g"), nullptr);
}

// Every refusal names the file and the element at fault, and leaves a loaded map as it was.
TEST(TiledMapDataTest, BadDocumentsAreRefusedWithTheirPlace) {
    // Loaded first in each case, so that there is something a failed load could spoil.
    const std::string good = Tmx(2, 1, "1,2");
    struct Case {
        const char* what;
        std::string tmx;
        std::string expected;
    };
    // Each expected text is a part of the error. A 2 by 2 layer with three values reports "3
    // values, 4 expected". The layer of 100000 by 100000 would have 10 to the 10th cells, more
    // than 32 bits can count, and is refused for its size and not for its single value.
    const std::vector<Case> cases = {
        {"not well-formed", "<map width=\"1\"", "t.tmx"},
        {"other root", "<tileset/>", "map"},
        {"number that does not convert", "<map width=\"wide\"/>", "wide"},
        {"object type that is no integer",
         Tmx(1, 1, "0", "<objectgroup name=\"o\"><object type=\"enemy\"/></objectgroup>"), "enemy"},
        {"base64 layer", Tmx(2, 1, "AQAAAAIAAAA=", "", "base64"), "encoding \"base64\""},
        {"short csv", Tmx(2, 2, "1,2,3"), "3 values, 4 expected"},
        {"long csv", Tmx(1, 1, "1,2"), "2 values, 1 expected"},
        {"chunked infinite layer", Tmx(2, 1, "<chunk x=\"0\" y=\"0\" width=\"2\" height=\"1\">1,2</chunk>"),
         "Terrain00"},
        {"layer without data",
         "<map width=\"1\" height=\"1\"><layer name=\"L\" width=\"1\" height=\"1\"/></map>", "layer \"L\""},
        {"huge layer", Tmx(100000, 100000, "1"), "out of range"},
        {"negative layer", Tmx(-1, 2, "1"), "out of range"},
        {"missing tile set resource", Tmx(1, 1, "1", "<tileset firstgid=\"1\" source=\"../Tsx/gone.tsx\"/>"),
         "Quest/Map/Xml/Tsx/gone"},
        {"tile set naming a folder", Tmx(1, 1, "1", "<tileset firstgid=\"1\" source=\"../Tsx/\"/>"),
         "../Tsx/"},
        {"tile set naming the parent", Tmx(1, 1, "1", "<tileset firstgid=\"1\" source=\"..\"/>"), "tileset"},
        {"tile set with a backslash", Tmx(1, 1, "1", "<tileset firstgid=\"1\" source=\"..\\x.tsx\"/>"),
         "tileset"},
        {"broken tile set", Tmx(1, 1, "1", "<tileset firstgid=\"1\" source=\"bad.tsx\"/>"),
         "tileset \"bad\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TiledMapData map;
        ASSERT_TRUE(map.LoadXml(good, "t.tmx", Tsx({})));
        // The source knows only "bad", whose tile width does not convert, so "gone" fails as a
        // missing resource and "bad" as a broken one.
        auto result = map.LoadXml(c.tmx, "t.tmx", Tsx({{"bad", "<tileset tilewidth=\"x\"/>"}}));
        ASSERT_FALSE(result);
        EXPECT_NE(result.Error().find("t.tmx"), std::string::npos) << result.Error();
        EXPECT_NE(result.Error().find(c.expected), std::string::npos) << result.Error();
        // The old cells are still there, so a load may replace the map's contents only once the
        // whole document has been accepted.
        EXPECT_EQ(map.GetLayers()[0].dataBin, (std::vector<std::uint32_t>{1, 2}));
    }
}

TEST(TiledMapDataTest, ReducedFileNames) {
    // The name is what follows the last slash, cut at its last dot: "a.b.png" gives "a.b". A
    // leading dot starts no extension, so ".hidden" stays whole. Names that would stand for a
    // folder, or that hold a backslash or a NUL, have no reduced form. The NUL case passes its
    // length of 7, because the literal alone would end after the "a".
    for (const auto& [source, reduced] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"../Tsx/collide.tsx", "collide"},
             {"collide", "collide"},
             {"../Tileset/a.b.png", "a.b"},
             {".hidden", ".hidden"},
             {"", std::nullopt},
             {".", std::nullopt},
             {"..", std::nullopt},
             {"x/..", std::nullopt},
             {"x/", std::nullopt},
             {"..\\x.png", std::nullopt},
             {std::string("a\0b.png", 7), std::nullopt}}) {
        SCOPED_TRACE(source);
        EXPECT_EQ(TiledMapData::ReducedFileName(source), reduced);
    }
}

// Every demo map reads with its packaged tile sets and has what the quest rules look for: the
// data layers over their sets, a drawn ground, and exactly one player among its objects.
TEST(TiledMapDataTest, DemoMapsHoldWhatQuestsNeed) {
    for (int id = 1; id <= 48; ++id) {
        const std::string digits = std::to_string(id);
        // Pads the number to four digits: 7 gives "0007_quest.tmx".
        const std::string name = "maps/Tmx/" + std::string(4 - digits.size(), '0') + digits + "_quest.tmx";
        SCOPED_TRACE(name);
        TiledMapData map;
        auto result = map.LoadXml(ReadDevData(name), name);
        ASSERT_TRUE(result) << result.Error();
        EXPECT_GE(map.Width(), 20);
        EXPECT_LE(map.Height(), 64);
        const Layer* layer = nullptr;
        for (const char* required : {"__Collision", "__Encounter", "Motif", "Ward", "Terrain00"})
            EXPECT_GE(map.GetLayer(required, layer), 0) << required;
        const TileSet* objects = nullptr;
        // The index is checked and not the pointer, because a miss would still point at the first
        // set.
        ASSERT_GE(map.GetTileSet("object", objects), 0);
        ASSERT_GE(map.GetTileSet("collide", objects), 0);
        map.NormalizeLayer("__Encounter", "encounter");
        // Needed again because the loop above left `layer` on Terrain00.
        map.GetLayer("__Encounter", layer);
        // After normalizing, the limit of 1 also rules out 0xFFFFFFFF, so every cell must hold one
        // of the first two encounter tiles, unflipped.
        for (std::uint32_t v : layer->dataBin) EXPECT_LE(v, 1u);
        // The lookup of "collide" moved nothing here only if each name has its own pointer; both
        // share `objects`, so the object set is fetched once more before its firstGID is used.
        map.GetTileSet("object", objects);
        // A player is an object showing the first tile of the object set, whatever its flips.
        int players = 0;
        for (const auto& group : map.GetObjectGroups())
            for (const auto& object : group.objElement)
                if ((object.gid & TiledMapData::GID_MASK) == static_cast<std::uint32_t>(objects->firstGID))
                    ++players;
        EXPECT_EQ(players, 1);
    }
}
