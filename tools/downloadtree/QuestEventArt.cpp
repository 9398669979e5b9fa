/*
 * Adds the pictures of quest characters and quest events to a map from path to bytes; nothing is
 * written to disk here. Each character gets a PNG from DrawPortrait. Each event picture becomes a
 * JSON object tree, built by Picture from the small component helpers and packed into an asset
 * bundle of its own. Colours and disc counts come from the position in the master list, so
 * reordering the list changes the pictures.
 */
#include "tools/downloadtree/QuestEventArt.h"

#include <cstdio>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/io/Paths.h"
#include "tools/downloadtree/PlaceholderArt.h"
#include "tools/downloadtree/Portraits.h"

using nlohmann::json;

namespace {

// A record that is not an object also gives an empty string, because find() then returns end().
std::string Text(const json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The result refers into `set` or to the shared empty array, so `set` must outlive it and must not
// be a temporary.
const json& List(const json& set, const char* key) {
    static const json c_empty = json::array();
    auto it = set.find(key);
    return it != set.end() && it->is_array() ? *it : c_empty;
}

// Gives "#rrggbbaa": {255, 0, 128} with the default alpha becomes "#ff0080ff".
std::string Hex(placeholder::Rgb c, int alpha = 255) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, alpha);
    return buf;
}

// Without `anchorMax` both anchors are the same point and `size` is the real size. With anchors
// {0, 0} and {1, 1}, by Unity's layout rules, a size of {0, 0} fills the parent.
json Rect(json size, json pos = {0, 0}, json anchorMin = {0.5, 0.5}, json anchorMax = nullptr) {
    return {{"component", "RectTransform"},
            {"anchorMin", anchorMin},
            {"anchorMax", anchorMax.is_null() ? anchorMin : anchorMax},
            {"pivot", {0.5, 0.5}},
            {"anchoredPosition", pos},
            {"sizeDelta", size}};
}

json Image(const std::string& colour, const char* sprite) {
    return {{"component", "Image"}, {"color", colour}, {"sprite", sprite}, {"raycastTarget", false}};
}

json Caption(const std::string& text, int size) {
    return {{"component", "Text"}, {"text", text},   {"fontSize", size},
            {"color", "#ffffff"},  {"alignment", 4}, {"raycastTarget", false}};
}

// One event picture: a framed scene in its own colour with a row of discs counting its number, its
// title and a caption that types itself out.
json Picture(int index, int count, const std::string& file, const std::string& title,
             const std::string& caption) {
    const placeholder::Rgb ground = placeholder::Hue(index, count);
    const placeholder::Rgb dark = placeholder::Darker(ground, 0.45f);
    json discs = json::array();
    // Centres index + 1 discs 110 apart: index 2 puts them at -110, 0 and 110, index 3 at -165,
    // -55, 55 and 165.
    for (int i = 0; i <= index; ++i)
        discs.push_back(
            {{"name", "disc" + std::to_string(i)},
             {"components",
              {Rect({90, 90}, {(i - index / 2.0) * 110, 60}), Image("#ffffffd0", "Test/Sprites/disc")}}});
    json scene = {
        {"name", "Picture"},
        {"active", false},
        {"components", {Rect({0, 0}, {0, 0}, {0, 0}, {1, 1})}},
        {"children",
         {{{"name", "frame"},
           {"components", {Rect({960, 720}, {0, 120}), Image(Hex(dark), "Test/Sprites/frame")}},
           {"children",
            {{{"name", "scene"},
              {"components", {Rect({920, 680}), Image(Hex(ground), "Test/Sprites/frame")}},
              {"children", discs}},
             {{"name", "Title"}, {"components", {Rect({900, 90}, {0, 240}), Caption(title, 56)}}}}}},
          {{"name", "Caption"}, {"components", {Rect({960, 120}, {0, -330}), Caption(caption, 48)}}}}}};
    // `prefPicture` and the `path` in `TypeWriteInfo` refer to the children "Picture" and
    // "Caption" by name, so renaming a child means changing these too.
    return {{"name", file},
            {"components",
             {Rect({0, 0}, {0, 0}, {0, 0}, {1, 1}),
              {{"component", "QuestUIEventPicture"},
               {"prefPicture", "Picture"},
               {"AnimName_Open", ""},
               {"AnimName_Loop", ""},
               {"AnimName_Close", ""},
               {"TypeWriteInfo", {{{"path", "Caption"}, {"timing", 0}, {"term", 0.03}, {"wait", 0.2}}}}}}},
            {"children", {scene}}};
}

}  // namespace

bool AddQuestEventArt(std::map<std::string, std::string>& files, const json& questSet,
                      const json& pictureTexts) {
    // A failure clears this but does not end the loops, so one run reports each bundle that cannot
    // be packed.
    bool ok = true;
    const json& charas = List(questSet, "questCharaMasterInfoList");
    const int charaCount = static_cast<int>(charas.size());
    for (int i = 0; i < charaCount; ++i) {
        const std::string file = Text(charas[i], "fileName");
        // A rejected name is skipped without counting as a failure. It still uses up its index, so
        // the others keep their colours.
        if (!engine::Paths::IsSafeFileName(file)) continue;
        const std::string png =
            placeholder::DrawPortrait(256, Text(charas[i], "key"), i, charaCount).EncodeToPNG();
        if (png.empty()) ok = false;
        // Characters sharing a file name share one entry, and the last one's portrait stays.
        files["texture/Chara/" + file + ".png"] = png;
    }
    const json& pictures = List(questSet, "questEventPictureMasterInfoList");
    const int picCount = static_cast<int>(pictures.size());
    for (int i = 0; i < picCount; ++i) {
        const std::string file = Text(pictures[i], "FileName");
        if (!engine::Paths::IsSafeFileName(file)) continue;
        // The title and caption the story gives the picture; a picture it names not goes without.
        std::string title, caption;
        // `pictureTexts` may be null, as when its file is missing; the loop then runs over an
        // empty array. The first entry with the file name wins.
        for (const json& t : pictureTexts.is_array() ? pictureTexts : json::array())
            if (t.is_object() && Text(t, "FileName") == file) {
                title = Text(t, "title");
                caption = Text(t, "caption");
                break;
            }
        engine::AssetBundleWriter bundle;
        // The entry inside the bundle has the same name as the bundle file, without the extension.
        bundle.Add(file, engine::AssetBundle::eKind::Json, Picture(i, picCount, file, title, caption).dump());
        engine::Result<std::string> bytes = bundle.Finish();
        if (!bytes) {
            std::fprintf(stderr, "vandrel-download-tree: QuestPicture/%s: %s\n", file.c_str(),
                         bytes.Error().c_str());
            ok = false;
            continue;
        }
        files["android/QuestPicture/" + file + ".asb"] = std::move(bytes).Value();
    }
    return ok;
}
