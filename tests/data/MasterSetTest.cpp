/*
 * Checks how master sets get from JSON text into their managers, by two routes. One maps the text
 * with JsonWrapper::ToObject and passes the record to an ApplyMast function; the other hands the
 * text to a SetMast function, which does both and returns false if the text does not map. The
 * first two tests use small made-up replies to pin down sharing, absent lists and refusal. The
 * last loads the demo sets and follows the ids between their tables in both directions, so that a
 * row added to one table without its partner in another makes it fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/ItemLogic.h"
#include "data/ItemTestTables.h"
#include "data/PayServiceDataManager.h"
#include "data/PayServiceLogic.h"
#include "data/TutorialDataManager.h"
#include "frame/ConstData.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "net/master/GetMastTutorialInfoResponse.h"
#include "support/DevData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

std::string ReadSet(const char* set) {
    // The name is the file's stem: "Item" reads "master/Item.json".
    return ReadDevData(std::string("master/") + set + ".json");
}

class MasterSetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With the item tables null at the start, a list found after an apply must have come from
        // that apply.
        ClearItemAndEventTables();
    }
};

TEST_F(MasterSetTest, AppliedListsAreTheReplysOwnAndAbsentMembersAreLoggedAndStayAbsent) {
    // Holds the three ways a list can lack rows: manure is an explicit null, feed is an empty
    // array, and the other lists are not mentioned. Null and unmentioned must both end as absent,
    // while the empty array stays a list.
    auto reply = JsonWrapper::ToObject<GetMastItemInfoResponse>(
        R"({"Error":0,"itemMasterInfoList":[{"itemID":100001,"category":2,"name":"x"}],)"
        R"("manureMasterInfoList":null,"feedMasterInfoList":[]})");
    ASSERT_TRUE(reply.IsOk()) << reply.Error();
    ItemDataManager* items = ItemDataManager::Instance();
    // Planted so that the null check below proves the apply overwrote the old list; without it, an
    // apply that skipped null lists would pass too.
    items->SetManureMasterInfoList(MakeList({ManureMasterInfo{300001, 0, 10}}));  // from an older set

    LogCapture log;
    ApplyMastItemInfo(*reply);
    // Compares pointers, so the manager must share the reply's list and not hold a copy with equal
    // rows.
    EXPECT_EQ(items->GetItemMasterInfoList(), reply->itemMasterInfoList);
    EXPECT_EQ(items->GetItemMasterInfo(100001)->category, eItemCategory::Others);
    ASSERT_NE(items->GetFeedMasterInfoList(), nullptr);
    EXPECT_TRUE(items->GetFeedMasterInfoList()->empty());
    EXPECT_EQ(items->GetManureMasterInfoList(), nullptr);
    if (Debug::IsEnable()) {
        // Of the ten item lists the reply provides two, items and feeds, which leaves eight lines.
        // The comparison includes their order, so reordering the checks in ApplyMastItemInfo means
        // reordering these keys. With debug logging off there is nothing to compare.
        std::vector<std::string> expected;
        for (const char* key :
             {"feedEffectMasterInfoList", "feedStatusMasterInfoList", "manureMasterInfoList",
              "manureRankMasterInfoList", "othersItemEffectMasterInfoList", "othersItemMasterInfoList",
              "specialItemMasterInfoList", "bonusTicketMasterInfoList"})
            expected.push_back(std::string(key) + " is null.");
        EXPECT_EQ(log.Lines(), expected);
    }

    log.Clear();
    // A default-made record has a null list, the same as a reply that does not mention it.
    GetMastPayServiceInfoResponse noServices;
    ApplyMastPayServiceInfo(noServices);
    GetMastTutorialInfoResponse noTutorials;
    ApplyMastTutorialInfo(noTutorials);
    EXPECT_EQ(PayServiceDataManager::Instance()->GetPayServiceMasterInfoList(), nullptr);
    EXPECT_EQ(TutorialDataManager::Instance()->GetMasterInfo(), nullptr);
    if (Debug::IsEnable()) {
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"payServiceMasterInfoList is null.",
                                                         "tutorialDataMasterInfoList is null."}));
    }
}

TEST_F(MasterSetTest, ReplyTextThatDoesNotMapIsRefusedAndAppliesNothing) {
    // Kept so that the refused reply can be shown to leave this very list in place, not merely one
    // that looks like it.
    auto kept = MakeList({ItemMasterInfo{}});
    ItemDataManager::Instance()->SetItemMasterInfoList(kept);
    LogCapture log;
    // Three kinds of mismatch: a string where a number belongs, text that is not JSON, and an
    // object where a list belongs.
    EXPECT_FALSE(SetMastItemInfo(R"({"Error":0,"itemMasterInfoList":[{"itemID":"one"}]})"));
    EXPECT_FALSE(SetMastPayServiceInfo("not json"));
    EXPECT_FALSE(SetMastTutorialInfo(R"({"tutorialDataMasterInfoList":{}})"));
    EXPECT_EQ(ItemDataManager::Instance()->GetItemMasterInfoList(), kept);
    EXPECT_EQ(PayServiceDataManager::Instance()->GetPayServiceMasterInfoList(), nullptr);
    if (Debug::IsEnable()) {
        ASSERT_EQ(log.Lines().size(), 3u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(log.Lines()[0].rfind("GetMastItemInfo: ", 0), 0u) << log.Lines()[0];
    }

    // After the refusals a good reply must still go through. Its single row, type 1 at price 3, is
    // the one the continue price is read from.
    EXPECT_TRUE(
        SetMastPayServiceInfo(R"({"Error":0,"payServiceMasterInfoList":[{"payServiceType":1,"price":3}]})"));
    EXPECT_EQ(PayServiceLogic::GetContinuePrice(), 3);
}

// The demo sets as the devserver serves them, read through the reply records and applied to
// their managers; every reference inside them must resolve.
TEST_F(MasterSetTest, DemoSetsLoadAndEveryReferenceInsideThemResolves) {
    auto item = JsonWrapper::ToObject<GetMastItemInfoResponse>(ReadSet("Item"));
    ASSERT_TRUE(item.IsOk()) << item.Error();
    auto pay = JsonWrapper::ToObject<GetMastPayServiceInfoResponse>(ReadSet("PayService"));
    ASSERT_TRUE(pay.IsOk()) << pay.Error();
    auto tutorial = JsonWrapper::ToObject<GetMastTutorialInfoResponse>(ReadSet("Tutorial"));
    ASSERT_TRUE(tutorial.IsOk()) << tutorial.Error();
    EXPECT_EQ(item->Error, eNetworkError::Success);

    LogCapture log;
    ApplyMastItemInfo(*item);
    ApplyMastPayServiceInfo(*pay);
    ApplyMastTutorialInfo(*tutorial);
    // The message is built only on failure, when there is at least one line, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    ItemDataManager* items = ItemDataManager::Instance();

    // Unique keys, and the category of every item row matches the tables it has rows in.
    auto unique = [](const auto& list, auto key, const char* table) {
        std::set<int> seen;
        for (const auto& r : *list)
            EXPECT_TRUE(seen.insert(key(*r)).second) << table << " key " << key(*r) << " twice";
    };
    unique(
        items->GetItemMasterInfoList(), [](const auto& r) { return r.itemID; }, "itemMasterInfoList");
    unique(
        items->GetFeedMasterInfoList(), [](const auto& r) { return r.itemID; }, "feedMasterInfoList");
    unique(
        items->GetFeedEffectMasterInfoList(), [](const auto& r) { return r.feedEffectID; },
        "feedEffectMasterInfoList");
    unique(
        items->GetOthersItemMasterInfoList(), [](const auto& r) { return r.itemID; },
        "othersItemMasterInfoList");
    unique(
        items->GetOthersItemEffectMasterInfoList(), [](const auto& r) { return r.othersItemEffectID; },
        "othersItemEffectMasterInfoList");
    unique(
        items->GetManureMasterInfoList(), [](const auto& r) { return r.itemID; }, "manureMasterInfoList");
    unique(
        items->GetManureRankMasterInfoList(), [](const auto& r) { return r.manureRank; },
        "manureRankMasterInfoList");
    unique(
        items->GetFeedStatusMasterInfoList(), [](const auto& r) { return r.itemID; },
        "feedStatusMasterInfoList");
    unique(
        items->GetSpecialItemMasterInfoList(), [](const auto& r) { return r.itemID; },
        "specialItemMasterInfoList");
    unique(
        items->GetBonusTicketMasterInfoList(), [](const auto& r) { return r.itemID; },
        "bonusTicketMasterInfoList");

    // A missing row is recorded as a failure and the function returns, since the category cannot
    // be read from null. The loops go on, so one run lists all the bad ids of a table.
    auto expectCategory = [&](int itemID, eItemCategory category, const char* table) {
        auto m = items->GetItemMasterInfo(itemID);
        if (!m) {
            ADD_FAILURE() << table << " itemID " << itemID << ": no itemMasterInfoList row";
            return;
        }
        EXPECT_EQ(m->category, category) << table << " itemID " << itemID << ": category";
    };
    // This direction goes from the detail tables to the item list. The switch further down goes
    // from items to detail tables, and only both together show that no row on either side stands
    // alone.
    for (const auto& f : *items->GetFeedMasterInfoList())
        expectCategory(f->itemID, eItemCategory::Feed, "feed");
    for (const auto& o : *items->GetOthersItemMasterInfoList())
        expectCategory(o->itemID, eItemCategory::Others, "others");
    for (const auto& m : *items->GetManureMasterInfoList())
        expectCategory(m->itemID, eItemCategory::Manure, "manure");
    for (const auto& b : *items->GetBonusTicketMasterInfoList())
        expectCategory(b->itemID, eItemCategory::BonusTicket, "bonusTicket");

    std::map<eItemCategory, int> perCategory;
    for (const auto& m : *items->GetItemMasterInfoList()) {
        ++perCategory[m->category];
        const int id = m->itemID;
        EXPECT_FALSE(m->name.empty()) << "item " << id << ": name";
        EXPECT_FALSE(m->description.empty()) << "item " << id << ": description";
        EXPECT_FALSE(m->itemIconFileName.empty()) << "item " << id << ": itemIconFileName";
        EXPECT_GT(m->maxNum, 0) << "item " << id << ": maxNum";
        EXPECT_GE(m->sellPrice, 0) << "item " << id << ": sellPrice";
        // Item ids and special item ids must not overlap, or one id would find a master in both
        // tables.
        EXPECT_EQ(items->GetSpecialItemMasterInfo(id), nullptr) << "item " << id << " is also a special item";
        switch (m->category) {
            case eItemCategory::Feed:
                EXPECT_TRUE(items->GetFeedMasterInfo(id)) << "item " << id << ": no feedMasterInfoList row";
                EXPECT_FALSE(items->GetFeedEffectMasterInfoListWithItemID(id).empty())
                    << "feed " << id << ": no effect";
                // Feeds have ids from 200000 to 299999, except for the oblivion item, which is let
                // through by its constant.
                EXPECT_TRUE((id >= 200000 && id < 300000) ||
                            id == ConstData::MonsterFeedEffectStatusOblivionItemID)
                    << "feed " << id << ": id range";
                break;
            case eItemCategory::Others:
                EXPECT_TRUE(items->GetOthersItemMasterInfo(id))
                    << "item " << id << ": no othersItemMasterInfoList row";
                // Usable items and bonus tickets share the numbers from 100000 to 199999 and are
                // divided at 110000: 109999 is still a usable item and 110000 already a ticket.
                EXPECT_TRUE(id >= 100000 && id < 110000) << "others " << id << ": id range";
                break;
            case eItemCategory::Manure:
                EXPECT_TRUE(items->GetManureMasterInfo(id))
                    << "item " << id << ": no manureMasterInfoList row";
                EXPECT_TRUE(id >= 300000 && id < 400000) << "manure " << id << ": id range";
                break;
            case eItemCategory::BonusTicket:
                EXPECT_TRUE(items->GetBonusTicketMasterInfo(id))
                    << "item " << id << ": no bonusTicketMasterInfoList row";
                EXPECT_TRUE(id >= 110000 && id < 200000) << "bonus ticket " << id << ": id range";
                break;
            case eItemCategory::EvolutionMaterial:
                // Evolution materials have no detail table to look up, so the id range is their
                // check here. Both ends belong to it, which gives 50 ids.
                EXPECT_TRUE(id >= 400001 && id <= 400050) << "evolution material " << id << ": id range";
                break;
            default:
                // A category without a case above fails here, so adding one to the demo data means
                // adding its checks too.
                ADD_FAILURE() << "item " << id << ": category " << static_cast<int>(m->category) << " unused";
        }
    }
    // The count rules out extra rows and the loop names the ids that are missing.
    EXPECT_EQ(perCategory[eItemCategory::EvolutionMaterial], 50);
    for (int id = 400001; id <= 400050; ++id)
        expectCategory(id, eItemCategory::EvolutionMaterial, "evolution");

    // Feeds of every kind, each with the effect its kind needs, skill ids within the skill masters.
    std::set<eFeedCategory> kinds;
    std::set<int> activeSkills, passiveSkills;
    for (const auto& f : *items->GetFeedMasterInfoList()) {
        kinds.insert(f->subCategory);
        auto effects = items->GetFeedEffectMasterInfoListWithItemID(f->itemID);
        // front() needs at least one element, so a feed without effects is skipped here.
        if (effects.empty()) continue;  // reported above
        // Kind, skill and personality are judged by the first effect; further effects of the same
        // feed are not looked at in this loop.
        const auto& first = *effects.front();
        const int id = f->itemID;
        switch (f->subCategory) {
            case eFeedCategory::Vegetable:
            case eFeedCategory::Fruit:
            case eFeedCategory::Mushroom:
            case eFeedCategory::StarFruit:
                EXPECT_EQ(first.effectType, eFeedEffectType::BuddyExp) << "feed " << id << ": effectType";
                EXPECT_GT(first.GetVarietyID(), 0) << "feed " << id << ": variety";
                break;
            case eFeedCategory::ActiveSkill:
                EXPECT_EQ(first.effectType, eFeedEffectType::Skill) << "feed " << id << ": effectType";
                // Skill ids start at 1 and run to 200 for active skills, but to 150 for passive
                // ones.
                EXPECT_TRUE(first.GetSkillID() >= 1 && first.GetSkillID() <= 200)
                    << "feed " << id << ": active skill";
                activeSkills.insert(first.GetSkillID());
                break;
            case eFeedCategory::PassiveSkill:
                EXPECT_EQ(first.effectType, eFeedEffectType::Skill) << "feed " << id << ": effectType";
                EXPECT_TRUE(first.GetSkillID() >= 1 && first.GetSkillID() <= 150)
                    << "feed " << id << ": passive skill";
                passiveSkills.insert(first.GetSkillID());
                break;
            case eFeedCategory::Status:
                EXPECT_EQ(first.effectType, eFeedEffectType::Status) << "feed " << id << ": effectType";
                EXPECT_TRUE(items->GetFeedStatusMasterInfo(id))
                    << "feed " << id << ": no feedStatusMasterInfoList row";
                break;
            case eFeedCategory::Personality:
                EXPECT_EQ(first.effectType, eFeedEffectType::Personality) << "feed " << id << ": effectType";
                EXPECT_GT(first.GetPersonalityID(), 0) << "feed " << id << ": personality";
                break;
            default:
                ADD_FAILURE() << "feed " << id << ": subCategory " << static_cast<int>(f->subCategory);
        }
    }
    // Eight is the number of feed kinds named in the switch above, so each needs at least one feed
    // in the demo data.
    EXPECT_EQ(kinds.size(), 8u) << "a feed kind has no feed";
    // The two ranges overlap, so an id such as 30 passes both checks above, and only this
    // comparison shows it being used for both.
    for (int skill : activeSkills)  // a feed effect names its skill by id alone
        EXPECT_FALSE(passiveSkills.count(skill))
            << "skill id " << skill << " is fed as active and as passive";
    // The way back from the item loop: an effect must belong to a feed that exists, or it would
    // never be found through its item.
    for (const auto& e : *items->GetFeedEffectMasterInfoList())
        EXPECT_TRUE(items->GetFeedMasterInfo(e->itemID))
            << "feedEffect " << e->feedEffectID << " itemID " << e->itemID;
    for (const auto& s : *items->GetFeedStatusMasterInfoList()) {
        auto feed = items->GetFeedMasterInfo(s->itemID);
        // A status row is valid only for a feed of the status kind. The feed is tested first, as a
        // missing one is null.
        EXPECT_TRUE(feed && feed->subCategory == eFeedCategory::Status) << "feedStatus itemID " << s->itemID;
    }
    auto oblivion = items->GetFeedMasterInfo(ConstData::MonsterFeedEffectStatusOblivionItemID);
    // Stops the test here if the feed is missing, because the next lines read its fields.
    ASSERT_TRUE(oblivion);
    EXPECT_EQ(oblivion->subCategory, eFeedCategory::Status);
    EXPECT_EQ(items->GetFeedEffectMasterInfoListWithItemID(oblivion->itemID).front()->effectParam_1, 8);

    // Manures: a normal one first of its kind, and every skill feed has its manure and back.
    ASSERT_TRUE(ItemLogic::GetNormalManureMasterInfo());
    // A set, so equal sizes count once: manures of 10, 10 and 50 give two entries, which is the
    // least accepted below.
    std::set<int> manureNums;
    for (const auto& m : *items->GetManureMasterInfoList()) {
        EXPECT_GT(m->num, 0) << "manure " << m->itemID << ": num";
        if (m->subCategory() == eManureCategory::FarmExp) {
            manureNums.insert(m->num);
            // Farm experience manures name no skill feed, so the lookups below would fail for
            // them.
            continue;
        }
        // From here on the manure stands for a skill: it must lead to an active or passive skill
        // feed, and its skill id must not come out as 0.
        auto feed = items->GetFeedMasterInfo(m->skillFeedItemID());
        EXPECT_TRUE(feed && (feed->subCategory == eFeedCategory::ActiveSkill ||
                             feed->subCategory == eFeedCategory::PassiveSkill))
            << "manure " << m->itemID << " skillID " << m->skillID << ": not a skill feed";
        EXPECT_NE(ItemLogic::GetSkillIDWithManureItemID(m->itemID), 0)
            << "manure " << m->itemID << ": no skill";
    }
    EXPECT_GE(manureNums.size(), 2u) << "normal manures of more than one size";
    for (int skill : activeSkills) {
        auto manure = ItemLogic::GetManureMasterInfoWithSkillID(skill);
        ASSERT_TRUE(manure) << "active skill " << skill << ": no manure";
        // Goes from skill to manure and back and must arrive at the same id, which catches a
        // manure that is found for one skill but gives another.
        EXPECT_EQ(ItemLogic::GetSkillIDWithManureItemID(manure->itemID), skill);
    }
    for (int skill : passiveSkills)
        EXPECT_TRUE(ItemLogic::GetManureMasterInfoWithSkillID(skill)) << "passive skill " << skill;
    auto ranks = items->GetManureRankMasterInfoList();
    // Compares each rank with the one before it, so the list must be in order and strictly rising:
    // 0, 100, 100 fails at the third. It starts at 1 because the first row has no predecessor.
    for (size_t i = 1; i < ranks->size(); ++i)
        EXPECT_GT((*ranks)[i]->manureExp, (*ranks)[i - 1]->manureExp)
            << "manureRank " << (*ranks)[i]->manureRank;

    // Usable items: effects on usable items, battle skills within the active skills, kinds of use.
    for (const auto& e : *items->GetOthersItemEffectMasterInfoList())
        EXPECT_TRUE(items->GetOthersItemMasterInfo(e->itemID))
            << "othersItemEffect " << e->othersItemEffectID << " itemID " << e->itemID;
    std::set<eOthersItemEffectType> uses;
    for (const auto& e : *items->GetOthersItemEffectMasterInfoList()) uses.insert(e->effectType);
    // Counts the different effect types in use, so the demo data must have an example of all
    // three.
    EXPECT_EQ(uses.size(), 3u);
    for (const auto& o : *items->GetOthersItemMasterInfoList()) {
        // Unlike a feed's skill, 0 is accepted here, so a usable item need not carry a battle
        // skill.
        EXPECT_TRUE(o->activeSkillID >= 0 && o->activeSkillID <= 200)
            << "others " << o->itemID << ": activeSkillID";
        EXPECT_GE(o->portableNum, 0) << "others " << o->itemID << ": portableNum";
    }
    // Both lists are filtered from the usable items, so the demo data must hold at least one item
    // to carry along and one for battle.
    EXPECT_FALSE(ItemLogic::GetPortableOthersItemMasterInfoList().empty());
    EXPECT_FALSE(ItemLogic::GetBattleOthersItemMasterInfoList().empty());

    std::set<eBonusTicketEffectType> ticketKinds;
    for (const auto& b : *items->GetBonusTicketMasterInfoList()) {
        ticketKinds.insert(b->effectType);
        // The rate must be above 1, not equal to it, since a ticket with a rate of 1 would change
        // nothing.
        EXPECT_GT(b->bonusRate, 1.0f) << "bonusTicket " << b->itemID << ": bonusRate";
        EXPECT_GT(b->durationHour, 0) << "bonusTicket " << b->itemID << ": durationHour";
    }
    EXPECT_EQ(ticketKinds.size(), 7u);
    for (int id : {9900000, 9900001, 9900002})
        EXPECT_TRUE(items->GetSpecialItemMasterInfo(id)) << "special " << id;

    // Paid services: both, with stone prices.
    for (ePayServiceType type : {ePayServiceType::BPRecover, ePayServiceType::BattleContinue}) {
        auto service = PayServiceLogic::GetPayServiceMasterInfo(type);
        // Asserted before use, because price and product id are read through the pointer.
        ASSERT_TRUE(service) << "payService " << static_cast<int>(type);
        EXPECT_GT(service->price, 0);
        EXPECT_FALSE(service->productID.empty());
    }

    // Tutorials: unique ids, a quest, a title and a movie each.
    auto tutorials = TutorialDataManager::Instance()->GetMasterInfo();
    // An empty list would pass the loops below without checking a single row, so it is refused
    // first.
    ASSERT_TRUE(tutorials && !tutorials->empty());
    unique(
        tutorials, [](const auto& r) { return r.ID; }, "tutorialDataMasterInfoList");
    for (const auto& t : *tutorials) {
        EXPECT_GT(t->QuestID, 0) << "tutorial " << t->ID << ": QuestID";
        EXPECT_FALSE(t->Title.empty()) << "tutorial " << t->ID << ": Title";
        EXPECT_FALSE(t->File.empty()) << "tutorial " << t->ID << ": File";
    }
}

}  // namespace
