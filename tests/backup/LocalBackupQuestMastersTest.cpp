// The quest file's master copies: what reads back, and which changes of the master data make a
// saved quest unfit for a resume on the device.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backup/LocalBackupQuestMasters.h"
#include "quest/runtime/QuestDataManager.h"

namespace {

// Takes the place of a loaded file without touching the disk. The constructor sets the load
// version to 100 itself, because values first stored at version 100 are skipped when the contents
// count as older.
class Reader : public LocalBackupBase {
public:
    Reader() : LocalBackupBase(100, "probe.dat") { m_LoadVersion = 100; }
};

// Each item is copied into its own shared_ptr, so an item listed twice gives two separate records
// and a later edit of one leaves the other alone. An empty list has to name its type, as in
// List<QuestMasterInfo>({}), since empty braces give nothing to deduce it from.
template <typename T>
MasterList<T> List(std::initializer_list<T> items) {
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    for (const T& t : items) list->push_back(std::make_shared<T>(t));
    return list;
}

// Quest 1001 with script 5, motif Cave, an achievement reward 3 and no friend reward; two
// treasures share treasure id 40.
void Fill(QuestDataManager& dat) {
    // The manager is a singleton shared by the tests, so every list used here is set again in
    // full. That lets a second Fill undo whatever a test changed in between, the removal of a
    // whole list included.
    QuestMasterInfo quest;
    quest.questID = 1001;
    quest.questScriptID = 5;
    quest.questMotifID = eQuestMotifID::Cave;
    quest.questPlayCost = 10;
    quest.achievementRewardID = 3;
    // A whole second with no milliseconds. The copy stores it as the text 2030-01-02 03:04:05,
    // which the tests search for in the bytes and compare with nearby times.
    quest.endTime = engine::DateTime(2030, 1, 2, 3, 4, 5, 0);
    dat.SetQuestMasterInfoList(List({quest}));
    dat.SetQuestScriptMasterInfoList(List({QuestScriptMasterInfo{5, "a.tmx", "a.esx", "a.etx"}}));
    QuestMotifMasterInfo motif;
    motif.questMotifID = eQuestMotifID::Cave;
    motif.modelNameFM = "cave";
    dat.SetQuestMotifMasterInfoList(List({motif}));
    QuestRewardMasterInfo reward;
    reward.questRewardID = 3;
    reward.objectNum = 2;
    dat.SetQuestAcievementRewardMasterInfoList(List({reward}));
    dat.SetQuestFriendRewardMasterInfoList(List<QuestRewardMasterInfo>({}));
    QuestRandomBattleMasterInfo battle;
    battle.questID = 1001;
    dat.SetQuestRandomBattleMasterInfoList(List({battle}));
    QuestTreasureMasterInfo treasure;
    treasure.questTreasureID = 40;
    treasure.questID = 1001;
    // Both records carry id 40 and the one group below belongs to that id. The snapshot must
    // therefore count two treasures but only one group; adding up groups per treasure would give
    // 2.
    dat.SetQuestTreasureMasterInfoList(List({treasure, treasure}));
    QuestTreasureRewardGroupMasterInfo group;
    group.questTreasureID = 40;
    dat.SetQuestTreasureRewardGroupMasterInfoList(List({group}));
}

}  // namespace

TEST(LocalBackupQuestMastersTest, CopiesReadBackAndACutOrBadTimeFailsTheRead) {
    QuestDataManager& dat = *QuestDataManager::Instance();
    Fill(dat);
    // The arguments after the quest are the achievement reward id and the friend reward id. Here 3
    // matches the reward set in Fill, and 0 means there is no friend reward.
    const SQuestDataBk bk = quest_masters_bk::Take(dat, 1001, 3, 0);
    EXPECT_EQ(bk.counts[1], 1);
    EXPECT_EQ(bk.counts[4], 2);
    EXPECT_EQ(bk.counts[5], 1) << "two treasures of one id count their groups once";
    LocalBackupWriter w;
    quest_masters_bk::Write(w, bk);
    Reader file;
    SQuestDataBk back;
    {
        LocalBackupReader r(w.Bytes());
        // Read returns true for an error in the contents, while running out of bytes shows in the
        // reader's Failed. Both have to be checked before the result can be used.
        EXPECT_FALSE(quest_masters_bk::Read(file, r, back));
        EXPECT_FALSE(r.Failed());
    }
    LocalBackupWriter again;
    quest_masters_bk::Write(again, back);
    // Writing the copy again and comparing bytes covers every field that goes into the file,
    // without a list of fields to keep up to date here.
    EXPECT_EQ(again.Bytes(), w.Bytes());
    EXPECT_FALSE(quest_masters_bk::Differs(dat, back, 3, 0));

    const std::string bytes = w.Bytes();
    const std::string time = "2030-01-02 03:04:05";
    std::string bad = bytes;
    // The replacement is as long as the original, 19 characters, so the lengths stored around it
    // still fit. Only the seconds stop being a number, and Read has to report that itself.
    bad.replace(bad.find(time), time.size(), "2030-01-02 03:04:XX");
    LocalBackupReader badTime(bad);
    EXPECT_TRUE(quest_masters_bk::Read(file, badTime, back));
    for (size_t cut = 0; cut < bytes.size(); cut += 3) {
        LocalBackupReader r(bytes.substr(0, cut));
        // The return value is not looked at, because for a file cut short it is the reader that
        // must notice. The loop stops below the full size, so each prefix really lacks bytes.
        quest_masters_bk::Read(file, r, back);
        EXPECT_TRUE(r.Failed()) << cut;
    }
}

TEST(LocalBackupQuestMastersTest, OnlyChangesThatMatterToTheRunFailTheVerification) {
    QuestDataManager& now = *QuestDataManager::Instance();
    Fill(now);
    // Taken once from the unchanged masters and then used for every case, so each case is measured
    // against the same snapshot.
    const SQuestDataBk bk = quest_masters_bk::Take(now, 1001, 3, 0);
    struct Case {
        const char* change;
        std::function<void(QuestDataManager&)> apply;
        bool differs;
    };
    auto quest = [](QuestDataManager& d) {
        // The getter hands out a pointer to const, and the cast allows the stored record to be
        // edited in place. The lookup happens on each call because Fill replaces the records, so a
        // pointer kept from an earlier case would change an object the manager no longer holds.
        return std::const_pointer_cast<QuestMasterInfo>(d.GetQuestMasterInfo(1001));
    };
    const Case cases[] = {
        {"nothing", [](QuestDataManager&) {}, false},
        {"play cost and name",
         [&](QuestDataManager& d) {
             quest(d)->questPlayCost = 20;
             quest(d)->questName = "x";
         },
         false},
        {"end time below a second",
         [&](QuestDataManager& d) { quest(d)->endTime = engine::DateTime(2030, 1, 2, 3, 4, 5, 500); }, false},
        {"end time by a second",
         [&](QuestDataManager& d) { quest(d)->endTime = engine::DateTime(2030, 1, 2, 3, 4, 6, 0); }, true},
        {"a random battle more",
         [](QuestDataManager& d) {
             // Two records stand against the one in the snapshot, so the number of random battles
             // alone is enough to differ.
             QuestRandomBattleMasterInfo b;
             b.questID = 1001;
             d.SetQuestRandomBattleMasterInfoList(List({b, b}));
         },
         true},
        {"a friend reward of id 0 counts as none",
         [](QuestDataManager& d) {
             QuestRewardMasterInfo r;
             r.questRewardID = 0;
             d.SetQuestFriendRewardMasterInfoList(List({r}));
         },
         false},
        {"the achievement reward changes",
         [](QuestDataManager& d) {
             // The id stays 3 and only the amount goes from 2 to 9, which shows that the contents
             // of the reward are compared and not just its id.
             QuestRewardMasterInfo r;
             r.questRewardID = 3;
             r.objectNum = 9;
             d.SetQuestAcievementRewardMasterInfoList(List({r}));
         },
         true},
        {"the script names another map",
         [](QuestDataManager& d) {
             d.SetQuestScriptMasterInfoList(List({QuestScriptMasterInfo{5, "b.tmx", "a.esx", "a.etx"}}));
         },
         true},
        // Missing records of the quest itself fail rather than compare against nothing.
        {"no quest", [](QuestDataManager& d) { d.SetQuestMasterInfoList(List<QuestMasterInfo>({})); }, true},
        {"no script",
         [](QuestDataManager& d) { d.SetQuestScriptMasterInfoList(List<QuestScriptMasterInfo>({})); }, true},
        {"no motif",
         [](QuestDataManager& d) { d.SetQuestMotifMasterInfoList(List<QuestMotifMasterInfo>({})); }, true},
    };
    for (const Case& c : cases) {
        // Refilling before each change keeps the cases independent. Without it the first case that
        // differs would make all later ones differ too.
        Fill(now);
        c.apply(now);
        EXPECT_EQ(quest_masters_bk::Differs(now, bk, 3, 0), c.differs) << c.change;
    }
}
