/*
 * Turns a JSON list of headline entries into banner PNG files in one folder. Write parses the
 * whole list first, then takes the entries in order: it checks names and size, reads the ribbon
 * colour through Channel, paints the shapes chosen by Mark and hands that picture to DrawBanner
 * with the text. It stops at the first failure, so the files of earlier entries stay on disk. An
 * empty list succeeds and writes nothing.
 */
#include "tools/downloadtree/Headlines.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Paths.h"
#include "tools/downloadtree/PlaceholderArt.h"

namespace headlines {

namespace {

using placeholder::eShape;
using placeholder::Part;
using placeholder::Rgb;

// The kind's mark, white on the ribbon: a star for something new, an arrow for a level gained, a
// plus for a status raised, a ring for a changed personality.
std::vector<Part> Mark(const std::string& mark) {
    const Rgb white{255, 255, 255};
    if (mark == "star") return {{eShape::Star, 0.0f, 0.0f, 0.9f, 0.9f, white}};
    if (mark == "arrow")
        return {{eShape::Triangle, 0.0f, -0.35f, 0.8f, 0.55f, white},
                {eShape::RoundedSquare, 0.0f, 0.4f, 0.3f, 0.45f, white}};
    if (mark == "plus")
        return {{eShape::RoundedSquare, 0.0f, 0.0f, 0.25f, 0.85f, white},
                {eShape::RoundedSquare, 0.0f, 0.0f, 0.85f, 0.25f, white}};
    // Also the answer for a missing or unknown mark name. The flag on the inner circle cuts the
    // hole; without it the ring would be a plain white disc.
    return {{eShape::Circle, 0.0f, 0.0f, 0.85f, 0.85f, white},
            {eShape::Circle, 0.0f, 0.0f, 0.5f, 0.5f, white, true}};
}

int Channel(const nlohmann::json& colour, size_t i) {
    // The size is checked before colour[i], since reading past the end of a const JSON array is
    // undefined. A missing colour gives grey, 128 three times; one bad element changes just its
    // own channel.
    if (!colour.is_array() || colour.size() != 3 || !colour[i].is_number_integer()) return 128;
    const int v = colour[i].get<int>();
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

}  // namespace

bool Write(const std::string& spec, const std::filesystem::path& outDir, std::string& error) {
    // With exceptions off, broken JSON yields a discarded value, which is not an array and so
    // takes the error path below.
    const nlohmann::json list = nlohmann::json::parse(spec, nullptr, false);
    if (!list.is_array()) {
        error = "the headline list is not a JSON array";
        return false;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || !entry.value("file", nlohmann::json()).is_string() ||
            !entry.value("text", nlohmann::json()).is_string()) {
            error = "a headline needs a file and a text";
            return false;
        }
        const std::string file = entry["file"].get<std::string>();
        if (!engine::Paths::IsSafeFileName(file)) {
            error = "a headline's file is a plain file name: " + file;
            return false;
        }
        const int width = entry.value("width", 600), height = entry.value("height", 120);
        if (width < 16 || height < 16 || width > 4096 || height > 4096) {
            error = file + ": size out of range";
            return false;
        }
        const nlohmann::json colour = entry.value("colour", nlohmann::json());
        const Rgb rgb{static_cast<std::uint8_t>(Channel(colour, 0)),
                      static_cast<std::uint8_t>(Channel(colour, 1)),
                      static_cast<std::uint8_t>(Channel(colour, 2))};
        // At the default height of 120 the mark is 90 pixels and DrawBanner's last argument 54;
        // the integer division rounds down.
        const engine::Texture mark =
            placeholder::Paint(height * 3 / 4, Mark(entry.value("mark", std::string())));
        const engine::Texture picture = placeholder::DrawBanner(
            width, height, mark, rgb, entry["text"].get<std::string>(), height * 9 / 20);
        const std::string png = picture.EncodeToPNG();
        std::ofstream out(outDir / file, std::ios::binary | std::ios::trunc);
        if (png.empty() || !out.write(png.data(), static_cast<std::streamsize>(png.size()))) {
            error = "cannot write " + (outDir / file).string();
            return false;
        }
    }
    return true;
}

}  // namespace headlines
