/*
 * Lets tests send requests to a running dev server and check that the client's player record
 * matches the one the server stored. Suite set-up writes a temporary devdata directory with a
 * richer new-player template and starts one server on it, shared by the suite's tests; each test
 * then loads the master tables and calls LoadPlayer before it uses Player(). Wait turns the
 * callback style of the transaction managers into a plain call, and RecordJson gives the text that
 * ExpectServerAgrees compares. The server lives on between tests, so its random draws depend on
 * which tests ran before.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/CommonTransactionManager.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerTransactionManager.h"
#include "data/VCTransactionManager.h"
#include "engine/text/Format.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"

// A devserver whose new players start with what the monster and player requests need: monster 5
// (kind 1 at its maximum level 30, two limit-overs) that can evolve, four more monsters to feed or
// release, skill, status and personality feeds, evolution materials and gold. The client holds
// the demo master data.
class RequestTest : public NetTest {
public:
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }

protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        // The process ID keeps test processes that run at the same time out of each other's
        // directories.
        s_DevData =
            fs::temp_directory_path() / engine::Format("vandrel-requests-{0}", static_cast<int>(::getpid()));
        // Leftovers must go first: creating the symlink below throws if its name is already there.
        fs::remove_all(s_DevData);
        fs::create_directories(s_DevData / "player");
        const fs::path repo = fs::path(VANDREL_SOURCE_DIR) / "devdata";
        // A link, so the server reads the repository's own master files. The remove_all calls
        // delete the link itself and do not follow it.
        fs::create_directory_symlink(repo / "master", s_DevData / "master");
        if (fs::exists(repo / "version.json"))
            fs::copy_file(repo / "version.json", s_DevData / "version.json");
        nlohmann::json player = nlohmann::json::parse(ReadDevData("player/NewPlayer.json"));
        player["gm"] = 100000;
        player["rm"] = 7;
        // ID and level lists match by position: skill 101 is at level 4 and 201 at level 2, and
        // the four slots with ID 0 carry level 1.
        auto monster = [](int id, int monsterID, int level, int limitOver) {
            return nlohmann::json{{"playerMonsterID", id},
                                  {"monsterID", monsterID},
                                  {"level", level},
                                  {"limitOverCount", limitOver},
                                  {"activeSkillIDList", {101, 201, 0, 0, 0, 0}},
                                  {"activeSkillLevelList", {4, 2, 1, 1, 1, 1}},
                                  {"passiveSkillIDList", {0, 0, 0, 0, 0, 0}},
                                  {"passiveSkillLevelList", {1, 1, 1, 1, 1, 1}}};
        };
        // Rows are appended without a check, so IDs 5 to 8 must stay clear of those already in
        // NewPlayer.json.
        player["monsterList"].push_back(monster(5, 1, 30, 2));
        player["monsterList"].push_back(monster(6, 1, 5, 0));
        player["monsterList"].push_back(monster(7, 30, 5, 0));
        player["monsterList"].push_back(monster(8, 37, 3, 0));
        // Spelling out std::pair on the first element gives the list its type; the bare braces
        // after it convert to that.
        for (auto [item, num] :
             {std::pair{230001, 3}, {250001, 10}, {260001, 2}, {400002, 4}, {400001, 5}, {110001, 1}})
            player["itemList"].push_back({{"playerID", 0}, {"itemID", item}, {"num", num}});
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the server starts.
        std::ofstream(s_DevData / "player" / "NewPlayer.json") << player.dump(1);

        s_Server = std::make_unique<DevServer>();
        // With a fixed seed, the same series of requests gets the same draws in every run.
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string(), "--seed", "7"}));
    }
    static void TearDownTestSuite() {
        // The server goes before the directory it was started on.
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }

    void SetUp() override {
        NetTest::SetUp();
        LoadMasters();
    }
    static void LoadMasters() {
        LogCapture quiet;
        using Set = bool (*)(std::string_view);
        const std::pair<const char*, Set> sets[] = {{"Monster", SetMastMonsterInfo},
                                                    {"Item", SetMastItemInfo},
                                                    {"Player", SetMastPlayerInfo},
                                                    {"Farm", SetMastFarmInfo},
                                                    {"Event", SetMastEventInfo}};
        // A table that fails to load ends the loop, and GoogleTest then skips the test body
        // because set-up failed fatally.
        for (auto [name, set] : sets)
            ASSERT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
    }

    // Waits for a request's callback.
    template <class T>
    std::optional<T> Wait(const std::function<void(std::function<void(const T&)>)>& start) {
        // Stays empty until the callback copies the reply in. If RunUntil gives up first, the test
        // is marked as failed but goes on, so callers check the optional before they read it.
        std::optional<T> seen;
        start([&](const T& r) { seen = r; });
        if (!RunUntil([&] { return seen.has_value(); })) ADD_FAILURE() << "no reply";
        return seen;
    }

    // Logs in and loads the player from the server.
    void LoadPlayer() {
        ASSERT_TRUE(Login());
        auto reply = Wait<GetPlayerInfoResponse>(
            [](auto cb) { CommonTransactionManager::Instance().GetPlayerInfo(std::move(cb)); });
        ASSERT_TRUE(reply);
        // An error reply reaches the callback too, so having a reply does not yet mean success.
        ASSERT_EQ(reply->Error, eNetworkError::Success);
        ASSERT_TRUE(Player());
    }
    static std::string MonsterJson(int playerMonsterID) {
        auto m = Player()->GetMonsterInfoByPlayerMonsterID(playerMonsterID);
        // Lets a test compare against a monster that has left the box. The word is not valid JSON,
        // so RecordJson, which parses this result, passes just IDs taken from monsterList.
        if (!m) return "none";
        // The master link is dropped on a copy, so the player's own monster keeps its link.
        PlayerMonsterInfo copy = *m;
        copy.monsterMaster(nullptr);
        return JsonWrapper::ToJson(copy);
    }
    static std::string RecordJson() {
        auto json = nlohmann::json::parse(JsonWrapper::ToJson(*Player()));
        nlohmann::json out;
        // Values outside this list and the monsters, such as bp, rank and questID, are not
        // compared.
        for (const char* key : {"gm", "ring", "rm", "itemList", "partyList", "arenaPartyList", "partyIndex"})
            out[key] = json[key];
        // Monsters go in by box order, so the same monsters in another order count as a
        // difference.
        for (const auto& m : Player()->monsterList)
            out["monsters"].push_back(nlohmann::json::parse(MonsterJson(m->playerMonsterID)));
        return out.dump();
    }
    // What the local record holds equals what the server stored: a fresh load gives the same.
    void ExpectServerAgrees() {
        // Must be taken before the request, because the load refreshes the local record that
        // RecordJson reads.
        const std::string local = RecordJson();
        auto reply = Wait<GetPlayerInfoResponse>(
            [](auto cb) { CommonTransactionManager::Instance().GetPlayerInfo(std::move(cb)); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(RecordJson(), local);
    }

    static inline std::filesystem::path s_DevData;
};
