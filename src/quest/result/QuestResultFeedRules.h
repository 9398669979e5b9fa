#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/PlayerInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"

// The rules of the feeding after a cleared quest that need no screen: who is fed, the random
// food fill, the manure pages of the finish answer and the count of repeated refusals.
namespace quest_result {

inline constexpr int kFeedSlotMax = 5;

// The current party's members in place order, empty places skipped, then the supporter's
// monster when there is one.
std::vector<std::shared_ptr<PlayerMonsterInfo>> FeedTargets(const PlayerInfo& player);

// The best liking any of the monsters has for the food; Hate without monsters or food.
eMonsterFeedPreference BestPreference(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& monsters,
                                      int itemID);

// Foods for the slots without a remembered choice, padded with -1 to five entries. Candidates
// are the plain everyday feeds of source, each counted as held minus what is already reserved
// (placed in a slot this run), so the fill never places more than is owned.
std::vector<int> RandomFeedFill(const PlayerInfo& source, const std::map<int, int>& reserved,
                                const std::vector<std::shared_ptr<PlayerMonsterInfo>>& targets,
                                int feedItemNum);

using ManurePage = std::vector<FinishQuestResponse::DropManureInfo>;

// One entry per feed target on every page: page 0 the normal manure, then one page per further
// manure. A target the answer has no list for gets (0, 0) entries; lists beyond the targets
// are not shown.
std::vector<ManurePage> BuildManurePages(
    const std::optional<std::vector<std::vector<FinishQuestResponse::DropManureInfo>>>& lists,
    int targetCount);

// The first page from `from` on with anything to show; pages.size() when none is left.
size_t NextShownPage(const std::vector<ManurePage>& pages, size_t from);

// Counts the finish answers in a row that carried the same code.
class RefusalCount {
public:
    // The count including this answer.
    int Add(eNetworkError error) {
        m_Count = (m_Count > 0 && error == m_Last) ? m_Count + 1 : 1;
        m_Last = error;
        return m_Count;
    }
    eNetworkError Last() const { return m_Last; }

private:
    eNetworkError m_Last = eNetworkError::Success;
    int m_Count = 0;
};

}  // namespace quest_result
