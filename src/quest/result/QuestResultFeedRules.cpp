/*
 * Works out, from player data alone, what the feeding after a quest offers and yields. FeedTargets
 * gives the monsters, RandomFeedFill uses BestPreference to spread its picks over how well those
 * monsters like them, and BuildManurePages turns the drops per target into pages that
 * NextShownPage steps through. The functions keep no state between calls, but the fill draws
 * random numbers, so equal input can give different lists.
 */
#include "quest/result/QuestResultFeedRules.h"

#include <algorithm>
#include <array>

#include "data/CommonLogic.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"

namespace quest_result {

std::vector<std::shared_ptr<PlayerMonsterInfo>> FeedTargets(const PlayerInfo& player) {
    std::vector<std::shared_ptr<PlayerMonsterInfo>> out;
    for (const auto& member : player.GetPartyMonsterInfoList(-1))
        if (member) out.push_back(member);
    if (const auto supporter = player.supporterInfo(); supporter && supporter->monsterInfo)
        out.push_back(supporter->monsterInfo);
    return out;
}

eMonsterFeedPreference BestPreference(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& monsters,
                                      int itemID) {
    // std::max compares by enumerator value, so eMonsterFeedPreference has to run from worst to
    // best, with Hate as the floor.
    eMonsterFeedPreference best = eMonsterFeedPreference::Hate;
    if (itemID < 0) return best;
    for (const auto& monster : monsters)
        if (monster) best = std::max(best, PlayerLogic::CalcPlayerMonsterFeedPreference(*monster, itemID));
    return best;
}

namespace {

bool IsEverydayFeed(int itemID) {
    const auto item = ItemLogic::GetItemMasterInfo(itemID);
    if (!item || item->category != eItemCategory::Feed) return false;
    // One matching effect is enough, whatever other effects the food has.
    for (const auto& effect : ItemLogic::GetFeedEffectMasterInfoListWithItemID(itemID))
        if (effect && effect->effectType == eFeedEffectType::BuddyExp &&
            effect->GetQuality() == eBuddyExpFeedQuality::Average)
            return true;
    return false;
}

}  // namespace

std::vector<int> RandomFeedFill(const PlayerInfo& source, const std::map<int, int>& reserved,
                                const std::vector<std::shared_ptr<PlayerMonsterInfo>>& targets,
                                int feedItemNum) {
    struct Candidate {
        int itemID;
        int available;
    };
    std::vector<Candidate> candidates;
    for (const auto& item : source.itemList) {
        if (!item) continue;
        const auto it = reserved.find(item->itemID);
        // Held 4 with 1 reserved leaves 3; a food whose whole stock is reserved gives 0 and is
        // left out.
        const int available = item->num - (it == reserved.end() ? 0 : it->second);
        if (available > 0 && IsEverydayFeed(item->itemID)) candidates.push_back({item->itemID, available});
    }

    constexpr int kGroups = static_cast<int>(eMonsterFeedPreference::Favorite) + 1;
    std::array<std::vector<int>, kGroups> groups;
    for (const Candidate& c : candidates) {
        // The preference value is the index of the group, and the clamp keeps it inside the array.
        const int group = std::clamp(static_cast<int>(BestPreference(targets, c.itemID)), 0, kGroups - 1);
        groups[static_cast<size_t>(group)].push_back(c.itemID);
    }

    std::vector<int> list;
    auto open = [&] { return feedItemNum - static_cast<int>(list.size()); };
    // This pass runs from the lowest preference upward and takes at most two foods per group, so
    // the list can mix liked and disliked ones. open() is measured again for each group, which
    // keeps the total within feedItemNum.
    for (auto& group : groups) {
        const int n = std::min({CommonLogic::RandomRange(1, 2), static_cast<int>(group.size()), open()});
        for (int i = 0; i < n; ++i) list.push_back(CommonLogic::RandomPop(group));
    }
    // Slots still open are filled from the remaining stock, one pool entry per unit. A food with 3
    // available that was picked once above goes in twice.
    if (open() > 0) {
        std::vector<int> pool;
        for (const Candidate& c : candidates) {
            const int taken = static_cast<int>(std::count(list.begin(), list.end(), c.itemID));
            for (int i = taken; i < c.available; ++i) pool.push_back(c.itemID);
        }
        const int n = std::min(open(), static_cast<int>(pool.size()));
        for (int i = 0; i < n; ++i) list.push_back(CommonLogic::RandomPop(pool));
    }
    // The picks stand in preference order so far, so they are shuffled. The padding comes
    // afterwards, which keeps the -1 entries at the end.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        std::swap(list[static_cast<size_t>(i)],
                  list[static_cast<size_t>(CommonLogic::RandomRange(i, static_cast<int>(list.size()) - 1))]);
    while (list.size() < kFeedSlotMax) list.push_back(-1);
    return list;
}

std::vector<ManurePage> BuildManurePages(
    const std::optional<std::vector<std::vector<FinishQuestResponse::DropManureInfo>>>& lists,
    int targetCount) {
    const auto normal = ItemLogic::GetNormalManureMasterInfo();
    const int normalID = normal ? normal->itemID : -1;
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    const size_t targets = static_cast<size_t>(std::max(targetCount, 0));
    // Per target: its normal manure and its others, in answer order.
    std::vector<FinishQuestResponse::DropManureInfo> normals(targets);
    std::vector<ManurePage> others(targets);
    size_t k = 0;
    for (size_t t = 0; lists && t < std::min(targets, lists->size()); ++t) {
        bool normalSeen = false;
        for (const auto& drop : (*lists)[t]) {
            if (drop.itemID == normalID) {
                // The first normal drop of a target is kept; a repeat appears on no page.
                if (!normalSeen) normals[t] = drop;
                normalSeen = true;
            } else {
                others[t].push_back(drop);
            }
        }
        k = std::max(k, others[t].size());
    }
    std::vector<ManurePage> pages;
    pages.push_back(normals);
    // With drops normal, A, B for target 0 and normal, A for target 1, k is 2: page 1 holds A and
    // A, page 2 holds B and an entry left at its default.
    for (size_t p = 0; p < k; ++p) {
        ManurePage page(targets);
        for (size_t t = 0; t < targets; ++t)
            if (p < others[t].size()) page[t] = others[t][p];
        pages.push_back(std::move(page));
    }
    return pages;
}

size_t NextShownPage(const std::vector<ManurePage>& pages, size_t from) {
    // One nonzero amount makes a page worth showing, so page 0 is passed over when no target
    // dropped normal manure.
    for (size_t p = from; p < pages.size(); ++p)
        for (const auto& drop : pages[p])
            if (drop.itemNum != 0) return p;
    return pages.size();
}

}  // namespace quest_result
