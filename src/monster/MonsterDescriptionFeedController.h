#pragma once

#include <string>
#include <vector>

// The rules of the item feeding screen that decide its dialogs and texts.
class MonsterDescriptionFeedController {
public:
    static constexpr int kSkillLevelMax = 10;

    // A status item's description as a pattern with a numbered place per bracketed amount, and
    // the amounts. A bracket without a decimal number and its "]" stays as written, and braces
    // of the text stay literal, so content faults show as text, never as a broken format.
    struct FeedEffectText {
        std::string pattern;
        std::vector<int> values;
    };
    static FeedEffectText MakeFeedEffectText(const std::string& description);
    // The pattern with each amount times feedNum.
    static std::string GetText_FeedEffect(const std::string& descriptionBaseText, const std::vector<int>& valArray,
                                          int feedNum);

    // The first slot below skill_slot_num holding the item's skill; -1 when none.
    static int GetContainSkillIndex(int item_id, const std::vector<int>& skill_list, int skill_slot_num);
    static bool IsMonsterSkillLocked_(int idx, const std::vector<int>& currSkillIDList,
                                      const std::vector<int>& baseSkillIDList, const std::vector<bool>& skillLockList);

    // How many status items one feed may take: the owned count, bounded by what the monster may
    // still take (the oblivion item has no bound of its own). Below 1 the window cannot open.
    static int StatusFeedUpper(int itemID, int hasNum, int feedEffectStatusAddCount);
};
