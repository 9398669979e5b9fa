// The quest file's player section: its bytes, round trips, damaged and cut files, and how a resume
// puts it back into the live player record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "backup/LocalBackupQuestPlayer.h"
#include "frame/Hash.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

namespace {

const std::string kSeed = "seed";

std::string I(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}
std::string Hash(const std::string& text) {
    return std::string(1, '\x20') + Hash::GetMD5(text + kSeed);
}
std::string HI(int32_t v) {
    return I(v) + Hash(std::to_string(v));
}
std::string HF(float v, const char* text) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return I(static_cast<int32_t>(bits)) + Hash(text);
}

class Reader : public LocalBackupBase {
public:
    Reader() : LocalBackupBase(100, "probe.dat") { m_LoadVersion = 100; }
};

std::shared_ptr<PlayerMonsterInfo> Monster(int id, int hp) {
    auto m = std::make_shared<PlayerMonsterInfo>();
    m->playerMonsterID = id;
    m->monsterID = 100 + id;
    m->level = 7;
    m->hp = hp;
    m->maxHP = 80;
    m->activeSkillIDList = {1, 2, 0, 0, 0, 0};
    m->activeSkillLevelList = {3, 1, 0, 0, 0, 0};
    m->skillBoostPoint = 4;
    return m;
}

// A player on a quest with party 1 = {11, 12, 0, 0}, two item stacks and no supporter.
std::shared_ptr<PlayerInfo> Player() {
    auto p = std::make_shared<PlayerInfo>();
    p->questID = 1001;
    p->questAchievementRewardID = 2;
    p->questFriendRewardID = 3;
    p->questMonsterExpRate = 1.5f;
    p->questBuddyExpRate = 1.0f;
    p->questAdditionalFeedingRandomNumber = 77;
    p->partyIndex = 1;
    for (int i = 0; i < 5; ++i) {
        auto party = std::make_shared<PlayerPartyInfo>();
        party->userID = 9;
        if (i == 1) party->playerMonsterIDList = {11, 12, 0, 0};
        p->partyList.push_back(party);
    }
    p->monsterList = {Monster(11, 30), Monster(12, 40)};
    p->itemList = {std::make_shared<PlayerItemInfo>(PlayerItemInfo{0, 5, 2}),
                   std::make_shared<PlayerItemInfo>(PlayerItemInfo{0, 6, 1})};
    return p;
}

std::string Bytes(const SPlayerInfoBk& bk) {
    LocalBackupWriter w;
    quest_player_bk::Write(w, kSeed, bk);
    return w.Bytes();
}

}  // namespace

TEST(LocalBackupQuestPlayerTest, TheSectionHasItsByteLayout) {
    PlayerMonsterInfo m;
    m.playerMonsterID = 11;
    m.hp = 30;
    m.activeSkillIDList = {1, 2};
    m.passiveSkillSlotNum = 2;
    m.skillBoostPoint = 4;
    std::string monster;
    for (int v : {11, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) monster += HI(v);
    monster += I(2) + I(1) + I(2);  // active skill ids: plain
    monster += I(0);                // active skill levels
    monster += HI(0);               // active slots
    monster += I(0) + I(0);         // passive ids and levels
    monster += HI(2);               // passive slots
    monster += HI(0) + HI(0) + HI(0) + HI(4);
    LocalBackupWriter w;
    quest_player_bk::WriteMonster(w, kSeed, m);
    EXPECT_EQ(w.Bytes(), monster);

    SPlayerInfoBk bk = quest_player_bk::Take(*Player());
    bk.monsterList.clear();  // the monster block is above
    bk.itemList.resize(1);
    const std::string head = HI(1001) + HI(2) + HI(3) + HI(0) + HF(1.5f, "1.5") + HF(1.0f, "1") + HI(1);
    const std::string party = HI(9) + HI(4) + HI(11) + HI(12) + HI(0) + HI(0);
    // Items, random battles and random rewards are plain; no supporter block without a supporter.
    EXPECT_EQ(Bytes(bk), head + party + HI(0) + I(1) + I(5) + I(2) + I(0) + I(0) + std::string(1, '\0'));
}

TEST(LocalBackupQuestPlayerTest, ASnapshotReadsBackAndDamagedOrCutSectionsFail) {
    auto player = Player();
    player->partyList[1]->playerMonsterIDList = {11, 99, 11, 0};  // 99 owns no monster; 11 twice
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 42;
    supporter->name = "ともだち";
    supporter->isFriend = true;
    supporter->monsterInfo = Monster(500, 60);
    player->supporterInfo(supporter);
    player->questRandomRewardList = {
        std::make_shared<PlayerQuestRandomRewardInfo>(PlayerQuestRandomRewardInfo{1, 2, 3, 4, 5})};
    const SPlayerInfoBk bk = quest_player_bk::Take(*player);
    ASSERT_EQ(bk.monsterList.size(), 2u) << "one copy per slot that names a monster";
    const std::string bytes = Bytes(bk);

    Reader file;
    SPlayerInfoBk back;
    {
        LocalBackupReader r(bytes);
        EXPECT_FALSE(quest_player_bk::Read(file, r, kSeed, back));
        EXPECT_FALSE(r.Failed());
    }
    EXPECT_EQ(Bytes(back), bytes);
    EXPECT_EQ(back.questAdditionalFeedingRandomNumber, 0) << "not in the file";
    ASSERT_TRUE(back.supporterFlg && back.m_supporterInfo && back.m_supporterInfo->monsterInfo);
    EXPECT_EQ(back.m_supporterInfo->name, "ともだち");
    EXPECT_EQ(back.m_supporterInfo->monsterInfo->hp, 60);

    // A wrong seed, a flipped hashed value, too many party slots or a negative skill list length
    // fail the section; a cut file fails the reader.
    auto reads = [&](const std::string& b, const std::string& seed = kSeed) {
        LocalBackupReader r(b);
        SPlayerInfoBk out;
        return !quest_player_bk::Read(file, r, seed, out) && !r.Failed();
    };
    EXPECT_TRUE(reads(bytes));
    EXPECT_FALSE(reads(bytes, "other"));
    std::string flipped = bytes;
    flipped[0] ^= 0x01;
    EXPECT_FALSE(reads(flipped));
    const size_t slotCount = 7 * 37 + 37;  // seven hashed values, then the party's user
    std::string five = bytes;
    five.replace(slotCount, 37, HI(5));
    EXPECT_FALSE(reads(five));
    const size_t skillList = slotCount + 37 * 5 + 37 + 21 * 37;  // the first monster's active ids
    std::string negative = bytes;
    negative.replace(skillList, 4, I(-1));
    EXPECT_FALSE(reads(negative));
    for (size_t cut = 0; cut < bytes.size(); cut += 7) EXPECT_FALSE(reads(bytes.substr(0, cut))) << cut;
}

TEST(LocalBackupQuestPlayerTest, AResumePutsTheSavedStatusOntoTheLivePlayer) {
    const SPlayerInfoBk bk = quest_player_bk::Take(*Player());
    auto live = Player();
    live->questAdditionalFeedingRandomNumber = 12;  // from the quest start's answer
    live->partyList[1]->playerMonsterIDList = {0, 0, 0, 0};
    live->monsterList = {Monster(12, 80)};          // 11 is gone
    live->monsterList[0]->activeSkillIDList = {9};  // shorter than the saved list
    live->itemList = {std::make_shared<PlayerItemInfo>(PlayerItemInfo{0, 5, 0}),
                      std::make_shared<PlayerItemInfo>(PlayerItemInfo{0, 8, 3})};
    auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
    supporter->userID = 7;
    live->supporterInfo(supporter);

    quest_player_bk::Resume(*live, bk);
    EXPECT_EQ(live->partyList[1]->playerMonsterIDList, (std::vector<int>{11, 12, 0, 0}));
    EXPECT_EQ(live->monsterList.size(), 1u) << "a saved monster without a live one is skipped";
    EXPECT_EQ(live->monsterList[0]->hp, 40);
    EXPECT_EQ(live->monsterList[0]->activeSkillIDList, (std::vector<int>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(live->monsterList[0]->skillBoostPoint, 4);
    // The saved count of a live stack; a stack the snapshot lacks keeps its count, and one no longer
    // held is not made again.
    ASSERT_EQ(live->itemList.size(), 2u);
    EXPECT_EQ(live->itemList[0]->num, 2);
    EXPECT_EQ(live->itemList[1]->num, 3);
    EXPECT_EQ(live->questAdditionalFeedingRandomNumber, 12);
    EXPECT_FLOAT_EQ(live->questMonsterExpRate, 1.5f);
    ASSERT_TRUE(live->supporterInfo());
    EXPECT_EQ(live->supporterInfo()->userID, 7) << "no supporter saved: the live one stays";
}
