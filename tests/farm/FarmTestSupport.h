/*
 * Prepares a player with farms, feed and manure for the farm tests, and wraps the farm requests so
 * that a test can wait for each reply. The suite's setup writes the items into the devserver's
 * new-player file, and each test then sets both clocks and loads its player. Later calls read the
 * local record through Farm() and Held(), while ServerFarms() asks the server, so the two sides
 * can be compared.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "data/RequestTestSupport.h"
#include "device/LocalNotificationMgr.h"
#include "device/QZ3LocalNotification.h"
#include "farm/FarmLogic.h"
#include "farm/FarmTransactionManager.h"

constexpr int kFarm = 2;
constexpr int kFeed = 200003;    // 45 minutes a plant
constexpr int kManure = 300001;  // normal manure
constexpr int kSkillManure = 310001;
constexpr int kScarceSkillManure = 310002;  // held below the ten a setting takes

// The request test's player with two farms, feed to plant and manure of both kinds.
class FarmRequestTest : public RequestTest {
protected:
    // The server is stopped while its player file is edited and started again afterwards, so it
    // runs on the edited data. The fixed seed keeps its random results repeatable.
    static void SetUpTestSuite() {
        RequestTest::SetUpTestSuite();
        s_Server->Stop();
        const auto file = s_DevData / "player" / "NewPlayer.json";
        nlohmann::json player;
        {
            // The inner scope closes the reader before the same file is opened for writing below.
            std::ifstream in(file);
            player = nlohmann::json::parse(in);
        }
        for (int farmID : {1, kFarm})
            player["farmList"].push_back({{"farmID", farmID}, {"isRelease", true}, {"farmRank", 1}});
        for (auto [item, num] :
             {std::pair{kFeed, 20}, {kManure, 400}, {kSkillManure, 12}, {kScarceSkillManure, 3}})
            player["itemList"].push_back({{"playerID", 0}, {"itemID", item}, {"num", num}});
        std::ofstream(file) << player.dump(1);
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string(), "--seed", "7"}));
    }
    void SetUp() override {
        RequestTest::SetUp();
        // Clears any shift left on the server by an earlier test before the player is loaded.
        MoveClocks(0);
        QZ3LocalNotification::Initialize();
        LoadPlayer();
    }

    void TearDown() override {
        engine::DateTime::SetNowSource({});
        RequestTest::TearDown();
    }
    // Both the server's and this device's clock run `seconds` ahead of the real one.
    static void MoveClocks(int seconds) {
        s_Server->SetClockShift(seconds);
        engine::DateTime::SetNowSource([seconds] {
            const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            // Ticks are 100 nanoseconds, so each microsecond counts as 10.
            return engine::DateTime(engine::DateTime::UnixEpochTicks + since.count() * 10,
                                    engine::eDateTimeKind::Utc)
                .AddSeconds(seconds);
        });
    }

    // A reference into the player's own record; the farm must be in its list, as there is no null
    // check.
    static PlayerFarmInfo& Farm() { return *Player()->GetFarmInfo(kFarm); }
    // An item missing from the list counts as 0, the same as one used up.
    static int Held(int itemID) {
        auto item = Player()->GetItemInfoByItemID(itemID);
        return item ? item->num : 0;
    }
    static int64_t FireTime() {
        return LocalNotificationMgr::Instance()->GetFireTime(
            QZ3LocalNotification::FarmIDtoNortificationID(kFarm));
    }
    std::optional<UpdateFarmPlantResponse> Plant(int num) {
        return Wait<UpdateFarmPlantResponse>([num](auto cb) {
            FarmTransactionManager::Instance().UpdateFarmPlant(kFarm, kFeed, num, GlobalMgr::GetNow(),
                                                               std::move(cb));
        });
    }
    std::optional<HarvestFarmPlantResponse> Harvest() {
        return Wait<HarvestFarmPlantResponse>(
            [](auto cb) { FarmTransactionManager::Instance().HarvestFarmPlant(kFarm, std::move(cb)); });
    }
    // Takes any manager method that needs only a farm ID and a callback, and runs it on kFarm.
    std::optional<BaseResponse> Base(void (FarmTransactionManager::*op)(int, BaseResponseDelegate)) {
        return Wait<BaseResponse>(
            [op](auto cb) { (FarmTransactionManager::Instance().*op)(kFarm, std::move(cb)); });
    }
    // The farms as the server stores them.
    std::string ServerFarms() {
        auto reply = Wait<PlayerFarmResponse>([](auto cb) {
            PlayerTransactionManager::Instance().GetPlayerFarmInfo(Player()->userID, std::move(cb));
        });
        if (!reply || reply->Error != eNetworkError::Success) return "none";
        for (const auto& farm : reply->playerFarmInfoList)
            if (farm && farm->farmID == kFarm) {
                auto json = nlohmann::json::parse(JsonWrapper::ToJson(*farm));
                return nlohmann::json{
                    {"size", json["size"]},
                    {"farmRank", json["farmRank"]},
                    {"farmExp", json["farmExp"]},
                    {"hasVermin", json["hasVermin"]},
                    {"manureItemID", json["manureItemID"]},
                    {"plants", std::count_if(reply->playerFarmPlantInfoList.begin(),
                                             reply->playerFarmPlantInfoList.end(),
                                             [](const auto& p) { return p && p->farmID == kFarm; })}}
                    .dump();
            }
        return "no farm";
    }
    // Must list the same keys as ServerFarms. The JSON library sorts them, so equal values give
    // equal text.
    std::string LocalFarm() {
        return nlohmann::json{{"size", Farm().size},
                              {"farmRank", Farm().farmRank},
                              {"farmExp", Farm().farmExp},
                              {"hasVermin", Farm().hasVermin},
                              {"manureItemID", Farm().manureItemID},
                              {"plants", Farm().plantList.size()}}
            .dump();
    }
};
