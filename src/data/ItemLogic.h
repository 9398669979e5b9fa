#pragma once

#include <string>
#include <vector>

#include "data/ItemDataManager.h"
#include "engine/text/DateTime.h"

// Item rules for the screens and the player and monster rules: lookups through ItemDataManager,
// filtered lists, the links between skills, skill feeds and skill manures, and sell prices with
// the event bonus. Lists are new lists in table order; single answers the first match, or none.
class ItemLogic {
public:
    static MasterRef<ItemMasterInfo> GetItemMasterInfo(int itemID);
    static const MasterList<ItemMasterInfo>& GetItemMasterInfoList();
    static MasterRef<FeedMasterInfo> GetFeedMasterInfo(int itemID);
    static const MasterList<FeedMasterInfo>& GetFeedMasterInfoList();
    static MasterRef<FeedEffectMasterInfo> GetFeedEffectMasterInfo(int feedEffectID);
    static std::vector<MasterRef<FeedEffectMasterInfo>> GetFeedEffectMasterInfoListWithItemID(int itemID);
    static const MasterList<FeedEffectMasterInfo>& GetFeedEffectMasterInfoList();
    static MasterRef<ManureMasterInfo> GetManureMasterInfo(int itemID);
    static MasterRef<BonusTicketMasterInfo> GetBonusTicketMasterInfo(int itemID);

    static std::vector<MasterRef<FeedMasterInfo>> GetFeedMasterInfoListWithCategory(eFeedCategory category);
    // The text of "ItemCategoryName_Feed" + the member's name; the table has none for Max.
    static const std::string& GetFeedCategoryText(eFeedCategory category);
    // The usable items that can be taken into a quest (portableNum not 0).
    static std::vector<MasterRef<OthersItemMasterInfo>> GetPortableOthersItemMasterInfoList();
    // The usable items that can be used in battle (activeSkillID not 0).
    static std::vector<MasterRef<OthersItemMasterInfo>> GetBattleOthersItemMasterInfoList();

    // The first Skill feed effect that teaches the skill.
    static MasterRef<FeedEffectMasterInfo> GetSkillFeedEffectMasterInfo(int skillID);
    // The first manure of kind FarmExp.
    static MasterRef<ManureMasterInfo> GetNormalManureMasterInfo();
    // The manure made from the skill feed that teaches the skill.
    static MasterRef<ManureMasterInfo> GetManureMasterInfoWithSkillID(int skillID);
    // The first manure made from the given skill feed item.
    static MasterRef<ManureMasterInfo> GetManureMasterInfoWithSkillFeedItemID(int itemID);
    // The skill a skill manure raises; 0 for normal manure and whenever a link is missing.
    static int GetSkillIDWithManureItemID(int itemID);

    // Gold for selling one piece at nowTime: plain feeds (vegetables, fruit, mushrooms) take the
    // rate of the open sell-price bonus events, everything else sells at its price.
    static int CalcItemSellPrice(const ItemMasterInfo& itemMast, engine::DateTime nowTime);
};
