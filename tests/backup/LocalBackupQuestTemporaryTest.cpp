// The quest file's temporary record section: the finish request block's bytes, round trips with
// and without the raid boss, damaged and cut sections.
#include <gtest/gtest.h>

#include <string>

#include "backup/LocalBackupQuestTemporary.h"
#include "frame/Hash.h"

namespace {

const std::string kSeed = "seed";

// Lowest byte first: 5 becomes 05 00 00 00. The cast to unsigned makes the shift well defined for
// negative values as well.
std::string I(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}
// The leading 0x20 is the length of the digest text, 32 characters, so a digest takes 33 bytes. A
// hashed int is then 4 + 33 = 37 bytes and a hashed bool 1 + 33 = 34, the sizes used in the offset
// further down.
std::string Hash(const std::string& text) {
    return std::string(1, '\x20') + Hash::GetMD5(text + kSeed);
}
std::string HI(int32_t v) {
    return I(v) + Hash(std::to_string(v));
}
std::string HB(bool v) {
    return std::string(1, v ? '\x01' : '\x00') + Hash(v ? "1" : "0");
}

class Reader : public LocalBackupBase {
public:
    Reader() : LocalBackupBase(100, "probe.dat") { m_LoadVersion = 100; }
};

std::string Bytes(const SQuestTemporaryBk& bk) {
    LocalBackupWriter w;
    quest_temporary_bk::Write(w, kSeed, bk);
    return w.Bytes();
}

// The battles add up to five: 2 random ones, 2 entries in the symbol list and 1 in the event list.
SQuestTemporaryBk Played() {
    SQuestTemporaryBk bk;
    FinishQuestRequest& q = bk.finishQuestRequest;
    q.useItemList = {{{30, 2}}};
    q.feedItemIDListList = {{{1, 2}, {}}};
    q.randomBattleCount = 2;
    q.symbolBattleInfoList = {{{7, 1}, {8, 3}}};
    q.eventBattleInfoList = {{{9, 4}}};
    q.treasureIDList = {{5}};
    q.battleMissionData = std::make_shared<BattleMissionData>();
    q.battleMissionData->maxDamage = 99;
    q.battleMissionData->passiveSkillActionRecordList = {{1, 2}};
    bk.resultRewardInfo.resize(1);
    bk.resultRewardInfo[0].rewardID = 12;
    // Four lists are made and only the last is filled, so the three empty ones before it must keep
    // their places when the record is read back.
    bk.playerQuestRandomRewardInfo.resize(4);
    bk.playerQuestRandomRewardInfo[3] = {
        std::make_shared<PlayerQuestRandomRewardInfo>(PlayerQuestRandomRewardInfo{1, 2, 3, 5, 6})};
    bk.portableItemInfo = {{30, 5}};
    return bk;
}

}  // namespace

TEST(LocalBackupQuestTemporaryTest, AnEmptyRecordHasItsByteLayout) {
    std::string request = HB(false) + I(0) + I(0) + I(0) + HI(0) + I(0) + HI(0) + I(0) + I(0);
    for (int i = 0; i < 11; ++i) request += HI(0);
    request += HI(0) + HI(0) + HB(false);
    // No result rewards, no random-reward lists, no raid boss or masters, no carried items.
    EXPECT_EQ(Bytes({}), request + I(0) + I(0) + std::string(3, '\0') + HI(0));

    // The total of the request: random battles and both battle lists.
    const std::string played = Bytes(Played());
    // The offset is 34 + 12 + 20 + 4 + 119 + 45 = 234. The 20 is the feed lists: an outer count, a
    // list of two ids with its count, and the count of an empty list. The symbol battle count is
    // hashed (37 bytes) and the event battle count is plain (4 bytes); each battle takes 4 + 37.
    const size_t total = 34 + (4 + 8) + (4 + 12 + 4) + 4 + (37 + 2 * (4 + 37)) + (4 + 4 + 37);
    EXPECT_EQ(played.substr(total, 37), HI(5));
}

TEST(LocalBackupQuestTemporaryTest, ARecordReadsBackAndDamagedOrCutSectionsFail) {
    Reader file;
    for (bool raidBoss : {false, true}) {
        SCOPED_TRACE(raidBoss ? "raid boss" : "no raid boss");
        SQuestTemporaryBk bk = Played();
        if (raidBoss) {
            bk.finishQuestRequest.isEncounterRaidBoss = true;
            bk.raidBossInfo = std::make_shared<StartQuestResponse::RaidBossInfo>(
                StartQuestResponse::RaidBossInfo{1, 2, 30, 5000});
            bk.raidBossMast = std::make_shared<RaidBossMasterInfo>();
            bk.raidBossMast->encounterRate = 0.25f;
            bk.raidBossMonsterMast = std::make_shared<RaidBossMonsterMasterInfo>();
            bk.raidBossMonsterMast->name = "ボス";
            bk.raidBossMonsterMast->activeSkillIDList = {4, 5};
        }
        const std::string bytes = Bytes(bk);
        // Made anew in each pass, so the check for a missing raid boss cannot be met or spoiled by
        // what another pass left behind.
        SQuestTemporaryBk back;
        {
            LocalBackupReader r(bytes);
            EXPECT_FALSE(quest_temporary_bk::Read(file, r, kSeed, back));
            EXPECT_FALSE(r.Failed());
        }
        EXPECT_EQ(Bytes(back), bytes);
        EXPECT_EQ(back.finishQuestRequest.battleCountTotal(), 5);
        ASSERT_EQ(back.playerQuestRandomRewardInfo.size(), 4u);
        EXPECT_EQ(back.playerQuestRandomRewardInfo[3].at(0)->conditionParam, 5);
        EXPECT_EQ(back.raidBossMonsterMast != nullptr, raidBoss);
        if (raidBoss) {
            EXPECT_EQ(back.raidBossMonsterMast->activeSkillIDList, (std::vector<int>{4, 5}));
        }

        LocalBackupReader wrongSeed(bytes);
        // The bytes are whole, but digests made with one seed do not match those computed with
        // another, so Read reports the error itself.
        EXPECT_TRUE(quest_temporary_bk::Read(file, wrongSeed, "other", back));
        for (size_t cut = 0; cut < bytes.size(); cut += 5) {
            // Lengths 0, 5, 10 and so on, all below the full size, must each run the reader out of
            // bytes.
            LocalBackupReader r(bytes.substr(0, cut));
            quest_temporary_bk::Read(file, r, kSeed, back);
            EXPECT_TRUE(r.Failed()) << cut;
        }
    }
}
