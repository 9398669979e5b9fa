// The generated download tree: complete for the demo masters, readable by the loaders, and the
// same bytes on every run.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioClip.h"
#include "quest/runtime/QuestMapData.h"
#include "quest/runtime/QuestMasterInfo.h"

// POSIX leaves the declaration of environ to the program. It is handed to the tool below so that
// the tool runs with the test's own environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which the byte comparisons rely on. A file that cannot
// be opened gives an empty string, not an error, so callers notice it through a failed parse or
// comparison.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool with the masters folder and the target folder as its two arguments and blocks
// until it ends. No shell is involved, so spaces in a path need no quoting. Gives the exit code,
// or -1 if the tool could not be started or did not exit normally.
int RunTool(const fs::path& out) {
    std::string tool = VANDREL_DOWNLOAD_TREE_TOOL;
    std::string masters = std::string(VANDREL_SOURCE_DIR) + "/devdata/master";
    std::string target = out.string();
    // argv wants writable, null-terminated strings and a closing null pointer, hence the local
    // string copies, which stay alive through the spawn.
    char* argv[] = {tool.data(), masters.data(), target.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so any value but 0 is a failure.
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status has a meaning only after a normal exit; a tool ended by a signal becomes -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Path below the tree -> bytes.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    // Keys are relative to the root and the map is sorted, so two trees compare equal whatever
    // order the directory walk takes.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path());
    return files;
}

nlohmann::json Master(const char* set) {
    return nlohmann::json::parse(
        ReadFile(fs::path(VANDREL_SOURCE_DIR) / "devdata" / "master" / (std::string(set) + ".json")));
}

// The tool runs once for the whole suite and the tests share its output through the static
// members. Each test asserts s_Exit first, because after a failed run s_Files is empty and its
// loops would pass without checking anything.
class DownloadTreeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        s_Out = fs::temp_directory_path() / ("vandrel-download-tree-" + std::to_string(::getpid()));
        // Process ids are used again, so a folder left by an earlier run may have this name; it
        // must not mix with the new output.
        fs::remove_all(s_Out);
        s_Exit = RunTool(s_Out);
        // Only the download half is read. The version list lies beside it under files, so it is
        // not among the entries of s_Files and the tests read it separately.
        if (s_Exit == 0) s_Files = ReadTree(s_Out / "download");
    }
    static void TearDownTestSuite() { fs::remove_all(s_Out); }

    // Bundles and sounds sit in the platform folder, pictures in the texture folder.
    static bool Has(const std::string& path) { return s_Files.count("android/" + path) != 0; }
    static bool HasPicture(const std::string& path) { return s_Files.count("texture/" + path) != 0; }

    static inline fs::path s_Out;
    static inline int s_Exit = -1;
    static inline std::map<std::string, std::string> s_Files;
};

}  // namespace

TEST_F(DownloadTreeTest, EveryFileTheDemoMastersNameIsThere) {
    ASSERT_EQ(s_Exit, 0);
    // Kept in a local: a range loop over a part of a temporary reads it after it is gone.
    const auto monsters = Master("Monster");
    for (const auto& m : monsters["monsterMasterInfoList"]) {
        const std::string model = m["modelName"];
        EXPECT_TRUE(Has("Monster/" + model + ".asb")) << model;
        EXPECT_TRUE(HasPicture("MonsterThumbnail/" + model + ".png")) << model;
    }
    const auto items = Master("Item");
    for (const char* list : {"itemMasterInfoList", "specialItemMasterInfoList"})
        for (const auto& item : items[list]) {
            const std::string icon = item["itemIconFileName"];
            EXPECT_TRUE(HasPicture("ItemIcon/" + icon + ".png")) << icon;
        }
    // These three icons are not taken from the item master; they are the 3 added to the icon count
    // in the last test.
    for (const char* currency : {"item_coin", "item_gem", "item_ring"})
        EXPECT_TRUE(HasPicture(std::string("ItemIcon/") + currency + ".png")) << currency;
    const auto sounds = Master("Sound");
    // Sound effects are listed without an extension and packed as bundles, while the music below
    // is listed with its full file name.
    for (const auto& se : sounds["soundSEMasterInfoList"])
        EXPECT_TRUE(Has("Sound/" + se["fileName"].get<std::string>() + ".asb"));
    for (const auto& bgm : sounds["soundBGMMasterInfoList"])
        EXPECT_TRUE(Has("Sound/" + bgm["fileName"].get<std::string>()));
    for (const char* motion : {"adwo_ac", "chbd_ac", "pl_ac"})
        EXPECT_TRUE(Has("Motion/" + std::string(motion) + ".asb"));
    EXPECT_TRUE(Has("Player/pl_hd_m0000.asb"));

    // The server's pre-download list names files of the tree.
    const auto versions =
        nlohmann::json::parse(ReadFile(fs::path(VANDREL_SOURCE_DIR) / "devdata" / "version.json"));
    // The list's paths start below the platform folder and include the extension, so Has takes
    // them unchanged.
    for (const auto& path : versions["asbList"]) EXPECT_TRUE(Has(path.get<std::string>())) << path;
}

TEST_F(DownloadTreeTest, BundlesLoadWithTheirMainAssetImagesDecodeAndMusicPlaysForSeconds) {
    ASSERT_EQ(s_Exit, 0);
    // The extension decides the check, and whatever is neither a bundle nor a picture must be
    // music, so a file of an unexpected kind fails the test.
    for (const auto& [path, bytes] : s_Files) {
        const fs::path file(path);
        if (file.extension() == ".asb") {
            auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
            ASSERT_TRUE(bundle) << path;
            // A bundle's main asset bears the file's stem: Player/pl_hd_m0000.asb has to contain
            // pl_hd_m0000.
            EXPECT_TRUE((*bundle)->Contains(file.stem().string())) << path;
        } else if (file.extension() == ".png") {
            // A failed decode becomes null, so the assertion below can name the file.
            auto texture = engine::Texture::FromImage(bytes).ValueOr(nullptr);
            ASSERT_TRUE(texture) << path;
            EXPECT_GT(texture->GetWidth(), 0);
        } else {
            // Music: a few seconds of WAV data under the name the sound master lists.
            ASSERT_EQ(file.extension(), ".mp3") << path;
            EXPECT_EQ(bytes.substr(0, 4), "RIFF") << path;
            EXPECT_GE(engine::WavLength(bytes), 3.0f) << path;
        }
    }
}

TEST_F(DownloadTreeTest, EachQuestDataBundleGivesItsMapScriptAndSpeechUnderTheScriptMastersNames) {
    ASSERT_EQ(s_Exit, 0);
    const auto quests = Master("Quest");
    // Without any row the loop below would pass without having checked a bundle.
    ASSERT_FALSE(quests["questScriptMasterInfoList"].empty());
    for (const auto& row : quests["questScriptMasterInfoList"]) {
        QuestScriptMasterInfo names;
        names.questScriptID = row["questScriptID"];
        names.esxName = row["esxName"];
        names.etxName = row["etxName"];
        SCOPED_TRACE(names.esxName);
        // The id is padded with zeros to four digits: 12 has two digits, so two zeros are put
        // before it and the file is 0012_quest.asb. This needs ids of at most four digits.
        const auto found = s_Files.find("android/QuestData/" +
                                        std::string(4 - std::to_string(names.questScriptID).size(), '0') +
                                        std::to_string(names.questScriptID) + "_quest.asb");
        ASSERT_NE(found, s_Files.end());
        auto bundle = engine::AssetBundle::LoadFromMemory(found->second);
        ASSERT_TRUE(bundle) << bundle.Error();
        // The script and speech are looked up by the names in this master row, so a bundle packed
        // under other names fails here even though it loads.
        auto data = QuestMapData::FromBundle(**bundle, names);
        ASSERT_TRUE(data) << data.Error();
        EXPECT_GE(data->data.Width(), 20);
        EXPECT_NE(data->script.GetTrigger("intro"), nullptr);
        EXPECT_FALSE(data->speech.GetTalkList(1).empty());
    }
}

TEST_F(DownloadTreeTest, TheVersionListCoversEveryFileName) {
    ASSERT_EQ(s_Exit, 0);
    const auto list = nlohmann::json::parse(ReadFile(s_Out / "files" / "FileVersionList.json"));
    for (const auto& [path, bytes] : s_Files) {
        // The list is keyed by the bare stem, without folder or extension, so a monster's bundle
        // and its thumbnail share one entry.
        const std::string stem = fs::path(path).stem().string();
        ASSERT_TRUE(list.contains(stem)) << path;
        EXPECT_GE(list[stem].get<int>(), 1);
    }
}

TEST_F(DownloadTreeTest, ASecondRunGivesTheSameBytesAndDropsFilesTheMastersDoNotName) {
    ASSERT_EQ(s_Exit, 0);
    const fs::path stray = s_Out / "download" / "android" / "Monster" / "zz_gone0001.asb";
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the tool runs again.
    std::ofstream(stray) << "left over";
    const std::string listBefore = ReadFile(s_Out / "files" / "FileVersionList.json");

    // The second run goes into the same folder without clearing it, so both the removal of the
    // stray file and the rewriting of existing ones are tested.
    ASSERT_EQ(RunTool(s_Out), 0);
    EXPECT_FALSE(fs::exists(stray));
    // Compares paths and bytes together, so a missing, extra or changed file shows up.
    EXPECT_EQ(ReadTree(s_Out / "download"), s_Files);
    EXPECT_EQ(ReadFile(s_Out / "files" / "FileVersionList.json"), listBefore);
}

TEST_F(DownloadTreeTest, ThumbnailsShowTheFamilyInTheMonstersColoursAndBannersCarryACaption) {
    ASSERT_EQ(s_Exit, 0);
    auto picture = [](const std::string& path) {
        auto it = s_Files.find("texture/" + path);
        return it == s_Files.end() ? nullptr : engine::Texture::FromImage(it->second).ValueOr(nullptr);
    };
    // Pixels are four bytes with alpha last, so the walk starts at 3 and steps by 4. Any alpha
    // above 0 counts as covered: alphas 0, 255, 8 give ".##". Colours do not enter the mask.
    auto outline = [](const engine::Texture& t) {
        std::string mask;
        for (size_t i = 3; i < t.GetPixels().size(); i += 4) mask += t.GetPixels()[i] ? '#' : '.';
        return mask;
    };
    // One grown model of each family: no two share an outline.
    std::map<std::string, std::string> outlines;
    for (const char* model : {"wo_ad0001", "bd_ad0001", "hr_ad0001", "bf_ad0001", "dr_ad0001", "wv_ad0001",
                              "hf_ad0001", "wo_ch0001"}) {
        auto t = picture("MonsterThumbnail/" + std::string(model) + ".png");
        ASSERT_TRUE(t) << model;
        // Each new outline is compared with all earlier ones before it is stored, so every pair of
        // the eight models is checked once.
        for (const auto& [other, mask] : outlines) EXPECT_NE(outline(*t), mask) << model << " and " << other;
        outlines[model] = outline(*t);
    }
    // Monsters of one family and different elements: the same outline in other colours.
    std::map<int, std::string> byElement;
    const auto monsters = Master("Monster");
    // emplace keeps the first model found for an element, which leaves one grown monster of
    // category 0 per element.
    for (const auto& m : monsters["monsterMasterInfoList"])
        if (m["monsterCategory"] == 0 && m["modelName"].get<std::string>().find("_ad") != std::string::npos)
            byElement.emplace(m["element"].get<int>(), m["modelName"].get<std::string>());
    ASSERT_GE(byElement.size(), 2u);
    // The first and last entries have the lowest and highest element, and as there are at least
    // two, they are different monsters.
    auto first = picture("MonsterThumbnail/" + byElement.begin()->second + ".png");
    auto last = picture("MonsterThumbnail/" + byElement.rbegin()->second + ".png");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(outline(*first), outline(*last));
    EXPECT_NE(first->GetPixels(), last->GetPixels());

    // The caption: light letters right of the picture on every banner.
    for (const char* banner : {"banner_01", "banner_02", "banner_03"}) {
        auto t = picture("Banner/" + std::string(banner) + ".png");
        ASSERT_TRUE(t) << banner;
        int light = 0;
        const auto& px = t->GetPixels();
        for (int y = 0; y < t->GetHeight(); ++y)
            for (int x = t->GetWidth() / 2; x < t->GetWidth(); ++x) {
                // Row by row, four bytes a pixel: at width 10, the pixel x = 6, y = 2 starts at
                // (20 + 6) * 4 = 104.
                const size_t i = (static_cast<size_t>(y) * t->GetWidth() + x) * 4u;
                // A pixel counts as light only if red, green and blue are all above 240; the
                // condition adds 1 or 0.
                light += px[i] > 240 && px[i + 1] > 240 && px[i + 2] > 240;
            }
        EXPECT_GT(light, 100) << banner;
    }
}

TEST_F(DownloadTreeTest, ItemsPortraitsAndPickUpsEachHaveAPictureOfTheirOwn) {
    ASSERT_EQ(s_Exit, 0);
    // The encoder is deterministic, so the same pixels give the same bytes: distinct bytes are
    // distinct pictures.
    auto distinct = [](const std::string& folder) {
        // emplace leaves an existing entry alone, so a repeated picture is reported with the file
        // that had it first.
        std::map<std::string, std::string> owner;  // bytes -> the first file that has them
        int files = 0;
        for (const auto& [path, bytes] : s_Files)
            if (path.rfind("texture/" + folder, 0) == 0) {
                ++files;
                auto [it, added] = owner.emplace(bytes, path);
                EXPECT_TRUE(added) << path << " is the same picture as " << it->second;
            }
        // The two numbers are equal just when no picture occurs twice. The callers also hold the
        // file count against the masters, as an empty folder would give an equal 0 and 0.
        return std::make_pair(files, static_cast<int>(owner.size()));
    };
    const auto items = Master("Item");
    const auto [iconFiles, icons] = distinct("ItemIcon/");
    // One file for each row of both lists plus the three currency icons, so two items may not
    // share an icon name.
    EXPECT_EQ(iconFiles, static_cast<int>(items["itemMasterInfoList"].size() +
                                          items["specialItemMasterInfoList"].size() + 3));
    EXPECT_EQ(icons, iconFiles);

    const auto quests = Master("Quest");
    const auto [portraitFiles, portraits] = distinct("Chara/");
    EXPECT_EQ(portraitFiles, static_cast<int>(quests["questCharaMasterInfoList"].size()));
    EXPECT_EQ(portraits, portraitFiles);

    // Each pick-up shows its own monster: the thumbnail's colours are on it.
    const auto summons = Master("Summon");
    // The argument is a path prefix, not just a folder, so other pictures under Summon are left
    // out of the count.
    const auto [pickUpFiles, pickUps] = distinct("Summon/pickup_");
    EXPECT_EQ(pickUpFiles, static_cast<int>(summons["summonMonsterMasterInfoList"].size()));
    EXPECT_EQ(pickUps, pickUpFiles);
}
