/*
 * Turns the XML text of a tile map into layers, tilesets and object groups and answers lookups on
 * them. Each layer decodes its CSV cells while the XML is read and keeps a problem as text;
 * LoadXml then checks the layers, fills in external tilesets, sorts the sets by first GID and only
 * then replaces the current map. Cells are stored with row 0 at the bottom, while the file starts
 * at the top. NormalizeLayer is a later step that rewrites one layer's cells, after which they are
 * no longer map-wide GIDs.
 */
#include "quest/runtime/TiledMapData.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/data/Xml.h"
#include "engine/io/Paths.h"

namespace {

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A piece of CSV as an unsigned 32-bit decimal, or 0.
std::uint32_t CellValue(std::string_view piece) {
    std::uint32_t value = 0;
    // Conversion must use up the whole piece: "12a" stops early, "-1" does not start and
    // 4294967296 overflows, so all three give 0.
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return ec == std::errc() && end == piece.data() + piece.size() ? value : 0u;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

// The first property of that name wins. The pointer leads into the list, so it holds only as long
// as the list is unchanged.
const std::string* TiledMapData::Properties::Find(std::string_view name) const {
    for (const Property& p : property)
        if (p.name == name) return &p.value;
    return nullptr;
}

// Cannot fail the load itself, so it leaves the reason in m_DataError for LoadXml to report.
// Refused data also empties dataBin, so no cells of an earlier read remain.
void TiledMapData::Layer::ReadDataElement(DataText data) {
    // A missing encoding is accepted and read as CSV.
    if (!data.encoding.empty() && data.encoding != "csv") {
        dataBin.clear();
        m_DataError = "encoding " + Quoted(data.encoding) + " is not read, only csv";
        return;
    }
    if (!data.compression.empty()) {
        dataBin.clear();
        m_DataError = "compressed data is not read";
        return;
    }
    // A side of 0 passes here and gives an empty layer; the upper limit is tested before anything
    // is allocated.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        dataBin.clear();
        m_DataError = "size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return;
    }
    m_DataError.clear();
    SetData(data.text);
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::size_t pieces = 0;
    std::string_view rest = data.text;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Blank pieces are not counted, so a comma at the end of a row or of the data does no
        // harm: "1,2,\n3,4," holds 4 values. Without a further comma, substr takes the whole rest.
        if (!Trim(rest.substr(0, comma)).empty()) ++pieces;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The cells are already filled at this point, with 0 for missing values and surplus ones
    // dropped; the count is what reveals the mismatch.
    if (pieces != expected)
        m_DataError =
            "data holds " + std::to_string(pieces) + " values, " + std::to_string(expected) + " expected";
}

void TiledMapData::Layer::SetData(std::string_view csv) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        dataBin.clear();
        return;
    }
    // Filled with 0 first, so cells that the text does not reach are 0.
    dataBin.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    // Piece n (file order) is column n % width of file row n / width; file row 0 is the top.
    std::size_t n = 0;
    const std::size_t count = dataBin.size();
    while (n < count) {
        const std::size_t comma = csv.find(',');
        const std::string_view piece = Trim(csv.substr(0, comma));
        if (!piece.empty()) {
            const std::size_t x = n % static_cast<std::size_t>(width);
            const std::size_t fileRow = n / static_cast<std::size_t>(width);
            // Turns the rows over. In a layer 3 wide and 2 high, piece 0 has file row 0 and y 1
            // and lands at index 3; piece 4 has x 1, file row 1 and y 0 and lands at index 1.
            const std::size_t y = static_cast<std::size_t>(height) - 1 - fileRow;
            dataBin[x + y * static_cast<std::size_t>(width)] = CellValue(piece);
            // Advances only on a piece with content, matching the count in ReadDataElement;
            // otherwise a trailing comma would shift the cells after it.
            ++n;
        }
        if (comma == std::string_view::npos) break;
        csv.remove_prefix(comma + 1);
    }
}

// The flip bits are masked off. A position outside the layer, or a layer without cells, gives
// kNoCell.
std::uint32_t TiledMapData::Layer::GetGID(int x, int y) const {
    if (!Inside(x, y) || dataBin.empty()) return kNoCell;
    return dataBin[static_cast<std::size_t>(x) +
                   static_cast<std::size_t>(y) * static_cast<std::size_t>(width)] &
           GID_MASK;
}

// The return value tells whether the position has a cell, not whether a tile lies there: a stored
// 0 gives true with gid 0. The flip bits stay at their places in the word and are not shifted
// down.
bool TiledMapData::Layer::GetGIDFlip(int x, int y, std::uint32_t& gid, std::uint32_t& flip) const {
    if (!Inside(x, y) || dataBin.empty()) {
        gid = 0;
        flip = 0;
        return false;
    }
    const std::uint32_t v =
        dataBin[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    gid = v & GID_MASK;
    flip = v & FLIPPED_MASK;
    return true;
}

// Takes the part after the last slash and drops the last extension: "../sets/ground.v2.tsx"
// becomes "ground.v2", while ".tsx" stays whole.
std::optional<std::string> TiledMapData::ReducedFileName(std::string_view source) {
    const std::size_t slash = source.rfind('/');
    std::string_view name = slash == std::string_view::npos ? source : source.substr(slash + 1);
    // "." and ".." are no names with an extension; a leading dot is part of the name.
    if (name != "." && name != "..") {
        const std::size_t dot = name.rfind('.');
        if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    }
    // The name is joined to a resource path later, so one that Paths does not accept gives no
    // result.
    if (!engine::Paths::IsSafeFileName(name)) return std::nullopt;
    return std::string(name);
}

engine::Result<void> TiledMapData::LoadXml(std::string_view tmx, std::string_view fileName) {
    return LoadXml(tmx, fileName, [](const std::string& name) {
        return engine::Resources::LoadText(std::string(TILESET_PATH) + name);
    });
}

engine::Result<void> TiledMapData::LoadXml(std::string_view tmx, std::string_view fileName,
                                           const TsxSource& tsx) {
    const std::string file(fileName);
    auto read = engine::FromXmlText<Map>(tmx, "map");
    if (!read) return engine::Result<void>::Fail(file + ": " + read.Error());
    // Work goes on in a local map, so a failure further down leaves the loaded map as it was.
    Map map = std::move(read).Value();

    // The size test also catches a layer with no data element, which has no error text: 10x10
    // expects 100 cells and finds 0. Clamping to 0 stops a negative side from turning into a huge
    // unsigned number.
    for (const Layer& layer : map.layer)
        if (!layer.m_DataError.empty() ||
            layer.dataBin.size() != static_cast<std::size_t>(std::max(layer.width, 0)) *
                                        static_cast<std::size_t>(std::max(layer.height, 0)))
            return engine::Result<void>::Fail(
                file + ": layer " + Quoted(layer.name) + ": " +
                (layer.m_DataError.empty() ? std::string("no csv data of its size") : layer.m_DataError));

    for (TileSet& set : map.tileSet) {
        // A set without a source is defined inside the map and is kept as read.
        if (set.source.empty()) continue;
        const std::optional<std::string> name = ReducedFileName(set.source);
        if (!name)
            return engine::Result<void>::Fail(file + ": tileset source " + Quoted(set.source) +
                                              " names no file");
        const std::optional<std::string> text = tsx ? tsx(*name) : std::nullopt;
        if (!text)
            return engine::Result<void>::Fail(file + ": tileset " + Quoted(set.source) + ": no resource " +
                                              Quoted(std::string(TILESET_PATH) + *name));
        auto external = engine::FromXmlText<TileSet>(*text, "tileset");
        if (!external)
            return engine::Result<void>::Fail(file + ": tileset " + Quoted(*name) + ": " + external.Error());
        // Only the description comes from the external file. The first GID stays the map's own,
        // since it depends on which sets the map uses.
        set.name = std::move(external->name);
        set.tileWidth = external->tileWidth;
        set.tileHeight = external->tileHeight;
        set.spacing = external->spacing;
        set.margin = external->margin;
        set.image = std::move(external->image);
    }
    // The GID lookup searches from the back and relies on this order. Sets with equal first GIDs
    // keep their file order.
    std::stable_sort(map.tileSet.begin(), map.tileSet.end(),
                     [](const TileSet& a, const TileSet& b) { return a.firstGID < b.firstGID; });
    m_Map = std::move(map);
    return engine::Result<void>::Ok();
}

namespace {

template <class List, class Match>
int FindIndex(const List& list, const typename List::value_type*& out, Match match) {
    // On a miss, out still points to the first element, or is null for an empty list; callers must
    // go by the -1 and not by the pointer.
    out = list.empty() ? nullptr : &list.front();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (match(list[i])) {
            out = &list[i];
            return static_cast<int>(i);
        }
    return -1;
}

}  // namespace

int TiledMapData::GetLayer(std::string_view name, const Layer*& out) const {
    return FindIndex(m_Map.layer, out, [&](const Layer& l) { return l.name == name; });
}

int TiledMapData::GetTileSet(std::string_view name, const TileSet*& out) const {
    return FindIndex(m_Map.tileSet, out, [&](const TileSet& s) { return s.name == name; });
}

// Picks the last set that starts at or below the GID. With sets starting at 1 and 101, GID 100
// gives index 0, 150 gives 1 and 0 gives -1. There is no upper bound, so a GID past the last set's
// tiles still belongs to that set.
int TiledMapData::GetTileSet(std::uint32_t gid, const TileSet*& out) const {
    const std::uint32_t g = gid & GID_MASK;
    const auto& sets = m_Map.tileSet;
    out = sets.empty() ? nullptr : &sets.front();
    for (std::size_t i = sets.size(); i-- > 0;)
        if (static_cast<std::int64_t>(sets[i].firstGID) <= static_cast<std::int64_t>(g)) {
            out = &sets[i];
            return static_cast<int>(i);
        }
    return -1;
}

const TiledMapData::ObjectGroup* TiledMapData::GetObjectGroup(std::string_view name) const {
    for (const ObjectGroup& g : m_Map.objGroup)
        if (g.name == name) return &g;
    return nullptr;
}

TiledMapData::ObjectGroup* TiledMapData::GetObjectGroup(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself. Casting the
    // const away is valid because the object is not const here.
    return const_cast<ObjectGroup*>(std::as_const(*this).GetObjectGroup(name));
}

// Changes a layer's cells from map-wide GIDs to indices within one set: with a first GID of 101,
// cell 105 becomes 4 and cell 7 becomes kNoCell. An unknown layer or set name changes nothing. Run
// it once per layer, as a second pass would subtract again and lose the 4.
void TiledMapData::NormalizeLayer(std::string_view layerName, std::string_view tileSetName) {
    const Layer* layer = nullptr;
    const TileSet* set = nullptr;
    const int li = GetLayer(layerName, layer);
    if (li < 0 || GetTileSet(tileSetName, set) < 0) return;
    // Goes through m_Map because the lookup only gives a const layer.
    for (std::uint32_t& v : m_Map.layer[static_cast<std::size_t>(li)].dataBin) {
        // Signed: a horizontally flipped cell (bit 31) is below every set.
        const std::int64_t d = static_cast<std::int64_t>(static_cast<std::int32_t>(v)) - set->firstGID;
        v = d < 0 ? kNoCell : static_cast<std::uint32_t>(d);
    }
}
