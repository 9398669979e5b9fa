// vandrel-download-tree: builds the download server's files for the demo data from its master
// sets: placeholder bundles and sounds under <out>/download/android/, thumbnails, item icons and
// banners under <out>/download/texture/, and
// <out>/files/FileVersionList.json with a version for each file name. Deterministic: the same
// masters always give the same bytes, and a file's version changes only when its bytes do.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "frame/GlobalMgr.h"
#include "frame/ServiceRegistry.h"
#include "net/AssetBundleMgr.h"
#include "rules/RulesServices.h"
#include "tools/downloadtree/Headlines.h"
#include "tools/downloadtree/ItemIcons.h"
#include "tools/downloadtree/PlaceholderArt.h"
#include "tools/downloadtree/PlaceholderModels.h"
#include "tools/downloadtree/PlaceholderSounds.h"
#include "tools/downloadtree/PlaceholderStages.h"
#include "tools/downloadtree/QuestEventArt.h"
#include "tools/downloadtree/QuestMaps.h"

namespace fs = std::filesystem;
using engine::AssetBundle;
using nlohmann::json;

namespace {

struct Tree {
    // Path below "download/" -> bytes: bundles and sounds in the platform folder "android/",
    // pictures in "texture/", where the client's texture loader asks for them.
    std::map<std::string, std::string> files;
    bool ok = true;

    void Add(const std::string& path, std::string bytes) { files["android/" + path] = std::move(bytes); }
    void AddBundle(const std::string& path, const engine::AssetBundleWriter& writer) {
        engine::Result<std::string> bytes = writer.Finish();
        if (!bytes) {
            std::fprintf(stderr, "vandrel-download-tree: %s: %s\n", path.c_str(), bytes.Error().c_str());
            ok = false;
            return;
        }
        Add(path, std::move(bytes).Value());
    }
    void AddPng(const std::string& path, const engine::Texture& texture) {
        std::string png = texture.EncodeToPNG();
        if (png.empty()) {
            std::fprintf(stderr, "vandrel-download-tree: %s: PNG encoding failed\n", path.c_str());
            ok = false;
            return;
        }
        files["texture/" + path] = std::move(png);
    }
};

json ReadSet(const fs::path& masterDir, const char* set) {
    std::ifstream in(masterDir / (std::string(set) + ".json"), std::ios::binary);
    if (!in) return json::object();
    json value = json::parse(in, nullptr, false);
    return value.is_object() ? value : json::object();
}

// A JSON file's value; null when it is missing or not JSON.
json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    return json::parse(in, nullptr, false);
}

const json& List(const json& set, const char* key) {
    static const json c_empty = json::array();
    auto it = set.find(key);
    return it != set.end() && it->is_array() ? *it : c_empty;
}

std::string Text(const json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Int(const json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Names from the masters end up in paths: keep to the characters file names of the tree use.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

placeholder::Rgb RgbOf(const engine::Color& c) {
    const engine::Color32 bytes(c);
    return {bytes.r, bytes.g, bytes.b};
}

void AddMonsters(Tree& tree, const json& monsterSet) {
    std::set<std::string> done;
    json models = List(monsterSet, "monsterMasterInfoList");
    // The model of serial number 0, which the farm's inset view loads (and hides).
    models.push_back({{"modelName", "wo_ad0000"}, {"monsterCategory", 0}, {"element", 0}});
    // The model the home debug menu's evolution preview shows.
    models.push_back({{"modelName", "wo_ch0006"}, {"monsterCategory", 0}, {"element", 0}});
    for (const json& m : models) {
        const std::string model = Text(m, "modelName");
        if (!IsPlainName(model) || !done.insert(model).second) continue;
        const int category = Int(m, "monsterCategory");
        const int element = Int(m, "element");
        const bool child = model.find("_ch") != std::string::npos;
        const auto [body, accent] = placeholder::MonsterColors(model, element);
        const auto family = static_cast<placeholder::eFamily>(
            category >= 0 && category <= static_cast<int>(placeholder::eFamily::DemiHuman) ? category : 0);
        const engine::Texture picture =
            placeholder::DrawMonster(128, family, RgbOf(body), RgbOf(accent), child);

        tree.AddPng("MonsterThumbnail/" + model + ".png", picture);
        engine::AssetBundleWriter bundle;
        // The model: a body of the race's build in the element's colours, with its nodes.
        bundle.Add(model, AssetBundle::eKind::Json, placeholder::MonsterModel(model, element).dump());
        bundle.Add(model + "_tex", AssetBundle::eKind::Image, picture.EncodeToPNG());
        tree.AddBundle("Monster/" + model + ".asb", bundle);
    }
}

void AddMotions(Tree& tree) {
    static const char* const c_states[] = {"wait", "walk", "run", "attack", "skill", "damage", "dead", "win"};
    for (int race = 0; race <= static_cast<int>(AssetBundleMgr::eRace::PlayerWV); ++race) {
        const std::string file =
            AssetBundleMgr::GetFileName_Animator(static_cast<AssetBundleMgr::eRace>(race));
        if (file.empty()) continue;
        const std::string name = file.substr(0, file.size() - 4);
        engine::AssetBundleWriter bundle;
        if (race < static_cast<int>(AssetBundleMgr::eRace::Player))
            bundle.Add(name, AssetBundle::eKind::Json, placeholder::MonsterController(race).dump());
        else
            bundle.Add(name, AssetBundle::eKind::Json,
                       json{{"controller", name}, {"states", c_states}}.dump(1));
        tree.AddBundle("Motion/" + file, bundle);
    }
}

// The avatar's motion sets: by map and ridden monster. The client plays them with its packed
// avatar controller.
void AddAvatarMotions(Tree& tree) {
    static const char* const c_files[] = {"pl_ac_quest",   "plwo_ac_quest", "plbd_ac_quest", "plhr_ac_quest",
                                          "plbf_ac_quest", "pldr_ac_quest", "plwv_ac_quest", "pl_ac_farm"};
    static const char* const c_states[] = {"Idle", "Run", "Walk"};
    for (const char* name : c_files) {
        engine::AssetBundleWriter bundle;
        bundle.Add(name, AssetBundle::eKind::Json, json{{"controller", name}, {"states", c_states}}.dump(1));
        tree.AddBundle(std::string("Motion/") + name + ".asb", bundle);
    }
}

// The camera and walking paths of the quest inset view: by buddy for the quest field, by motif for
// villages and towns, one for the farm.
void AddInsetPaths(Tree& tree, const json& questSet) {
    auto add = [&tree](const std::string& name, const json& controller) {
        engine::AssetBundleWriter bundle;
        bundle.Add(name, AssetBundle::eKind::Json, controller.dump());
        tree.AddBundle("Motion/" + name + ".asb", bundle);
    };
    add("rt_cam_fm_ch", placeholder::InsetCameraController(0));
    add("rt_cam_fm_fl", placeholder::InsetCameraController(1));
    add("rt_cam_fm_ad", placeholder::InsetCameraController(2));
    add("rt_cam_fa01", placeholder::InsetCameraController(4));
    std::set<std::string> done;
    for (const json& motif : List(questSet, "questMotifMasterInfoList"))
        for (const char* field : {"modelNameVM", "modelNameTM"}) {
            const std::string prefix = Text(motif, field);
            if (IsPlainName(prefix) && done.insert(prefix).second)
                add("rt_cam_" + prefix, placeholder::InsetCameraController(3));
        }
    add("rt_path_ad", placeholder::InsetPathController(0.0f));
    add("rt_path_ch", placeholder::InsetPathController(0.5f));
    add("rt_path_pl", placeholder::InsetPathController(-0.5f));
    add("rt_path_pl_tm", placeholder::InsetPathController(-0.6f));
    add("rt_path_pl_fa", placeholder::InsetPathController(-0.6f));
}

// One bundle of every food model the feed masters name, and the mixed dish.
void AddFoods(Tree& tree, const json& itemSet) {
    std::set<std::string> names = {"food_mix01"};
    for (const json& feed : List(itemSet, "feedMasterInfoList"))
        if (const std::string name = Text(feed, "modelName"); IsPlainName(name)) names.insert(name);
    engine::AssetBundleWriter bundle;
    bundle.Add("ob_f", AssetBundle::eKind::Json, json(names).dump());
    for (const std::string& name : names)
        bundle.Add(name, AssetBundle::eKind::Json, placeholder::FoodModel(name).dump());
    tree.AddBundle("Food/ob_f.asb", bundle);
}

// What an item's picture shows: by the item's category, and for the special items by what they are.
placeholder::eItemKind ItemKind(int category) {
    switch (category) {
        case 1:
            return placeholder::eItemKind::Fruit;  // crops and seeds of the farm
        case 2:
            return placeholder::eItemKind::Potion;
        case 10:
            return placeholder::eItemKind::Ticket;
        default:
            return placeholder::eItemKind::Gem;
    }
}

placeholder::eItemKind SpecialItemKind(const std::string& name) {
    if (name.find("チケット") != std::string::npos) return placeholder::eItemKind::Ticket;
    if (name.find("コイン") != std::string::npos || name.find("メダル") != std::string::npos)
        return placeholder::eItemKind::Coin;
    return placeholder::eItemKind::Gem;
}

void AddItemIcons(Tree& tree, const json& itemSet) {
    std::set<std::string> done;
    std::map<placeholder::eItemKind, int> drawn;  // each kind cycles through the hues
    // Items of the demo masters have a drawing of their own; any other falls back on its category's.
    auto icon = [&](const std::string& name, int itemID, placeholder::eItemKind kind,
                    std::optional<placeholder::Rgb> colour) {
        if (!IsPlainName(name) || !done.insert(name).second) return;
        if (std::optional<engine::Texture> own = placeholder::DrawItemIcon(96, itemID)) {
            tree.AddPng("ItemIcon/" + name + ".png", *own);
            return;
        }
        const placeholder::Rgb fill = colour ? *colour : placeholder::Hue(drawn[kind]++ * 5, 12);
        tree.AddPng("ItemIcon/" + name + ".png", placeholder::DrawItem(96, kind, fill));
    };
    for (const json& item : List(itemSet, "itemMasterInfoList"))
        icon(Text(item, "itemIconFileName"), Int(item, "itemID"), ItemKind(Int(item, "category")),
             std::nullopt);
    for (const json& item : List(itemSet, "specialItemMasterInfoList"))
        icon(Text(item, "itemIconFileName"), Int(item, "itemID"), SpecialItemKind(Text(item, "name")),
             std::nullopt);
    // The fixed pictures of the three currencies, which no master names.
    icon("item_coin", 0, placeholder::eItemKind::Coin, placeholder::Rgb{240, 196, 64});
    icon("item_gem", 0, placeholder::eItemKind::Gem, placeholder::Rgb{120, 200, 250});
    icon("item_ring", 0, placeholder::eItemKind::Ring, placeholder::Rgb{230, 110, 200});
}

// The home banner pictures the devserver's banner list names (devdata/replies/Game/Home/Banners.json):
// the news page, a summon and the outside site.
void AddHomeBanners(Tree& tree) {
    struct Banner {
        const char* name;
        placeholder::eBannerKind kind;
        placeholder::Rgb colour;
        const char* caption;
    };
    static const Banner c_banners[] = {
        {"banner_01", placeholder::eBannerKind::News, {120, 170, 230}, "お知らせ"},
        {"banner_02", placeholder::eBannerKind::Summon, {230, 120, 170}, "召喚イベント開催中"},
        {"banner_03", placeholder::eBannerKind::Link, {110, 190, 140}, "公式サイト"},
    };
    for (const Banner& b : c_banners)
        tree.AddPng(std::string("Banner/") + b.name + ".png",
                    placeholder::DrawBanner(480, 160, b.kind, b.colour, b.caption));
}

// The summon pictures: each pick-up's picture the summon masters name (the monster on offer), and the banner
// of the box summon the devserver's summon settings name (devdata/replies/Game/Summon/Summon.json).
void AddSummonPictures(Tree& tree, const json& summonSet, const json& monsterSet,
                       const fs::path& repliesDir) {
    auto plain = [](const std::string& path) {
        const size_t slash = path.find('/');
        return slash != std::string::npos && IsPlainName(path.substr(0, slash)) &&
               IsPlainName(path.substr(slash + 1));
    };
    std::map<int, const json*> monsters;
    for (const json& m : List(monsterSet, "monsterMasterInfoList")) monsters.emplace(Int(m, "monsterID"), &m);
    for (const json& shown : List(summonSet, "summonMonsterMasterInfoList")) {
        const std::string path = Text(shown, "imageURL");
        if (!plain(path)) continue;
        // The monster on offer in its own colours; an egg where the monster set does not hold it.
        auto it = monsters.find(Int(shown, "monsterID"));
        if (it == monsters.end()) {
            tree.AddPng(path, placeholder::DrawBanner(480, 320, placeholder::eBannerKind::Summon,
                                                      {240, 200, 120}, "ピックアップ"));
            continue;
        }
        const json& m = *it->second;
        const std::string model = Text(m, "modelName");
        const int category = Int(m, "monsterCategory");
        const auto [body, accent] = placeholder::MonsterColors(model, Int(m, "element"));
        const auto family = static_cast<placeholder::eFamily>(
            category >= 0 && category <= static_cast<int>(placeholder::eFamily::DemiHuman) ? category : 0);
        const engine::Texture picture = placeholder::DrawMonster(240, family, RgbOf(body), RgbOf(accent),
                                                                 model.find("_ch") != std::string::npos);
        tree.AddPng(path, placeholder::DrawBanner(
                              480, 320, picture, placeholder::Lighter(RgbOf(accent), 0.35f), "ピックアップ"));
    }
    std::ifstream in(repliesDir / "Game" / "Summon" / "Summon.json", std::ios::binary);
    const json settings = in ? json::parse(in, nullptr, false) : json();
    if (!settings.is_object() || !settings.contains("boxSummon") || !settings["boxSummon"].is_object())
        return;
    const std::string banner = Text(settings["boxSummon"], "imageURL");
    if (plain(banner))
        tree.AddPng(banner, placeholder::DrawBanner(480, 200, placeholder::eBannerKind::Summon,
                                                    {200, 150, 90}, Text(settings["boxSummon"], "name")));
}

void AddAvatarParts(Tree& tree, const json& playerSet) {
    using ePart = AssetBundleMgr::ePart;
    using eGender = AssetBundleMgr::eGender;
    std::set<std::string> done;
    auto add = [&](ePart type, eGender gender, int dataID) {
        const std::string file = AssetBundleMgr::GetFileName_Avatar(gender, type, dataID);
        if (file.empty() || !done.insert(file).second) return;
        const std::string name = file.substr(0, file.size() - 4);
        const placeholder::Rgb fill = placeholder::Hue(static_cast<int>(type), 6);
        engine::AssetBundleWriter bundle;
        bundle.Add(name, AssetBundle::eKind::Json,
                   json{{"part", static_cast<int>(type)},
                        {"gender", static_cast<int>(gender)},
                        {"dataID", dataID},
                        {"color", {fill.r, fill.g, fill.b}}}
                       .dump(1));
        bundle.Add(name + "_tex", AssetBundle::eKind::Image,
                   placeholder::Draw(64, placeholder::eShape::RoundedSquare, fill,
                                     placeholder::Darker(fill, 0.6f), name)
                       .EncodeToPNG());
        tree.AddBundle("Player/" + file, bundle);
    };
    for (const json& part : List(playerSet, "playerAvatarPartMasterInfoList"))
        add(static_cast<ePart>(Int(part, "partType")), static_cast<eGender>(Int(part, "gender")),
            Int(part, "dataID"));
    // No master lists head gear, but looks can ask for it (the developer tools' avatars do): a few
    // hats and helmets of each gender, so such a look can be assembled.
    for (int id = 0; id < 4; ++id)
        for (eGender gender : {eGender::Male, eGender::Female}) {
            add(ePart::Hat, gender, id);
            add(ePart::Helmet, gender, id);
        }
}

void AddStage(Tree& tree, const std::string& prefix, placeholder::eStageKind kind, int motif) {
    const placeholder::StageFiles stage = placeholder::Stage(prefix, kind, motif);
    const std::pair<const char*, const json*> files[] = {
        {"", &stage.model}, {"_dlight", &stage.light}, {"_rendersetting", &stage.renderSetting}};
    for (const auto& [suffix, content] : files) {
        engine::AssetBundleWriter bundle;
        bundle.Add(prefix + suffix, AssetBundle::eKind::Json, content->dump());
        tree.AddBundle("Map/" + prefix + suffix + ".asb", bundle);
    }
}

// A stage for each stage name of the motifs (quest field, battle, village, town), the home stages
// of the monster screens and shops, and the farm.
void AddMaps(Tree& tree, const json& questSet) {
    using K = placeholder::eStageKind;
    static const std::pair<const char*, K> c_fields[] = {{"modelNameFM", K::Field},
                                                         {"modelNameBM", K::Battle},
                                                         {"modelNameVM", K::Village},
                                                         {"modelNameTM", K::Town}};
    std::set<std::string> done;
    for (const json& motif : List(questSet, "questMotifMasterInfoList"))
        for (const auto& [field, kind] : c_fields) {
            const std::string prefix = Text(motif, field);
            if (!IsPlainName(prefix) || !done.insert(prefix).second) continue;
            AddStage(tree, prefix, kind, Int(motif, "questMotifID"));
            // The arena's battle stage is decorated by the player's world.
            if (kind == K::Battle && Int(motif, "questMotifID") == static_cast<int>(eQuestMotifID::Arena))
                for (int option = 1; option <= 3; ++option) {
                    engine::AssetBundleWriter bundle;
                    const std::string name = prefix + engine::Format("_{0:D2}", option);
                    bundle.Add(name, AssetBundle::eKind::Json,
                               placeholder::StageOption(prefix, option).dump());
                    tree.AddBundle("Map/" + name + ".asb", bundle);
                }
        }
    for (int home = 0; home < 4; ++home)
        AddStage(tree, AssetBundleMgr::GetMapFilePrefix(home + 1, AssetBundleMgr::eMapType::Home), K::Home,
                 home);
    AddStage(tree, AssetBundleMgr::GetMapFilePrefix(1, AssetBundleMgr::eMapType::Farm), K::Farm, 0);
}

// The quest data bundles of the demo maps (devdata/maps, written by tools/make_quest_maps.py) with
// their event scripts and speech data (tools/make_quest_events.py), and the pictures of their tile
// sets.
void AddQuestMaps(Tree& tree, const fs::path& mapsDir) {
    questmaps::Files maps = questmaps::Read(mapsDir);
    if (!maps.error.empty()) {
        std::fprintf(stderr, "vandrel-download-tree: %s\n", maps.error.c_str());
        tree.ok = false;
        return;
    }
    for (auto& [path, files] : maps.bundles) {
        engine::AssetBundleWriter bundle;
        bundle.Add(fs::path(path).stem().string(), AssetBundle::eKind::Text, std::move(files.tmx));
        for (auto& [name, text] : files.texts) bundle.Add(name, AssetBundle::eKind::Text, std::move(text));
        tree.AddBundle(path, bundle);
    }
    for (auto& [path, png] : maps.pictures) tree.files["texture/" + path] = std::move(png);
}

// A tone for each sound effect and a tune for each piece of music, as WAV data under the names the
// masters give (a music file keeps the name it is listed by).
void AddSounds(Tree& tree, const json& soundSet) {
    for (const json& se : List(soundSet, "soundSEMasterInfoList")) {
        const std::string name = Text(se, "fileName");
        if (!IsPlainName(name)) continue;
        engine::AssetBundleWriter bundle;
        bundle.Add(name, AssetBundle::eKind::Sound, placeholder::ToneWav(Int(se, "soundID")));
        tree.AddBundle("Sound/" + name + ".asb", bundle);
    }
    for (const json& bgm : List(soundSet, "soundBGMMasterInfoList")) {
        const std::string name = Text(bgm, "fileName");
        if (IsPlainName(name)) tree.Add("Sound/" + name, placeholder::MusicWav(Int(bgm, "soundID"), 6.0f));
    }
}

// 32-bit FNV-1a.
std::uint32_t Hash(std::uint32_t h, const std::string& bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

// One version per file name without folder and extension, as the client looks them up: derived
// from the bytes of every file of that name, so it moves when any of them changes.
json VersionList(const Tree& tree) {
    std::map<std::string, std::uint32_t> hashes;
    for (const auto& [path, bytes] : tree.files) {
        const std::string stem = fs::path(path).stem().string();
        auto [it, added] = hashes.emplace(stem, 2166136261u);
        it->second = Hash(Hash(it->second, path), bytes);
    }
    json list = json::object();
    for (const auto& [stem, h] : hashes) list[stem] = static_cast<int>(1 + h % 999999u);
    return list;
}

// Writes only what changed, through a temporary file, so readers never see half a file.
bool WriteIfChanged(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    if (fs::exists(file, ec) && fs::file_size(file, ec) == bytes.size()) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == bytes) return true;
    }
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    ServiceRegistry::StartRun({&RegisterRulesServices});
    // The content generators have headlines drawn here, where the game's font can be opened.
    if (argc == 4 && std::string(argv[1]) == "--headlines") {
        std::ifstream in(argv[2], std::ios::binary);
        std::ostringstream spec;
        spec << in.rdbuf();
        std::string error;
        if (!in || !headlines::Write(spec.str(), argv[3], error)) {
            std::fprintf(stderr, "vandrel-download-tree: %s\n",
                         in ? error.c_str() : "cannot read the headline list");
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: vandrel-download-tree MASTER_DIR OUT_DIR\n"
                     "       vandrel-download-tree --headlines LIST_JSON OUT_DIR\n");
        return 2;
    }
    const fs::path masterDir = argv[1];
    const fs::path outDir = argv[2];

    Tree tree;
    AddMonsters(tree, ReadSet(masterDir, "Monster"));
    AddMotions(tree);
    AddAvatarMotions(tree);
    AddItemIcons(tree, ReadSet(masterDir, "Item"));
    AddFoods(tree, ReadSet(masterDir, "Item"));
    AddAvatarParts(tree, ReadSet(masterDir, "Player"));
    AddMaps(tree, ReadSet(masterDir, "Quest"));
    AddInsetPaths(tree, ReadSet(masterDir, "Quest"));
    AddSounds(tree, ReadSet(masterDir, "Sound"));
    AddHomeBanners(tree);
    AddSummonPictures(tree, ReadSet(masterDir, "Summon"), ReadSet(masterDir, "Monster"),
                      (masterDir / ".." / "replies").lexically_normal());
    if (!AddQuestEventArt(
            tree.files, ReadSet(masterDir, "Quest"),
            ReadJson((masterDir / ".." / "maps" / "Event" / "Pictures.json").lexically_normal())))
        tree.ok = false;
    AddQuestMaps(tree, (masterDir / ".." / "maps").lexically_normal());
    if (!tree.ok) return 1;

    const fs::path root = outDir / "download";
    std::set<fs::path> written;
    for (const auto& [path, bytes] : tree.files) {
        if (!WriteIfChanged(root / path, bytes)) {
            std::fprintf(stderr, "vandrel-download-tree: cannot write %s\n", (root / path).c_str());
            return 1;
        }
        written.insert((root / path).lexically_normal());
    }
    // Files of names the masters no longer hold go, so the tree is exactly what they name.
    std::error_code ec;
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && !written.count(it->path().lexically_normal()))
            stale.push_back(it->path());
    for (const fs::path& file : stale) fs::remove(file, ec);

    if (!WriteIfChanged(outDir / "files" / "FileVersionList.json", VersionList(tree).dump(1) + "\n")) {
        std::fprintf(stderr, "vandrel-download-tree: cannot write the file version list\n");
        return 1;
    }
    std::printf("vandrel-download-tree: %zu files in %s\n", tree.files.size(), root.c_str());
    return 0;
}
