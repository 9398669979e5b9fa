/*
 * Turns a feed's category into display text and gives indexed access to the four effect
 * parameters.
 */
#include "data/FeedMasterInfo.h"

#include <iterator>

#include "frame/AllText.h"
#include "frame/TextManager.h"

std::string FeedMasterInfo::subCategoryName() const {
    // Indexed by the value of eFeedCategory, so the order must follow the enumeration: Mushroom is
    // 2 and takes the third key.
    static constexpr const char* c_keys[] = {
        AllText::ItemCategoryName_FeedVegetable,    AllText::ItemCategoryName_FeedFruit,
        AllText::ItemCategoryName_FeedMushroom,     AllText::ItemCategoryName_FeedActiveSkill,
        AllText::ItemCategoryName_FeedPassiveSkill, AllText::ItemCategoryName_FeedStatus,
        AllText::ItemCategoryName_FeedPersonality,  AllText::ItemCategoryName_FeedStarFruit,
    };
    int index = static_cast<int>(subCategory);
    if (index < 0 || index >= static_cast<int>(std::size(c_keys))) return {};
    return TextManager::GetText(c_keys[index]);
}

// The index starts at 0 but the field names at 1: index 2 gives effectParam_3.
int FeedEffectMasterInfo::GetParam(int index) const {
    switch (index) {
        case 0:
            return effectParam_1;
        case 1:
            return effectParam_2;
        case 2:
            return effectParam_3;
        case 3:
            return effectParam_4;
        default:
            return 0;
    }
}
