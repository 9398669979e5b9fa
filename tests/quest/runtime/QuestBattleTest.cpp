// The quest's battle host: the units it builds, how a battle's end flows back into the party and
// the quest's item stock, and the experience of a win.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "app/CommonServices.h"
#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleResultController.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "net/ServerCheck.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "quest/runtime/QuestBattle.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"
#include "support/DevData.h"
#include "support/DevServer.h"
#include "support/LogCapture.h"
#include "support/PresentationTest.h"
#include "ui/UISetupObject.h"

namespace {

TEST(QuestBattleExpTest, GainTruncatesEachStepAndKeepsAtLeastOneBeforeTheQuestRate) {
    struct Case {
        int exp, bonus, rate;
        float questRate;
        int gain;
    };
    const Case cases[] = {
        {0, 0, 100, 1.0f, 1},      // nothing earned still gives 1
        {0, 0, 100, 0.0f, 0},      // ... but a quest rate of 0 gives 0
        {0, 0, 100, 1.5f, 2},      // 1.5 rounds away from zero
        {0, 0, 100, 2.5f, 3},      // so does 2.5 (not to even)
        {10, 100, 130, 1.0f, 26},  // 10 doubled, then 130 %
        {7, 25, 110, 1.0f, 8},     // 7 x 1.25 = 8.75 -> 8, x 1.1 = 8.8 -> 8 (not 9.6 -> 9)
        {99, 0, 100, 0.5f, 50},    // 49.5 rounds up
        {40, 500, 100, 1.0f, 240},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestBattle::CalcExpGain(c.exp, c.bonus, c.rate, c.questRate), c.gain)
            << c.exp << " " << c.bonus << " " << c.rate << " " << c.questRate;
}

TEST(QuestBattleExpTest, RateAddsTheEnabledBattleWinExpBonusesOfTheFourMembers) {
    using namespace battletest;
    Masters M;
    const int expBonus = static_cast<int>(eBattleWinPassiveSkillEffectType::ExpBonus);
    const int heal = static_cast<int>(eBattleWinPassiveSkillEffectType::HealHPAP);
    const int always = static_cast<int>(eBattleWinPassiveSkillCondition::Unconditional);
    M.Passive(40, ePassiveSkillSituationType::BattleWin, ePassiveSkillTargetType::Self, always);
    M.PassiveEffect(40, expBonus, 10);
    M.Passive(41, ePassiveSkillSituationType::BattleWin, ePassiveSkillTargetType::Self, always);
    M.PassiveEffect(41, expBonus, 20);
    M.Passive(42, ePassiveSkillSituationType::BattleWin, ePassiveSkillTargetType::Self, always);
    M.PassiveEffect(42, heal, 30, 30);
    M.Install();
    BattleRules rules;
    rules.m_MonsterInfoBuf.Set(0, MakeUnit({.passives = {40, 41}}));
    rules.m_MonsterInfoBuf.Set(1, MakeUnit({.passives = {42}}));
    rules.m_MonsterInfoBuf.Set(3, MakeUnit({.passives = {40}}));
    rules.m_MonsterInfoBuf.Set(4, MakeUnit({.passives = {40, 41}}));
    const auto& units = rules.m_MonsterInfoBuf;
    // Before the win's passives are judged none is enabled.
    EXPECT_EQ(QuestBattle::CalcExpRate(units, 0), 100);
    rules.UpdateBattleWinMonsterPassiveSkill();
    EXPECT_EQ(QuestBattle::CalcExpRate(units, 0), 130);
    EXPECT_EQ(QuestBattle::CalcExpRate(units, 1), 100);  // a heal is no experience bonus
    EXPECT_EQ(QuestBattle::CalcExpRate(units, 2), 0);    // no unit
    EXPECT_EQ(QuestBattle::CalcExpRate(units, 3), 110);
    EXPECT_EQ(QuestBattle::CalcExpRate(units, 4), 0);  // the supporter earns nothing
}

// A battle hosted as the quest hosts it, on the demo masters: a party with slots 0 and 2 taken,
// the first portable item carried three times.
class QuestBattleHostTest : public PresentationTest {
protected:
    static constexpr int kEnemyParty = 2;  // two enemies
    static constexpr int kReward = 2;
    static constexpr int kItem = 100001;

    void SetUp() override {
        width = 540;
        height = 960;
        PresentationTest::SetUp();
        DataStoreManager::Instance()->DeleteAll();
        // The scene owner keeps the battle's hand-over record, as in the quest scene.
        ASSERT_TRUE(GlobalMgr::GetInstance());
        *BattleMgr::GetBattleMgrInfo() = BattleMgrInfo();
        {
            LogCapture quiet;
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
            ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
            ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        }
        InstallCommonServices();
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");

        auto player = std::make_shared<PlayerInfo>();
        player->userID = 1;
        player->name = "テスト";
        player->questMonsterExpRate = 1.0f;
        auto* monsters = MonsterDataManager::Instance();
        for (int id : {1, 2}) {
            auto master = monsters->GetMonsterMasterInfo(id);
            ASSERT_TRUE(master);
            auto rarity = monsters->GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
            ASSERT_TRUE(rarity);
            auto m = PlayerLogic::CreatePlayerMonsterInfo(1, id, 20, *master, *rarity);
            ASSERT_TRUE(m);
            m->monsterID = id;
            m->hp = m->maxHP;
            m->ap = m->maxAP;
            player->monsterList.push_back(m);
        }
        auto party = std::make_shared<PlayerPartyInfo>();
        party->playerMonsterIDList = {1, 0, 2, 0};
        player->partyList.push_back(party);
        player->partyIndex = 0;
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        members = player->GetPartyMonsterInfoList(-1);
        ASSERT_TRUE(members[0] && !members[1] && members[2]);

        QuestTemporaryPlayerInfo::Init();
        auto item = std::make_shared<PlayerItemInfo>();
        item->itemID = kItem;
        item->num = 3;
        QuestTemporaryPlayerInfo::SetItemInfo({item});
        ASSERT_EQ(QuestTemporaryPlayerInfo::GetItemNum(kItem), 3);
    }
    void TearDown() override {
        DataStoreManager::Instance()->DeleteAll();
        PresentationTest::TearDown();
    }

    QuestBattle* Host(int skillBoostCount = 0) {
        auto* host = engine::GameObject::Create("QuestBattle")->AddComponent<QuestBattle>();
        host->StartBattle(kEnemyParty, kReward, skillBoostCount);
        return host;
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    static BattleItemData* Item(BattleMain& main) {
        for (int i = 0; i < main.GetBattleItemDataCount(); ++i)
            if (BattleItemData* d = main.GetBattleItemData(i);
                d && d->m_ItemMast && d->m_ItemMast->itemID == kItem)
                return d;
        return nullptr;
    }

    std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum> members;
};

TEST_F(QuestBattleHostTest, BuildsThePackedPartyTheEnemiesAndTheQuestsItemStock) {
    QuestBattle* host = Host();
    BattleMain* main = BattleMgr::GetBattleMain();
    ASSERT_TRUE(main);
    const BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    EXPECT_EQ(info->m_EnemyPartyID, kEnemyParty);
    EXPECT_EQ(info->m_EnemyPartyRewardID, kReward);
    EXPECT_EQ(info->m_CreatedPartyID, kEnemyParty);
    EXPECT_TRUE(info->m_ItemEnabledFlag);
    EXPECT_TRUE(info->m_ContinueEnabledFlag);
    // The stage of the quest's motif (Forest without a quest scene), no option.
    EXPECT_EQ(BattleMgr::GetMapID(), static_cast<int>(eQuestMotifID::Forest) + 1);
    EXPECT_EQ(BattleMgr::GetMapOptionID(), -1);
    const auto& units = main->Rules().m_MonsterInfoBuf;
    ASSERT_TRUE(units[0] && units[1]);
    EXPECT_FALSE(units[2] || units[3] || units[4]);
    EXPECT_EQ(units[0]->m_Level, members[0]->level);
    EXPECT_EQ(units[1]->m_BaseStatus.m_HPMax, members[2]->maxHP);
    EXPECT_TRUE(units[5] && units[6]);
    EXPECT_FALSE(units[7]);
    BattleItemData* item = Item(*main);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_ItemNumOrig, 3);
    EXPECT_FALSE(host->IsEnd());
    EXPECT_EQ(host->GetMode(), QuestBattle::eMode::Battle);
}

TEST_F(QuestBattleHostTest, ALostBattleWritesHitPointsAndItemsBackButGivesNoExperienceOrResult) {
    QuestBattle* host = Host();
    Frames(2);
    BattleMain* main = BattleMgr::GetBattleMain();
    ASSERT_TRUE(main);
    auto& units = main->Rules().m_MonsterInfoBuf;
    units[0]->m_CurrentStatus.m_HP = 0;
    units[0]->m_CurrentStatus.m_AP = 7;
    units[0]->m_SkillBoostPoint = 40;
    units[1]->m_CurrentStatus.m_HP = 0;
    units[1]->m_CurrentStatus.m_AP = 3;
    units[1]->m_SkillBoostPoint = 100;
    Item(*main)->m_ItemNum = 1;  // two of three used
    const int exp0 = members[0]->exp, exp2 = members[2]->exp;
    BattleMgr::SetBattleEnd(false);
    ASSERT_TRUE(RunUntil([host] { return host->IsEnd(); }, 5));
    EXPECT_FALSE(host->IsWin());
    EXPECT_EQ(host->GetResultController(), nullptr);
    EXPECT_TRUE(host->GetResultInfo().monsterResultList.empty());
    // Slot 2 fought as unit 1.
    EXPECT_EQ(members[0]->hp, 0);
    EXPECT_EQ(members[0]->ap, 7);
    EXPECT_EQ(members[0]->skillBoostPoint, 40);
    EXPECT_EQ(members[2]->ap, 3);
    EXPECT_EQ(members[2]->skillBoostPoint, 100);
    EXPECT_EQ(members[0]->exp, exp0);
    EXPECT_EQ(members[2]->exp, exp2);
    EXPECT_EQ(QuestTemporaryPlayerInfo::GetItemNum(kItem), 1);
    // And the device's copy of the record holds it.
    auto stored = PlayerDataStoreAccessor::LoadPlayerInfo();
    ASSERT_TRUE(stored);
    auto storedMember = stored->GetMonsterInfoByPlayerMonsterID(members[2]->playerMonsterID);
    ASSERT_TRUE(storedMember);
    EXPECT_EQ(storedMember->ap, 3);
}

TEST_F(QuestBattleHostTest, TheSkillBoostBonusCountsThisBattleOnlyWhenItEndedInSkillBoost) {
    struct Case {
        int earlier;
        bool boosted;
        int bonus;
    };
    for (const Case& c : {Case{2, true, 100}, Case{2, false, 0}, Case{0, true, 50}, Case{18, true, 500},
                          Case{40, true, 500}}) {
        QuestBattle* host = Host(c.earlier);
        Frames(1);
        BattleMgr::SetSkillBoostFinishFlag(c.boosted);
        BattleMgr::SetBattleEnd(true);
        ASSERT_TRUE(
            RunUntil([host] { return host->HasMode() && host->GetMode() == QuestBattle::eMode::Result; }, 3));
        EXPECT_EQ(host->GetResultInfo().skillBoostExpBonus, c.bonus) << c.earlier << " " << c.boosted;
        engine::Object::Destroy(host->gameObject());
        Frames(1);
    }
}

TEST_F(QuestBattleHostTest, AFinishedResultScreenStillWaitsTheMinimumFrames) {
    QuestBattle* host = Host();
    Frames(1);
    BattleMgr::SetBattleEnd(true);
    ASSERT_TRUE(RunUntil([host] { return host->GetResultController() != nullptr; }, 3));
    host->GetResultController()->isFinished = true;
    // The count runs down by the battle time scale (1.2 at normal speed): 25 frames.
    int frames = 0;
    while (!host->IsEnd() && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(host->IsEnd());
    const int expected =
        static_cast<int>(std::ceil(QuestBattle::kResultMinFrames / BattleMgr::GetTimeScale()));
    EXPECT_GE(frames, expected);
    EXPECT_LE(frames, expected + 2);
}

// The same against a devserver, whose downloads the battle's stage and models wait for.
class QuestBattlePlayTest : public QuestBattleHostTest {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--seed", "7"}));
    }
    static void TearDownTestSuite() { s_Server.reset(); }
    void SetUp() override {
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, s_Server->BaseUrl(),
                                      s_Server->BaseUrl());
        NetworkSettings::OverrideCAFile(s_Server->CaFile().string());
        engine::Random::InitState(7);
        QuestBattleHostTest::SetUp();
        ServerCheck::Initialize();
        ASSERT_TRUE(RunUntil([] { return ServerCheck::isReady(); }));
    }
    static inline std::unique_ptr<DevServer> s_Server;
};

// The party plays the battle through the command view until it is over; the result screen then
// stays up until the player has finished it, and no less than 30 frames at time scale 1.
TEST_F(QuestBattlePlayTest, AWonBattleGrantsExperienceShowsTheResultAndEnds) {
    // Strong enough to win whatever the draws.
    for (const auto& m : members)
        if (m) {
            m->atk = m->wis = 5000;
            m->maxHP = m->hp = 50000;
        }
    const int level0 = members[0]->level, exp0 = members[0]->exp, exp2 = members[2]->exp;
    QuestBattle* host = Host();
    auto press = [] {
        if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
    };
    ASSERT_TRUE(RunUntil([&] {
        BattleMain* main = BattleMgr::GetBattleMain();
        if (main && main->IsDirectorRunning() && main->GetActMode() == BattleMain::eMode::CommandConfirm)
            press();
        return BattleMgr::IsEnd();
    }));
    ASSERT_TRUE(host->IsWin());
    Frames(1);
    ASSERT_EQ(host->GetMode(), QuestBattle::eMode::Result);
    BattleResultController* screen = host->GetResultController();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->transform()->parent(), BattleMgr::GetTopCanvasObject()->transform());

    const BattleResultInfo& result = host->GetResultInfo();
    ASSERT_EQ(result.rewardInfoList.size(), 1u);
    EXPECT_EQ(result.rewardInfoList[0]->enemyPartyRewardID, kReward);
    ASSERT_EQ(result.monsterResultList.size(), 2u);
    const auto enemies =
        BattleLogic::GetEnemyMasterInfoListOfParty(*BattleLogic::GetEnemyPartyMasterInfo(kEnemyParty));
    ASSERT_EQ(enemies.size(), 2u);
    const int gain0 = QuestBattle::CalcExpGain(BattleLogic::CalcBattleExp(level0, enemies), 0, 100, 1.0f);
    ASSERT_GT(gain0, 1);
    EXPECT_EQ(members[0]->exp, exp0 + gain0);
    EXPECT_GT(members[2]->exp, exp2);
    // Row k is member k in party order; the unit took the new values.
    const auto& row = result.monsterResultList[1];
    EXPECT_EQ(row.monsterMast->monsterID, members[2]->monsterID);
    EXPECT_EQ(row.beforeExp, exp2);
    EXPECT_EQ(row.afterExp, members[2]->exp);
    EXPECT_EQ(row.afterLevel, members[2]->level);
    EXPECT_EQ(row.afterMaxHP, members[2]->maxHP);
    const BattleMonsterInfo* unit1 = BattleMgr::GetBattleMain()->Rules().m_MonsterInfoBuf[1];
    EXPECT_EQ(unit1->m_Exp, members[2]->exp);
    EXPECT_EQ(unit1->m_BaseStatus.m_Atk, members[2]->atk);

    // Not before the player has finished the screen.
    Frames(60);
    EXPECT_FALSE(host->IsEnd());
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!screen->isFinished) screen->OnSkipRequest();
            return host->IsEnd();
        },
        600));
    EXPECT_TRUE(host->IsWin());
}

// The first quests' battles as a new player's party meets them, with the stranger the devserver
// lends as its supporter: each quest from full strength and its battles one after the other with
// what the last one left (the symbol battles in map order, each random party once, the guard
// last), played through the battle scene with Go at every command view.
class QuestBattleLengthTest : public QuestBattlePlayTest {
protected:
    static constexpr int kMaxFrames = 3 * 60 * 30;  // three minutes at the game's 30 frames a second
    static constexpr int kGiveUpFrames = 30000;

    void SetUp() override {
        QuestBattlePlayTest::SetUp();
        {
            LogCapture quiet;
            ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        }
        auto fresh = JsonWrapper::ToObject<PlayerInfo>(ReadDevData("player/NewPlayer.json"));
        ASSERT_TRUE(fresh);
        player = std::make_shared<PlayerInfo>(std::move(fresh).Value());
        player->userID = 1;
        player->questMonsterExpRate = 1.0f;
        for (const auto& m : player->monsterList)
            if (m) {
                m->ResetMasterInfo();
                PlayerLogic::UpdatePlayerMonsterInfo(*m);
            }
        // The devserver's fixture names the stranger's monster and its level; the devserver
        // completes its status as a real server would send it, and the client attaches the master.
        auto lent = JsonWrapper::ToObject<GetSupporterInfoResponse>(
            ReadDevData("replies/Game/Quest/GetSupporterInfo.json"));
        ASSERT_TRUE(lent && !lent->supporterPlayerInfoList.empty());
        supporter = lent->supporterPlayerInfoList.front();
        ASSERT_TRUE(supporter && supporter->monsterInfo);
        ASSERT_TRUE(PlayerLogic::UpdatePlayerMonsterInfo(*supporter->monsterInfo));
        supporter->monsterInfo->ResetMasterInfo();
        player->supporterInfo(supporter);
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }

    static std::vector<int> Battles(int questID) {
        const auto* quests = QuestDataManager::Instance();
        std::vector<int> parties;
        for (const auto& b : quests->GetQuestSymbolBattleMasterInfoList(questID))
            parties.push_back(b->enemyPartyID);
        for (const auto& b : quests->GetQuestRandomBattleMasterInfoList(questID))
            parties.push_back(b->enemyPartyID);
        for (const auto& b : quests->GetQuestEventBattleMasterInfoList(questID))
            parties.push_back(b->enemyPartyID);
        return parties;
    }

    struct Fought {
        int frames = 0, turns = 0;
        bool won = false;
    };

    // One battle from its start to the end of its result screen; the frames count up to the
    // battle's end, the result screen aside.
    Fought Fight(int enemyPartyID) {
        auto* host = engine::GameObject::Create("QuestBattle")->AddComponent<QuestBattle>();
        host->StartBattle(enemyPartyID, 0, 0);
        BattleMgr::SetContinueEnabled(false);  // a lost battle ends the quest
        Fought f;
        while (!BattleMgr::IsEnd() && f.frames < kGiveUpFrames) {
            BattleMain* main = BattleMgr::GetBattleMain();
            if (main && main->IsDirectorRunning() && main->GetActMode() == BattleMain::eMode::CommandConfirm)
                if (auto* hud = BattleUICommandSelect::Instantiate()) hud->OnButton(eBattleButton::Go);
            Frames(1);
            ++f.frames;
        }
        if (BattleMain* main = BattleMgr::GetBattleMain()) f.turns = main->Rules().m_TurnNum;
        f.won = BattleMgr::IsEnd() && host->IsWin();
        RunUntil(
            [&] {
                if (BattleResultController* screen = host->GetResultController();
                    screen && !screen->isFinished)
                    screen->OnSkipRequest();
                return host->IsEnd();
            },
            600);
        engine::Object::Destroy(host->gameObject());
        Frames(1);
        return f;
    }

    std::shared_ptr<PlayerInfo> player;
    std::shared_ptr<PlayerQuestSupporterInfo> supporter;
};

TEST_F(QuestBattleLengthTest, EveryBattleOfTheFirstQuestsEndsWithinThreeMinutes) {
    for (int questID : {0, 1001, 1002, 1003, 1004}) {
        QuestMain::ResetMonsterStatus(*player, true);
        const std::vector<int> parties = Battles(questID);
        ASSERT_FALSE(parties.empty()) << questID;
        for (size_t i = 0; i < parties.size(); ++i) {
            const Fought f = Fight(parties[i]);
            std::printf("quest %d battle %zu (party %d): %s in %d turns, %d frames\n", questID, i + 1,
                        parties[i], f.won ? "won" : "lost", f.turns, f.frames);
            EXPECT_LE(f.frames, kMaxFrames) << "quest " << questID << " battle " << i + 1 << " party "
                                            << parties[i] << " took " << f.turns << " turns";
            if (!f.won) break;  // the quest is lost; the next one starts afresh
        }
    }
}

// The party worn out, the supporter alone against the first quest's guard: it fights on with its
// own skills and the battle is over within the same time.
TEST_F(QuestBattleLengthTest, TheSupporterLeftAloneEndsTheBattleWithinThreeMinutes) {
    QuestMain::ResetMonsterStatus(*player, true);
    for (const auto& m : player->GetPartyMonsterInfoList(-1))
        if (m) m->hp = 0;
    const std::vector<int> parties = Battles(1001);
    ASSERT_FALSE(parties.empty());
    const Fought f = Fight(parties.back());
    std::printf("the supporter alone against party %d: %s in %d turns, %d frames\n", parties.back(),
                f.won ? "won" : "lost", f.turns, f.frames);
    EXPECT_LE(f.frames, kMaxFrames) << f.turns << " turns";
    EXPECT_TRUE(f.won);
}

}  // namespace
