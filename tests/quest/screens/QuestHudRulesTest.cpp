/*
 * Checks the quest HUD's rules without running a quest: the encounter warning, what an item does
 * to a monster, whom the party list holds and how the radar effect steps its shader values. The
 * first three are static calls, fed with player and monster objects built in place; the last
 * drives a component by hand. Item cases need the item master, which the fixture loads before each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "data/PlayerSubInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/screens/QuestRadarEffect.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_ItemMenu.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

// The demo items: 100001 heals 30% HP, 100004 20% AP, 100006 only clears buffs, 100007 heals 50%
// HP and 30% AP and clears buffs.
constexpr int kHP30 = 100001;
constexpr int kAP20 = 100004;
constexpr int kBuffErase = 100006;
constexpr int kHP50AP30 = 100007;

class QuestHudRulesTest : public EngineTest {
protected:
    // A fatal failure here keeps gtest from running the test body, so no case goes on without the
    // item master.
    void SetUp() override {
        EngineTest::SetUp();
        LogCapture quiet;
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
    }
    // Puts a stack of items into the player's list and returns the same shared object, so a test
    // can read the count after a use.
    static std::shared_ptr<PlayerItemInfo> Hold(PlayerInfo& player, int item_id, int num) {
        auto item = std::make_shared<PlayerItemInfo>();
        item->itemID = item_id;
        item->num = num;
        player.itemList.push_back(item);
        return item;
    }
};

}  // namespace

TEST_F(QuestHudRulesTest, EncounterWarningLevelsByMovesLeft) {
    // The level is 6 minus the moves left, kept within 0 to 5: 4 moves give 2, while 7 gives 0 and
    // -2 gives 5.
    const std::vector<std::pair<int, int>> cases = {{7, 0}, {6, 0}, {5, 1}, {4, 2}, {3, 3},
                                                    {2, 4}, {1, 5}, {0, 5}, {-2, 5}};
    for (auto [moves, level] : cases)
        EXPECT_EQ(QuestUIMainMenu::EncounterWarningLevel(moves), level) << moves;
}

TEST_F(QuestHudRulesTest, AnItemHealsByPercentOfTheMaximumInIntegersAndIsTakenOnlyWhenItHelps) {
    struct Case {
        const char* what;
        int item;
        int hp, maxHP, ap, maxAP;
        bool used;
        int hpAfter, apAfter;
    };
    // A gain is maximum * percent / 100 with the fraction dropped, then capped: 99 AP at 20% gives
    // 1980 / 100 = 19, and 40 AP at 30% gives 12, so 2 becomes 14. A use counts when HP or AP
    // rises; the buff item raises neither and is refused even at 1 HP.
    const std::vector<Case> cases = {
        {"333 x 30 / 100 = 99", kHP30, 50, 333, 10, 10, true, 149, 10},
        {"capped at the maximum", kHP30, 300, 333, 10, 10, true, 333, 10},
        {"only AP rises at full HP", kHP50AP30, 333, 333, 2, 40, true, 333, 14},
        {"AP item", kAP20, 5, 10, 0, 99, true, 5, 19},
        {"full HP and AP: not consumed", kHP50AP30, 333, 333, 40, 40, false, 333, 40},
        {"an HP item at full HP", kHP30, 333, 333, 0, 40, false, 333, 0},
        {"a buff item heals nothing", kBuffErase, 1, 333, 0, 40, false, 1, 0},
        {"a truncating division", kHP30, 0, 7, 0, 7, true, 2, 0},
    };
    for (const Case& c : cases) {
        PlayerInfo player;
        // Two are held, so a use leaves an entry with 1 to read and a refusal shows as an
        // unchanged 2.
        auto held = Hold(player, c.item, 2);
        PlayerMonsterInfo m;
        m.hp = c.hp;
        m.maxHP = c.maxHP;
        m.ap = c.ap;
        m.maxAP = c.maxAP;
        EXPECT_EQ(QuestUIMainMenu_ItemMenu::UpdatePlayerMonsterInfoByOthersItem(player, m, c.item), c.used)
            << c.what;
        EXPECT_EQ(m.hp, c.hpAfter) << c.what;
        EXPECT_EQ(m.ap, c.apAfter) << c.what;
        EXPECT_EQ(held->num, c.used ? 1 : 2) << c.what << ": one item per use";
    }
}

TEST_F(QuestHudRulesTest, AnItemNotHeldOrWithoutMasterChangesNothing) {
    PlayerMonsterInfo m;
    m.hp = 1;
    m.maxHP = 100;
    // Three ways to be refused: no entry for the id, an entry whose count is 0, and a held id the
    // item master does not know. At 1 of 100 HP the monster could take a heal, so a full monster
    // is not the cause.
    PlayerInfo none;
    EXPECT_FALSE(QuestUIMainMenu_ItemMenu::UpdatePlayerMonsterInfoByOthersItem(none, m, kHP30));
    PlayerInfo empty;
    Hold(empty, kHP30, 0);
    EXPECT_FALSE(QuestUIMainMenu_ItemMenu::UpdatePlayerMonsterInfoByOthersItem(empty, m, kHP30));
    PlayerInfo unknown;
    auto held = Hold(unknown, 424242, 3);
    EXPECT_FALSE(QuestUIMainMenu_ItemMenu::UpdatePlayerMonsterInfoByOthersItem(unknown, m, 424242));
    EXPECT_EQ(held->num, 3);
    EXPECT_EQ(m.hp, 1);
}

TEST_F(QuestHudRulesTest, ThePartyListIsFourPlacesThenASupporterWithAUser) {
    PlayerInfo player;
    const auto four = QuestUIMainMenu_ItemMenu::PartyList(player);
    EXPECT_EQ(four.size(), 4u);
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->monsterInfo = std::make_shared<PlayerMonsterInfo>();
    player.supporterInfo(supporter);
    EXPECT_EQ(QuestUIMainMenu_ItemMenu::PartyList(player).size(), 4u) << "a user id below 1 is no supporter";
    supporter->userID = 7;
    player.supporterInfo(supporter);
    const auto five = QuestUIMainMenu_ItemMenu::PartyList(player);
    ASSERT_EQ(five.size(), 5u);
    // The list shares the supporter's own monster object, so an item used through the list reaches
    // the supporter.
    EXPECT_EQ(five[4], supporter->monsterInfo);
}

TEST_F(QuestHudRulesTest, TheRadarEffectClosesItsCircleWithTheZoomAndRunsItsLinesRound) {
    auto* effect = engine::GameObject::Create("Cam")->AddComponent<QuestRadarEffect>();
    ASSERT_TRUE(effect->material && effect->material->shader) << "a built-in shader without a template";
    struct Case {
        float t, limit, wrap;
    };
    // t is held within 0 to 1; the limit falls as 8 - 7t and the wrap rises as t / 2. At 0.5 that
    // is 8 - 3.5 = 4.5 and 0.25; -1 reads as 0 and 3 as 1.
    for (Case c : {Case{-1.0f, 8.0f, 0.0f},
                   {0.0f, 8.0f, 0.0f},
                   {0.5f, 4.5f, 0.25f},
                   {1.0f, 1.0f, 0.5f},
                   {3.0f, 1.0f, 0.5f}}) {
        effect->SetCircleLimit(c.t);
        EXPECT_FLOAT_EQ(effect->CircleLimit(), c.limit) << c.t;
        EXPECT_FLOAT_EQ(effect->WrapRate(), c.wrap) << c.t;
    }
    // 512 frames bring the line back to 0; the noise goes 1, 2, 0.
    for (int i = 0; i < 512; ++i) effect->OnRenderImage(*effect->material);
    EXPECT_EQ(effect->Line(), 0);
    // 512 = 3 * 170 + 2, so the noise ends at 2, and the material must hold the same number as the
    // effect.
    EXPECT_EQ(effect->Noise(), 512 % 3);
    EXPECT_EQ(effect->material->GetInt("_Noise"), 512 % 3);
    // The last case above left the limit at 1, and that is the value the material must have
    // received.
    EXPECT_FLOAT_EQ(effect->material->GetFloat("_CircleLimit"), effect->CircleLimit());
}
