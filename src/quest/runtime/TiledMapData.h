#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/data/Fields.h"

// One tile map read from a TMX document (CSV layers) and its external TSX tile sets. Cells are
// stored with row 0 at the bottom: the first CSV line is the top row.
class TiledMapData {
public:
    static constexpr std::uint32_t FLIPPED_HORIZONTALLY_FLAG = 0x80000000u;
    static constexpr std::uint32_t FLIPPED_VERTICALLY_FLAG = 0x40000000u;
    static constexpr std::uint32_t FLIPPED_DIAGONALLY_FLAG = 0x20000000u;
    static constexpr std::uint32_t FLIPPED_MASK = 0xE0000000u;
    static constexpr std::uint32_t GID_MASK = ~FLIPPED_MASK;
    static constexpr std::uint32_t kNoCell = 0xFFFFFFFFu;
    static constexpr const char* TILESET_PATH = "Quest/Map/Xml/Tsx/";
    // Larger maps than any quest needs are refused before their cells are allocated.
    static constexpr int kMaxSide = 1024;

    struct Property {
        std::string name;
        std::string value;
        FIELDS(FIELD(name, engine::XmlAttribute()), FIELD(value, engine::XmlAttribute()))
    };

    struct Properties {
        std::vector<Property> property;
        FIELDS(property)
        // The value of the first property named `name`, or none.
        const std::string* Find(std::string_view name) const;
    };

    struct Image {
        std::string source;
        int width = 0;
        int height = 0;
        FIELDS(FIELD(source, engine::XmlAttribute()), FIELD(width, engine::XmlAttribute()),
               FIELD(height, engine::XmlAttribute()))
    };

    struct TileSet {
        int firstGID = 0;
        std::string source;
        std::string name;
        int tileWidth = 0;
        int tileHeight = 0;
        int spacing = 0;
        int margin = 0;
        Image image;
        FIELDS(FIELD(firstGID, engine::XmlAttribute("firstgid")), FIELD(source, engine::XmlAttribute()),
               FIELD(name, engine::XmlAttribute()), FIELD(tileWidth, engine::XmlAttribute("tilewidth")),
               FIELD(tileHeight, engine::XmlAttribute("tileheight")), FIELD(spacing, engine::XmlAttribute()),
               FIELD(margin, engine::XmlAttribute()), image)
    };

    // The `data` element as written: only CSV text is understood.
    struct DataText {
        std::string encoding;
        std::string compression;
        std::string text;
        FIELDS(FIELD(encoding, engine::XmlAttribute()), FIELD(compression, engine::XmlAttribute()),
               FIELD(text, engine::XmlText()))
    };

    struct Layer {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> dataBin;
        Properties properties;

        // Fills dataBin from CSV text with the layer's own width and height; a piece that is not a
        // number leaves 0. Reads as the empty string.
        void SetData(std::string_view csv);
        std::string GetData() const { return {}; }

        std::uint32_t GetGID(int x, int y) const;
        bool GetGIDFlip(int x, int y, std::uint32_t& gid, std::uint32_t& flip) const;

        // Why the data element could not be read into width x height cells; empty when it could.
        std::string m_DataError;

        FIELDS(FIELD(name, engine::XmlAttribute()), FIELD(width, engine::XmlAttribute()),
               FIELD(height, engine::XmlAttribute()), properties,
               SETTER(ReadDataElement, DataText, engine::XmlElement("data")))

    private:
        void ReadDataElement(DataText data);
        bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    };

    struct ObjectElement {
        std::string name;
        int type = 0;
        std::uint32_t gid = 0;
        float x = 0.0f;
        float y = 0.0f;
        Properties properties;
        FIELDS(FIELD(name, engine::XmlAttribute()), FIELD(type, engine::XmlAttribute()),
               FIELD(gid, engine::XmlAttribute()), FIELD(x, engine::XmlAttribute()),
               FIELD(y, engine::XmlAttribute()), properties)
    };

    struct ObjectGroup {
        std::string name;
        std::vector<ObjectElement> objElement;
        Properties properties;
        FIELDS(FIELD(name, engine::XmlAttribute()), FIELD(objElement, engine::XmlElement("object")),
               properties)
    };

    struct Map {
        int width = 0;
        int height = 0;
        int tileWidth = 0;
        int tileHeight = 0;
        std::vector<Layer> layer;
        std::vector<TileSet> tileSet;
        std::vector<ObjectGroup> objGroup;
        FIELDS(FIELD(width, engine::XmlAttribute()), FIELD(height, engine::XmlAttribute()),
               FIELD(tileWidth, engine::XmlAttribute("tilewidth")),
               FIELD(tileHeight, engine::XmlAttribute("tileheight")), layer,
               FIELD(tileSet, engine::XmlElement("tileset")),
               FIELD(objGroup, engine::XmlElement("objectgroup")))
    };

    // The text of the TSX document of a reduced tile set name, or none when there is none.
    using TsxSource = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads a TMX text; external tile sets come from the packaged resources under TILESET_PATH.
    // `fileName` names the document in errors. On failure the map is left as it was.
    engine::Result<void> LoadXml(std::string_view tmx, std::string_view fileName = "map");
    engine::Result<void> LoadXml(std::string_view tmx, std::string_view fileName, const TsxSource& tsx);

    int Width() const { return m_Map.width; }
    int Height() const { return m_Map.height; }
    int TileWidth() const { return m_Map.tileWidth; }
    int TileHeight() const { return m_Map.tileHeight; }
    std::vector<Layer>& GetLayers() { return m_Map.layer; }
    const std::vector<Layer>& GetLayers() const { return m_Map.layer; }
    const std::vector<TileSet>& GetTileSets() const { return m_Map.tileSet; }
    std::vector<ObjectGroup>& GetObjectGroups() { return m_Map.objGroup; }
    const std::vector<ObjectGroup>& GetObjectGroups() const { return m_Map.objGroup; }

    // Index of the first match, or -1; `out` is the match, else the first entry (null when the
    // list is empty), so callers test the index.
    int GetLayer(std::string_view name, const Layer*& out) const;
    int GetTileSet(std::uint32_t gid, const TileSet*& out) const;
    int GetTileSet(std::string_view name, const TileSet*& out) const;
    ObjectGroup* GetObjectGroup(std::string_view name);
    const ObjectGroup* GetObjectGroup(std::string_view name) const;

    // Makes the layer's cells 0-based indexes into the tile set; cells below the set (empty ones
    // and flipped ones included) become 0xFFFFFFFF. Nothing happens when either is missing.
    void NormalizeLayer(std::string_view layerName, std::string_view tileSetName);

    // The file name of a source path without folder and extension ("../Tsx/collide.tsx" ->
    // "collide"); none when that name is empty, "." or "..", or holds a separator or NUL.
    static std::optional<std::string> ReducedFileName(std::string_view source);

    Map m_Map;
};
