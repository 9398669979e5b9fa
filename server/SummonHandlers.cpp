// The summon paths: the summon masters with their prices, weekly pick-ups, summons drawn over the
// prizes' weights, and one box summon per player drawn without replacement from what is left.
#include <algorithm>
#include <cstdint>

#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "engine/core/Random.h"
#include "frame/ObjectInfo.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/SummonDraw.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonLogic.h"
#include "summon/SummonRecordRules.h"
#include "summon/SummonTransactionRecords.h"

int summon_draw::DrawWeighted(const std::vector<int>& weights) {
    // Summed in 64 bits so that many large int weights cannot overflow; negative weights count as
    // 0, matching the loop that skips them.
    std::int64_t total = 0;
    for (int w : weights) total += std::max(w, 0);
    if (total <= 0) return -1;
    // Two draws make a 32-bit value, enough for any sum of weights the masters hold.
    std::int64_t pick =
        static_cast<std::int64_t>(engine::Random::NextUInt() % static_cast<std::uint64_t>(total));
    // Each entry owns a stretch of the range as long as its weight. For weights 10, 0, 30 the
    // total is 40: a pick of 25 passes the first entry, leaving 15, skips the second and falls
    // within 30, giving index 2.
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (pick < weights[i]) return static_cast<int>(i);
        pick -= weights[i];
    }
    // Not reached while the sum and this walk skip the same entries, since the pick is below the
    // total. Change one rule and the other must follow.
    return -1;
}

namespace {

using namespace game_rules;

// One prize of the box: its kind, id, count per win and how many the full box holds.
struct BoxPrize {
    int prizeType = 0;
    int prizeID = 0;
    int prizeNum = 0;
    int maxWinCount = 0;
    FIELDS(prizeType, prizeID, prizeNum, maxWinCount)
};

// The server's own summon settings: every week's pick-ups, the box summon and its prizes.
struct SummonSettings {
    // Holds the rows of all weeks together; weekIndex, counted from 0, says which week of the
    // rotation a row belongs to.
    MasterList<SummonPickUpPrizeMasterInfo> pickUpPrizeMastList;
    std::shared_ptr<BoxSummonData> boxSummon;
    // The position in this list is also the index into a player's winCounts. PlayerBox notices
    // only a new box id or a new length, so reordering the prizes needs a new boxSummonID to keep
    // the counts with their prizes.
    std::vector<BoxPrize> boxPrizeList;
    FIELDS(pickUpPrizeMastList, boxSummon, boxPrizeList)
};

// This file holds the server's settings, not a reply: the handlers read it and send only parts of
// it.
constexpr const char* kSettingsPath = "Game/Summon/Summon.php";
constexpr const char* kMastPath = "Game/Summon/GetSummonMast.php";

// The week of the pick-up rotation: weeks start on Monday, UTC (1970-01-01 was a Thursday).
int CurrentWeekIndex(const SummonSettings& settings) {
    int weeks = 0;
    // The rotation is as long as the highest weekIndex plus one: indexes 0, 1 and 2 make three
    // weeks. An index in between that no row uses still takes its week, with no pick-ups.
    if (settings.pickUpPrizeMastList)
        for (const auto& p : *settings.pickUpPrizeMastList)
            if (p) weeks = std::max(weeks, p->weekIndex + 1);
    // Without pick-ups there is no rotation, and the remainder below would divide by zero.
    if (weeks == 0) return 0;
    // Day 0 was a Thursday, so adding 3 moves the change of week to Monday: day 3, a Sunday, gives
    // 6 / 7 = 0 and day 4 gives 7 / 7 = 1. In a rotation of three, week 7 has index 1.
    const std::int64_t week = (NowSeconds() / 86400 + 3) / 7;
    return static_cast<int>(week % weeks);
}

// The list is never null, only empty when the week has no rows. Its entries are shared with the
// settings, not copied.
MasterList<SummonPickUpPrizeMasterInfo> CurrentPickUps(const SummonSettings& settings) {
    auto list = std::make_shared<std::vector<std::shared_ptr<SummonPickUpPrizeMasterInfo>>>();
    const int week = CurrentWeekIndex(settings);
    if (settings.pickUpPrizeMastList)
        for (const auto& p : *settings.pickUpPrizeMastList)
            if (p && p->weekIndex == week) list->push_back(p);
    return list;
}

// A week's rows can belong to several summons, so a summon counts as a pick-up summon only when a
// row names it.
bool HasPickUps(const MasterList<SummonPickUpPrizeMasterInfo>& list, int summonID) {
    return list && std::any_of(list->begin(), list->end(),
                               [&](const auto& p) { return p && p->summonID == summonID; });
}

// A negative price is refused, as it would add stones; a price of 0 passes.
bool Pay(PlayerInfo& player, int stones) {
    if (stones < 0 || PlayerLogic::GetObjectNum(player, eObjectType::RM, 0) < stones) return false;
    player.AddRM(-stones);
    return true;
}

// The box as the client sees it, from the settings and the player's draws.
std::shared_ptr<BoxSummonData> BoxView(const SummonSettings& settings, const BoxSummonState* state) {
    // No view means no open box: none is set, or its end time has been reached. The handlers also
    // use this with a null state as their test for a closed box.
    if (!settings.boxSummon || !(Now() < settings.boxSummon->endTime)) return nullptr;
    // Works on a copy, so the totals computed for one player do not end up in the settings.
    auto box = std::make_shared<BoxSummonData>(*settings.boxSummon);
    box->maxPrizeNum = 0;
    box->prizeNum = 0;
    for (size_t i = 0; i < settings.boxPrizeList.size(); ++i) {
        const int max = std::max(settings.boxPrizeList[i].maxWinCount, 0);
        // A null state, or a prize beyond the stored counts, reads as not won yet.
        const int won = state && i < state->winCounts.size() ? state->winCounts[i] : 0;
        box->maxPrizeNum += max;
        // What is left of a prize never goes below 0, even if its maximum was lowered after the
        // wins. With maxima 3 and 5 and one win of the first, maxPrizeNum is 8 and prizeNum is 7.
        box->prizeNum += std::max(max - won, 0);
    }
    return box;
}

// The player's box state, made fresh for another box or after a change of the settings.
BoxSummonState& PlayerBox(const SummonSettings& settings, DevServerState& state) {
    // The settings must hold a box, which the callers check first. One count per prize is
    // guaranteed afterwards, and DrawBoxSummon indexes by it. The returned reference points into
    // the player's state, so what is written through it changes that state.
    if (!state.boxSummon || state.boxSummon->boxSummonID != settings.boxSummon->boxSummonID ||
        state.boxSummon->winCounts.size() != settings.boxPrizeList.size()) {
        state.boxSummon = std::make_shared<BoxSummonState>();
        state.boxSummon->boxSummonID = settings.boxSummon->boxSummonID;
        state.boxSummon->winCounts.assign(settings.boxPrizeList.size(), 0);
    }
    return *state.boxSummon;
}

// The masters are the same for everyone; only the open box differs, so it is filled in from the
// player's state before the reply is sent.
std::string GetSummonMast(Session& session, const std::filesystem::path& devData) {
    auto mast = feature::Fixture<SummonMastResponse>(devData, kMastPath);
    auto settings = feature::Fixture<SummonSettings>(devData, kSettingsPath);
    if (!mast || !settings) return reply::Error(reply::c_db);
    auto read = ReadPlayer(session, session.user->userID, [&](PlayerInfo&, DevServerState& state) {
        mast->openBoxSummonData = BoxView(*settings, state.boxSummon.get());
    });
    if (!read) return reply::Error(reply::c_uuid);
    if (*read != 0) return reply::Error(*read);
    return feature::TypedReply(*mast);
}

// Sends the current week's rows only. The session is not needed, since pick-ups do not depend on
// the player.
std::string GetPickupList(const std::filesystem::path& devData) {
    auto settings = feature::Fixture<SummonSettings>(devData, kSettingsPath);
    if (!settings) return reply::Error(reply::c_db);
    SummonPickUpResponse answer;
    answer.pickUpPrizeMastList = CurrentPickUps(*settings);
    return feature::TypedReply(answer);
}

std::string Summon(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto summon = feature::RequestObject(request);
    if (!summon) return reply::Error(reply::c_request);
    // Out of 32 bits is refused, never cut down: 2^32 + 1 monsters is not one.
    const auto summonID = feature::IntMember(*summon, "summonID");
    // A missing or malformed count becomes 0, which the test below refuses along with everything
    // but 1 and 11.
    const int count = feature::IntMember(*summon, "summonCount").value_or(0);
    const auto weekIndex = feature::IntMember(*summon, "weekIndex");
    if (!summonID || (count != 1 && count != 11) || !weekIndex) return reply::Error(reply::c_request);
    auto mast = feature::Fixture<SummonMastResponse>(devData, kMastPath);
    auto settings = feature::Fixture<SummonSettings>(devData, kSettingsPath);
    if (!mast || !settings) return reply::Error(reply::c_db);

    // An id the masters do not list is an error, while a listed summon outside its time is a
    // regular reply with the result EventClosed, so the client can tell the two apart.
    MasterRef<SummonMasterInfo> summonMast = master::FindFirst(
        mast->summonMastInfo, [&](const SummonMasterInfo& s) { return s.summonID == *summonID; });
    if (!summonMast) return reply::Error(feature::c_notAllowed);
    SummonResponse answer;
    if (!SummonLogic::IsSummonOpen(*summonMast, Now())) {
        answer.result = static_cast<int>(SummonResponse::eResult::EventClosed);
        return feature::TypedReply(answer);
    }
    // A set shown to the player that is no longer current: nothing is summoned.
    auto pickUps = CurrentPickUps(*settings);
    const bool hasPickUps = HasPickUps(pickUps, *summonID);
    // A summon with pick-ups this week must be asked for with the current index, any other with
    // -1. A player who opened the screen in week 0 and summons in week 1 is sent the new list and
    // pays nothing.
    if (hasPickUps ? *weekIndex != CurrentWeekIndex(*settings) : *weekIndex != -1) {
        answer.result = static_cast<int>(SummonResponse::eResult::PickUpPrizeChanged);
        answer.pickUpPrizeMastList = pickUps;
        return feature::TypedReply(answer);
    }
    // The price belongs to the summon's shop and the exact count, so 11 summons have a row of
    // their own and are not priced as 11 times one.
    auto priceRow = master::FindFirst(mast->summonPriceMastInfo, [&](const SummonPriceMasterInfo& p) {
        return p.summonShopID == summonMast->summonShopID && p.summonCount == count;
    });
    const auto prizes = SummonDataManager::Instance()->GetSummonPrizeMasterInfoList(summonMast->prizeGroupID);
    if (!priceRow || prizes.empty()) return reply::Error(feature::c_notAllowed);
    std::vector<int> weights;
    // Built in the order of prizes, so that an index drawn from the weights is also the index of
    // the prize.
    for (const auto& prize : prizes) weights.push_back(prize->winWeight);

    // The list must exist before the callback appends to it.
    answer.winPrizeInfoList.emplace();
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Payment comes before the draws, so a player without enough stones draws nothing.
        if (!Pay(player, priceRow->price)) return VCMng::StoneNotEnoughCode;
        // Held over the whole loop, as both the prize draw and the making of a monster use the
        // shared generator.
        auto lock = LockGenerator();
        for (int i = 0; i < count; ++i) {
            // The weights stay the same from draw to draw, so the same monster can come up several
            // times in one request.
            const int drawn = summon_draw::DrawWeighted(weights);
            if (drawn < 0) return c_refused;
            const int monsterID = prizes[static_cast<size_t>(drawn)]->monsterID;
            auto monster = AddNewMonster(player, monsterID);
            if (!monster) return c_refused;
            answer.addPlayerMonsterInfoList.push_back(monster);
            answer.winPrizeInfoList->push_back(SummonResponse::PrizeInfo{monsterID, 0, false});
        }
        // Runs after the loop because it works from the answer, which must list every monster and
        // prize by then.
        summon_record::ApplySummon(player, answer);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

// Draws one or the multiple count from what is left of the box; an emptied box is filled again
// at once (isPrizeReset).
std::string DrawBoxSummon(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto body = feature::RequestObject(request);
    if (!body) return reply::Error(reply::c_request);
    const auto boxSummonID = feature::IntMember(*body, "boxSummonID");
    // The flag has to be a real JSON boolean; a number or a string is refused, not converted.
    auto multiple = body->find("requestsMultipleSummon");
    if (!boxSummonID || multiple == body->end() || !multiple->is_boolean())
        return reply::Error(reply::c_request);
    auto settings = feature::Fixture<SummonSettings>(devData, kSettingsPath);
    if (!settings) return reply::Error(reply::c_db);

    DrawBoxSummonResponse answer;
    // The id must be that of the box now set, and the box must still be open; a client showing an
    // older box gets EventClosed before any stones are taken.
    if (!settings->boxSummon || settings->boxSummon->boxSummonID != *boxSummonID ||
        !BoxView(*settings, nullptr)) {
        answer.result = static_cast<int>(DrawBoxSummonResponse::eResult::EventClosed);
        return feature::TypedReply(answer);
    }
    const BoxSummonData& box = *settings->boxSummon;
    const bool isMultiple = multiple->get<bool>();
    // Count and price come from the settings; the request only chooses between single and
    // multiple.
    const int count = isMultiple ? box.multipleSummonCount : 1;
    const int price = isMultiple ? box.multipleSummonPrice : box.singleSummonPrice;
    answer.winPrizeInfoList.emplace();
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        BoxSummonState& drawn = PlayerBox(*settings, state);
        auto left = BoxView(*settings, &drawn);
        // Checked before payment: a multiple summon of 10 with 7 prizes left is refused whole, not
        // cut down to 7. The test also means that the loop below does not run out of prizes, as
        // each draw takes exactly one.
        if (count < 1 || left->prizeNum < count) return feature::c_notAllowed;
        if (!Pay(player, price)) return VCMng::StoneNotEnoughCode;
        auto lock = LockGenerator();
        std::vector<int> changedItems;
        for (int i = 0; i < count; ++i) {
            std::vector<int> weights;
            // Built again for every draw, because what is left of a prize is its weight. With
            // maxima 3 and 5 and one win of the first, the weights are 2 and 5, so the chances are
            // 2/7 and 5/7. A prize that is used up has weight 0 and is not drawn.
            for (size_t p = 0; p < settings->boxPrizeList.size(); ++p)
                weights.push_back(settings->boxPrizeList[p].maxWinCount - drawn.winCounts[p]);
            const int index = summon_draw::DrawWeighted(weights);
            if (index < 0) return c_refused;
            const BoxPrize& prize = settings->boxPrizeList[static_cast<size_t>(index)];
            // Counted before the next weights are built, which is what makes the draw one without
            // replacement. The new count also goes into the reply.
            const int wins = ++drawn.winCounts[static_cast<size_t>(index)];
            if (prize.prizeType == static_cast<int>(eObjectType::Monster)) {
                auto monster = AddNewMonster(player, prize.prizeID);
                if (!monster) return c_refused;
                answer.addPlayerMonsterInfoList.push_back(monster);
            } else if (prize.prizeType == static_cast<int>(eObjectType::Item)) {
                player.AddItem(prize.prizeID, prize.prizeNum);
                changedItems.push_back(prize.prizeID);
            } else {
                // Monsters and items are the only kinds the box can hand out; a new kind in the
                // settings needs its own branch here.
                return c_refused;
            }
            answer.winPrizeInfoList->push_back(DrawBoxSummonResponse::PrizeInfo{
                prize.prizeType, prize.prizeID, prize.prizeNum, wins, prize.maxWinCount});
        }
        // An item won more than once is reported once: 7, 3, 7 becomes 3, 7. The sort is needed
        // because std::unique only drops equal neighbours.
        std::sort(changedItems.begin(), changedItems.end());
        changedItems.erase(std::unique(changedItems.begin(), changedItems.end()), changedItems.end());
        // Read after the last draw, so each item is sent with its final count. The reply gets
        // copies, which later changes to the player do not alter.
        for (int itemID : changedItems)
            if (auto item = player.GetItemInfoByItemID(itemID))
                answer.updatedPlayerItemInfoList.push_back(std::make_shared<PlayerItemInfo>(*item));
        // Emptying is looked at once, after all draws: a request can take the last prize but never
        // draws on into the refilled box.
        if (BoxView(*settings, &drawn)->prizeNum == 0) {
            std::fill(drawn.winCounts.begin(), drawn.winCounts.end(), 0);
            answer.isPrizeReset = true;
        }
        // Taken after a possible refill, so the client then sees the full box next to
        // isPrizeReset.
        answer.openBoxSummonData = BoxView(*settings, &drawn);
        summon_record::ApplyDrawBoxSummon(player, answer);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

std::string ResetBoxSummonPrize(const ApiRequest& request, Session& session,
                                const std::filesystem::path& devData) {
    auto body = feature::RequestObject(request);
    // A body that is no object and a missing id both end as no value, so one test refuses either.
    const auto boxSummonID = body ? feature::IntMember(*body, "boxSummonID") : std::nullopt;
    if (!boxSummonID) return reply::Error(reply::c_request);
    auto settings = feature::Fixture<SummonSettings>(devData, kSettingsPath);
    if (!settings) return reply::Error(reply::c_db);
    ResetBoxSummonPrizeResponse answer;
    // The same test as in DrawBoxSummon: only the box now set and still open can be reset.
    if (!settings->boxSummon || settings->boxSummon->boxSummonID != *boxSummonID ||
        !BoxView(*settings, nullptr)) {
        answer.result = static_cast<int>(ResetBoxSummonPrizeResponse::eResult::EventClosed);
        return feature::TypedReply(answer);
    }
    int code = ChangePlayer(session, [&](PlayerInfo&, DevServerState& state) {
        // The box may be reset at any point, not just when empty, and costs nothing. PlayerBox can
        // return a state with wins in it, so the counts are cleared here in any case.
        BoxSummonState& drawn = PlayerBox(*settings, state);
        std::fill(drawn.winCounts.begin(), drawn.winCounts.end(), 0);
        // Built after the clearing, so the reply shows the box full again.
        answer.openBoxSummonData = BoxView(*settings, &drawn);
        return 0;
    });
    return code != 0 ? reply::Error(code) : feature::TypedReply(answer);
}

}  // namespace

// Every path asks for the common fields with a logged-in user, which the handlers rely on when
// they read session.user. Each handler captures its own copy of devData because the router keeps
// it beyond this call, and it loads its masters and settings per request.
void RegisterSummonHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Summon/GetSummonMast.php", Router::eFields::Common,
                    [devData](const ApiRequest&, Session& s) { return GetSummonMast(s, devData); });
    router.Register("Game/Summon/GetPickupList.php", Router::eFields::Common,
                    [devData](const ApiRequest&, Session&) { return GetPickupList(devData); });
    router.Register("Game/Summon/Summon.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return Summon(r, s, devData); });
    router.Register("Game/Summon/DrawBoxSummon.php", Router::eFields::Common,
                    [devData](const ApiRequest& r, Session& s) { return DrawBoxSummon(r, s, devData); });
    router.Register(
        "Game/Summon/ResetBoxSummonPrize.php", Router::eFields::Common,
        [devData](const ApiRequest& r, Session& s) { return ResetBoxSummonPrize(r, s, devData); });
}
