// The demo Player set and the new player's record that the devserver serves.
#include <gtest/gtest.h>

#include "support/DevData.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"

namespace {

// Reads a demo data file and turns it into T. The checks are EXPECTs because gtest's ASSERT macros
// can only be used in functions returning void; after a failure the caller goes on with a default
// T.
template <class T>
T Mapped(const std::string& relative) {
    std::string text = ReadDevData(relative);
    EXPECT_FALSE(text.empty()) << relative;
    engine::Result<T> read = JsonWrapper::ToObject<T>(text);
    EXPECT_TRUE(read) << relative << ": " << read.Error();
    return read ? std::move(read).Value() : T{};
}

// Checks that a table is present, that key gives a different id for each row and that the smallest
// id is 1. Gaps are accepted: 1, 2, 5 passes, while 2, 3 fails on the last check and 1, 1 on the
// insert. An ASSERT here ends only this helper, not the calling test.
template <class T, class Key>
void ExpectUniqueFromOne(const MasterList<T>& list, Key key, const char* what) {
    ASSERT_NE(list, nullptr) << what;
    ASSERT_FALSE(list->empty()) << what;
    std::set<int> ids;
    for (const auto& row : *list) EXPECT_TRUE(ids.insert(key(*row)).second) << what << " " << key(*row);
    // std::set keeps its values sorted, so the first is the smallest whatever the row order.
    EXPECT_EQ(*ids.begin(), 1) << what;
}

TEST(PlayerDevDataTest, ThePlayerSetMapsAndItsTablesHoldTogether) {
    const GetMastPlayerInfoResponse set = Mapped<GetMastPlayerInfoResponse>("master/Player.json");
    EXPECT_EQ(set.Error, eNetworkError::Success);

    // Ranks 1 to 100 in order, each needing more experience than the last.
    ASSERT_NE(set.playerRankMasterInfoList, nullptr);
    const auto& ranks = *set.playerRankMasterInfoList;
    ASSERT_EQ(ranks.size(), 100u);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        EXPECT_EQ(ranks[i]->rank, static_cast<int>(i) + 1);
        if (i == 0) continue;
        // Experience has to rise strictly, or two ranks would share a threshold and a look-up by
        // rankExp could not tell them apart. The party cost and friend limits may stay level but
        // not drop.
        EXPECT_GT(ranks[i]->rankExp, ranks[i - 1]->rankExp) << ranks[i]->rank;
        EXPECT_GE(ranks[i]->maxPartyCost, ranks[i - 1]->maxPartyCost) << ranks[i]->rank;
        EXPECT_GE(ranks[i]->maxFriendNum, ranks[i - 1]->maxFriendNum) << ranks[i]->rank;
    }
    // A new record stands at rank 1 with the party cost that rank gives.
    const PlayerInfo fresh;
    EXPECT_EQ(ranks[0]->rankExp, 0);
    EXPECT_EQ(ranks[0]->maxPartyCost + fresh.expandPartyCost, fresh.maxPartyCost);

    // Every colour table starts at the id a new record wears; channels are bytes.
    ExpectUniqueFromOne(
        set.playerAvatarEyeColorMasterInfoList, [](const auto& r) { return r.eyeColorID; }, "eye");
    ExpectUniqueFromOne(
        set.playerAvatarHairColorMasterInfoList, [](const auto& r) { return r.hairColorID; }, "hair");
    ExpectUniqueFromOne(
        set.playerAvatarSkinColorMasterInfoList, [](const auto& r) { return r.skinColorID; }, "skin");
    auto bytes = [](const auto& list) {
        for (const auto& c : *list)
            for (int v : {c->colorR, c->colorG, c->colorB, c->colorA})
                EXPECT_TRUE(v >= 0 && v <= 255) << c->name;
    };
    bytes(set.playerAvatarEyeColorMasterInfoList);
    bytes(set.playerAvatarHairColorMasterInfoList);
    bytes(set.playerAvatarSkinColorMasterInfoList);

    // Both genders have every garment kind and a head; ids are unique; the new record's
    // garments are a male upper and lower part, the first of each.
    ExpectUniqueFromOne(
        set.playerAvatarPartMasterInfoList, [](const auto& r) { return r.avatarPartID; }, "part");
    std::map<std::pair<eGender, ePart>, int> firstPart;
    for (const auto& p : *set.playerAvatarPartMasterInfoList) {
        EXPECT_FALSE(p->name.empty()) << p->avatarPartID;
        auto key = std::make_pair(p->gender, p->partType);
        // The count test must come first: operator[] would insert 0 for a new key, and no id from
        // 1 up is below 0. Keeping the smaller id makes the result independent of the order of the
        // rows.
        if (!firstPart.count(key) || p->avatarPartID < firstPart[key]) firstPart[key] = p->avatarPartID;
    }
    for (eGender g : {eGender::Male, eGender::Female})
        for (ePart part : {ePart::Upper, ePart::Lower, ePart::OnePiece, ePart::Head})
            EXPECT_TRUE(firstPart.count({g, part})) << static_cast<int>(g) << " " << static_cast<int>(part);
    // make_pair is used since a braced key with a comma inside square brackets would be split into
    // two macro arguments.
    EXPECT_EQ(firstPart[std::make_pair(eGender::Male, ePart::Upper)], fresh.tops);
    EXPECT_EQ(firstPart[std::make_pair(eGender::Male, ePart::Lower)], fresh.bottoms);
}

// The record the devserver hands a new character: it reads as a player record and every id in it
// names a row of the demo master sets.
TEST(PlayerDevDataTest, TheNewPlayerRecordRefersToTheDemoMasters) {
    const GetMastPlayerInfoResponse players = Mapped<GetMastPlayerInfoResponse>("master/Player.json");
    const GetMastMonsterInfoResponse monsters = Mapped<GetMastMonsterInfoResponse>("master/Monster.json");
    const GetMastItemInfoResponse items = Mapped<GetMastItemInfoResponse>("master/Item.json");
    // The masters go in first so that SetPlayerInfo can link the record's monsters to them and the
    // avatar and rank look-ups below have tables to search.
    ApplyMastPlayerInfo(players);
    MonsterDataManager::Instance()->SetMonsterMasterInfoList(monsters.monsterMasterInfoList);
    MonsterDataManager::Instance()->SetMonsterRarityMasterInfoList(monsters.monsterRarityMasterInfoList);
    ItemDataManager::Instance()->SetItemMasterInfoList(items.itemMasterInfoList);

    auto record = std::make_shared<PlayerInfo>(Mapped<PlayerInfo>("player/NewPlayer.json"));
    PlayerDataManager* manager = PlayerDataManager::Instance();
    manager->SetPlayerInfo(record);

    auto top = manager->GetPlayerAvatarPartMasterInfo(record->tops);
    auto bottom = manager->GetPlayerAvatarPartMasterInfo(record->bottoms);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->gender, record->gender);
    EXPECT_EQ(top->partType, ePart::Upper);
    EXPECT_EQ(bottom->partType, ePart::Lower);
    EXPECT_NE(manager->GetPlayerAvatarHairColorMasterInfo(record->hairColor), nullptr);
    EXPECT_NE(manager->GetPlayerAvatarSkinColorMasterInfo(record->skinColor), nullptr);
    EXPECT_NE(manager->GetPlayerAvatarEyeColorMasterInfo(record->eyeColor), nullptr);
    // The stored rank must agree with the one derived from rankExp, and the stored cost limit with
    // that rank's limit plus the player's own extension.
    auto rank = manager->GetPlayerRankMasterInfoWithRankExp(record->rankExp);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->rank, record->rank);
    EXPECT_EQ(rank->maxPartyCost + record->expandPartyCost, record->maxPartyCost);

    // The four starting monsters, each linked to its master and at that master's level-1 values.
    ASSERT_EQ(record->monsterList.size(), 4u);
    std::set<int> kinds;
    int partyCost = 0;
    for (const auto& m : record->monsterList) {
        kinds.insert(m->monsterID);
        ASSERT_NE(m->monsterMaster(), nullptr) << m->monsterID;
        const MonsterMasterInfo& mast = *m->monsterMaster();
        EXPECT_EQ(m->level, 1);
        EXPECT_EQ(m->maxLevel, mast.maxLevel);
        EXPECT_EQ(m->hp, mast.baseHP);
        EXPECT_EQ(m->maxAP, mast.baseAP);
        EXPECT_EQ(m->cost, mast.cost);
        EXPECT_EQ(m->activeSkillIDList, mast.activeSkillIDList);
        auto rarity = MonsterDataManager::Instance()->GetMonsterRarityMasterInfo(mast.rarity, mast.subRarity);
        ASSERT_NE(rarity, nullptr) << m->monsterID;
        // The slot count does not come from the monster's master but from the row for its rarity
        // and sub-rarity pair.
        EXPECT_EQ(m->activeSkillSlotNum, rarity->activeSkillSlotNum);
        partyCost += m->cost;
    }
    // Four records giving four different ids also means that no kind appears twice.
    EXPECT_EQ(kinds, (std::set<int>{30, 37, 59, 154}));

    // Every party holds the four, within the cost limit.
    ASSERT_EQ(record->partyList.size(), 5u);
    ASSERT_EQ(record->arenaPartyList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // A non-null slot means that the member id resolves to a monster in this record's own
        // list; an id of 0 or an unknown id would give null.
        for (const auto& slot : record->GetPartyMonsterInfoList(i)) EXPECT_NE(slot, nullptr) << i;
        // Arena lists have one slot per stored id, so this checks their length alone; the slots
        // may be empty.
        EXPECT_EQ(record->GetArenaPartyMonsterInfoList(i).size(), 5u);
    }
    EXPECT_LE(partyCost, record->maxPartyCost);

    // Items have masters and stay within their maximums.
    EXPECT_FALSE(record->GetItemInfoList().empty());
    // The raw list also covers entries with a count of 0, which GetItemInfoList leaves out.
    for (const auto& item : record->itemList) {
        auto mast = ItemDataManager::Instance()->GetItemMasterInfo(item->itemID);
        ASSERT_NE(mast, nullptr) << item->itemID;
        EXPECT_LE(item->num, mast->maxNum) << item->itemID;
    }

    // The managers are shared by the process and there is no fixture to reset them, so the record
    // and the installed tables are taken out by hand. A table newly installed above needs its own
    // line here.
    manager->SetPlayerInfo(nullptr);
    ItemDataManager::Instance()->SetItemMasterInfoList(nullptr);
    MonsterDataManager::Instance()->SetMonsterMasterInfoList(nullptr);
    MonsterDataManager::Instance()->SetMonsterRarityMasterInfoList(nullptr);
    manager->SetPlayerAvatarPartMasterInfoList(nullptr);
    manager->SetPlayerAvatarEyeColorMasterInfoList(nullptr);
    manager->SetPlayerAvatarHairColorMasterInfoList(nullptr);
    manager->SetPlayerAvatarSkinColorMasterInfoList(nullptr);
    manager->SetPlayerRankMasterInfoList(nullptr);
}

}  // namespace
