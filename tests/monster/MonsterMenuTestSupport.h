#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/CommonTransactionManager.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "monster/MonsterMenuController.h"
#include "net/NetworkSettings.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

// A devserver whose new player owns, besides the four starting party members (1 to 4), the
// monsters 10 to 49: masters 3 (rarity 0, sells for 100), 1 (rarity 1, 300 and a ring) and
// 30 (rarity 0) in turn; monster 10 is locked.
namespace monster_menu_test {

inline constexpr int kFirstExtra = 10;
inline constexpr int kExtraCount = 40;

inline int MasterOf(int playerMonsterID) {
    const int masters[] = {3, 1, 30};
    return masters[(playerMonsterID - kFirstExtra) % 3];
}

inline std::filesystem::path WriteDevData(const std::string& tag) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / engine::Format("vandrel-{0}-{1}", tag, static_cast<int>(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "player");
    const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
    fs::create_directory_symlink(repo / "master", dir / "master");
    if (fs::exists(repo / "version.json")) fs::copy_file(repo / "version.json", dir / "version.json");
    nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
    player["gm"] = 100000;
    player["maxMonsterNum"] = 200;
    // The monster menu opens from Home once the first quest is cleared.
    player["questList"].push_back({{"questID", 1002}, {"playCount", 1}, {"clearCount", 1}});
    for (int id = kFirstExtra; id < kFirstExtra + kExtraCount; ++id)
        player["monsterList"].push_back({{"playerMonsterID", id},
                                         {"monsterID", MasterOf(id)},
                                         {"level", 1 + id % 7},
                                         {"isFavorite", id == kFirstExtra},
                                         {"activeSkillIDList", {101, 201, 0, 0, 0, 0}},
                                         {"activeSkillLevelList", {2, 1, 1, 1, 1, 1}},
                                         {"passiveSkillIDList", {0, 0, 0, 0, 0, 0}},
                                         {"passiveSkillLevelList", {1, 1, 1, 1, 1, 1}}});
    std::ofstream(dir / "player" / "NewPlayer.json") << player.dump(1);
    return dir;
}

inline void LoadMasters() {
    LogCapture quiet;
    using Set = bool (*)(std::string_view);
    const std::pair<const char*, Set> sets[] = {
        {"Monster", SetMastMonsterInfo}, {"Item", SetMastItemInfo}, {"Player", SetMastPlayerInfo}};
    for (auto [name, set] : sets)
        ASSERT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
}

}  // namespace monster_menu_test
