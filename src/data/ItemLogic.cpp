/*
 * Answers item questions from the tables that ItemDataManager holds, keeping no state of its own.
 * Simple lookups pass straight through; filtered lists and first matches scan a table with the
 * master helpers, which give an empty list or none when the table is absent. Skills and manures
 * are linked through the skill feed item between them, so those methods take two steps. Selling
 * prices add the event rate from EventLogic.
 */
#include "data/ItemLogic.h"

#include <string>

#include "data/CommonLogic.h"
#include "frame/TextManager.h"
#include "social/EventLogic.h"

namespace {

// Asked for on each call, so no pointer to the manager is kept between calls.
ItemDataManager* Items() {
    return ItemDataManager::Instance();
}

// The member's name as the enumeration spells it; an undefined value as its number.
std::string FeedCategoryName(eFeedCategory category) {
    // These spellings are part of the text keys: Fruit leads to "ItemCategoryName_FeedFruit".
    // Changing one here means changing the key in the text table. There is no default case, so a
    // compiler can warn when a new member is left out.
    switch (category) {
        case eFeedCategory::Vegetable:
            return "Vegetable";
        case eFeedCategory::Fruit:
            return "Fruit";
        case eFeedCategory::Mushroom:
            return "Mushroom";
        case eFeedCategory::ActiveSkill:
            return "ActiveSkill";
        case eFeedCategory::PassiveSkill:
            return "PassiveSkill";
        case eFeedCategory::Status:
            return "Status";
        case eFeedCategory::Personality:
            return "Personality";
        case eFeedCategory::StarFruit:
            return "StarFruit";
        case eFeedCategory::Max:
            return "Max";
    }
    return std::to_string(static_cast<int>(category));
}

}  // namespace

MasterRef<ItemMasterInfo> ItemLogic::GetItemMasterInfo(int itemID) {
    return Items()->GetItemMasterInfo(itemID);
}

const MasterList<ItemMasterInfo>& ItemLogic::GetItemMasterInfoList() {
    return Items()->GetItemMasterInfoList();
}

MasterRef<FeedMasterInfo> ItemLogic::GetFeedMasterInfo(int itemID) {
    return Items()->GetFeedMasterInfo(itemID);
}

const MasterList<FeedMasterInfo>& ItemLogic::GetFeedMasterInfoList() {
    return Items()->GetFeedMasterInfoList();
}

MasterRef<FeedEffectMasterInfo> ItemLogic::GetFeedEffectMasterInfo(int feedEffectID) {
    return Items()->GetFeedEffectMasterInfo(feedEffectID);
}

std::vector<MasterRef<FeedEffectMasterInfo>> ItemLogic::GetFeedEffectMasterInfoListWithItemID(int itemID) {
    return Items()->GetFeedEffectMasterInfoListWithItemID(itemID);
}

const MasterList<FeedEffectMasterInfo>& ItemLogic::GetFeedEffectMasterInfoList() {
    return Items()->GetFeedEffectMasterInfoList();
}

MasterRef<ManureMasterInfo> ItemLogic::GetManureMasterInfo(int itemID) {
    return Items()->GetManureMasterInfo(itemID);
}

MasterRef<BonusTicketMasterInfo> ItemLogic::GetBonusTicketMasterInfo(int itemID) {
    return Items()->GetBonusTicketMasterInfo(itemID);
}

std::vector<MasterRef<FeedMasterInfo>> ItemLogic::GetFeedMasterInfoListWithCategory(eFeedCategory category) {
    return master::FindAll(GetFeedMasterInfoList(),
                           [category](const FeedMasterInfo& f) { return f.subCategory == category; });
}

const std::string& ItemLogic::GetFeedCategoryText(eFeedCategory category) {
    return TextManager::GetText("ItemCategoryName_Feed" + FeedCategoryName(category));
}

std::vector<MasterRef<OthersItemMasterInfo>> ItemLogic::GetPortableOthersItemMasterInfoList() {
    return master::FindAll(Items()->GetOthersItemMasterInfoList(),
                           [](const OthersItemMasterInfo& o) { return o.portableNum != 0; });
}

std::vector<MasterRef<OthersItemMasterInfo>> ItemLogic::GetBattleOthersItemMasterInfoList() {
    return master::FindAll(Items()->GetOthersItemMasterInfoList(),
                           [](const OthersItemMasterInfo& o) { return o.activeSkillID != 0; });
}

MasterRef<FeedEffectMasterInfo> ItemLogic::GetSkillFeedEffectMasterInfo(int skillID) {
    return master::FindFirst(GetFeedEffectMasterInfoList(), [skillID](const FeedEffectMasterInfo& e) {
        // The kind is tested first, so GetSkillID is read from Skill effects only and another kind
        // of effect cannot match by its number.
        return e.effectType == eFeedEffectType::Skill && e.GetSkillID() == skillID;
    });
}

MasterRef<ManureMasterInfo> ItemLogic::GetNormalManureMasterInfo() {
    return master::FindFirst(Items()->GetManureMasterInfoList(), [](const ManureMasterInfo& m) {
        return m.subCategory() == eManureCategory::FarmExp;
    });
}

MasterRef<ManureMasterInfo> ItemLogic::GetManureMasterInfoWithSkillID(int skillID) {
    // Goes from skill to feed item to manure. If skill 12 is taught by an effect of item 305, the
    // manure whose skillFeedItemID() is 305 is returned. Only the first effect that teaches the
    // skill is followed, even if a second feed teaches it too.
    MasterRef<FeedEffectMasterInfo> effect = GetSkillFeedEffectMasterInfo(skillID);
    if (!effect) return nullptr;
    int feedItemID = effect->itemID;
    return master::FindFirst(Items()->GetManureMasterInfoList(), [feedItemID](const ManureMasterInfo& m) {
        return m.skillFeedItemID() == feedItemID;
    });
}

MasterRef<ManureMasterInfo> ItemLogic::GetManureMasterInfoWithSkillFeedItemID(int itemID) {
    // The manure's skillID field is compared with an item id, and GetSkillIDWithManureItemID
    // likewise passes it on as one; it is not the number GetSkillID returns.
    return master::FindFirst(Items()->GetManureMasterInfoList(),
                             [itemID](const ManureMasterInfo& m) { return m.skillID == itemID; });
}

int ItemLogic::GetSkillIDWithManureItemID(int itemID) {
    MasterRef<ManureMasterInfo> manure = GetManureMasterInfo(itemID);
    // Stops at 0 so that a manure without a skill feed is not looked up as item 0.
    if (!manure || manure->skillID == 0) return 0;
    // A feed may have several effects; the first of kind Skill decides. Manure 501 with skillID
    // 305 reads the effects of item 305, and if its Skill effect gives 12, the answer is 12.
    for (const auto& effect : GetFeedEffectMasterInfoListWithItemID(manure->skillID))
        if (effect->effectType == eFeedEffectType::Skill) return effect->GetSkillID();
    return 0;
}

int ItemLogic::CalcItemSellPrice(const ItemMasterInfo& itemMast, engine::DateTime nowTime) {
    float rate = 1.0f;
    if (itemMast.category == eItemCategory::Feed) {
        MasterRef<FeedMasterInfo> feed = GetFeedMasterInfo(itemMast.itemID);
        // A feed without a feed record keeps rate 1 and sells at its plain price.
        if (feed &&
            (feed->subCategory == eFeedCategory::Vegetable || feed->subCategory == eFeedCategory::Fruit ||
             feed->subCategory == eFeedCategory::Mushroom))
            rate = EventLogic::CalcOpenBonusEventTotalBonusRate(nowTime, eEventType::ItemSellPriceBonus);
    }
    // Rounded for one piece: price 5 at rate 1.25 is 6.25 and gives 6. Ten pieces priced from this
    // result come to 60, not 62 or 63.
    return CommonLogic::RoundToInt(rate * static_cast<float>(itemMast.sellPrice));
}
