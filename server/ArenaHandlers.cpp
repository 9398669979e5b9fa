/*
 * Runs an arena event: it reports whether the event is open, pairs the player with opponents,
 * charges for battles, and turns reported results into points, grade, rank and rewards. Start
 * moves the battle state to Battle, Report moves it to ConfirmChainBattle after a win or Idle
 * after a loss, a chain start leads back to Battle, and Finish returns it to Idle. Requests that
 * draw an opponent first collect the other players with ReadOthers, then change the player's
 * record inside ChangePlayer, whose callback also fills the answer. A non-zero code from the
 * callback replaces that answer with an error, while a closed event or too little BP is a normal
 * answer with its own result.
 */
#include <algorithm>
#include <cmath>

#include "data/CommonLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "events/ArenaLogic.h"
#include "events/ArenaRecordRules.h"
#include "events/ArenaTransactionRecords.h"
#include "server/ArenaDemo.h"
#include "server/DevServerState.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/PlayerDigest.h"
#include "social/EventLogic.h"

// The arena season by season: each player's grade, points, ranking, battle state and current
// opponent live in the player's own record (arenaEventList, opponentInfo, opponentMonsterList);
// opponents are other stored players' selected arena parties, else the demo fixture's parties.
namespace {

using namespace game_rules;

constexpr const char* kDemoPath = kArenaDemoPath;
// Handed to RecentDigests by ReadOthers. Ranks and stored opponents rest on what that call
// returns, not on the whole store.
constexpr int kPlayerScan = 200;
// Each battle already chained adds a tenth to a win's points.
constexpr float kChainStepRate = 0.1f;

// One opponent with its monsters in party order.
struct Opponent {
    std::shared_ptr<ArenaEventOpponentInfo> info;
    RecordList<ArenaEventOpponentMonsterInfo> monsters;
};

// What the other players' records tell a request: the opponents they offer and their points.
struct Others {
    std::vector<Opponent> opponents;
    // Not parallel to `opponents`: a player with a record but an empty party gives points only,
    // one with a party but no record gives an opponent only, and demo opponents give no points.
    std::vector<int> points;
};

using StartResponse = StartArenaBattleTransaction::Response;

// Also asks for the arena's own master record, which Start relies on when it reads the BP cost
// without another check.
bool IsOpen(int arenaEventID) {
    auto event = EventLogic::GetEventMasterInfo(arenaEventID);
    return event && event->eventType == eEventType::Arena && EventLogic::IsEventOpen(*event, Now()) &&
           ArenaLogic::GetArenaEventMasterInfo(arenaEventID);
}

eEventState EventState(int arenaEventID) {
    auto event = EventLogic::GetEventMasterInfo(arenaEventID);
    if (!event || event->eventType != eEventType::Arena || !event->enabled) return eEventState::Invalid;
    const auto now = Now();
    // The start moment itself counts as open and the end moment as closed. An unknown, disabled or
    // non-arena event is Invalid whatever the time.
    if (now < event->startTime) return eEventState::Prepared;
    return now < event->endTime ? eEventState::Open : eEventState::Closed;
}

std::shared_ptr<ArenaEventOpponentMonsterInfo> FromMonster(int arenaEventID, const PlayerMonsterInfo& m) {
    auto out = std::make_shared<ArenaEventOpponentMonsterInfo>();
    out->arenaEventID = arenaEventID;
    out->userID = m.userID;
    out->playerMonsterID = m.playerMonsterID;
    out->monsterID = m.monsterID;
    out->level = m.level;
    // HP and AP are taken from the maximum values, so an opponent enters the battle at full
    // strength.
    out->hp = m.maxHP;
    out->ap = m.maxAP;
    out->atk = m.atk;
    out->def = m.def;
    out->spd = m.spd;
    out->wis = m.wis;
    out->gut = m.gut;
    // The target list keeps its own length: extra source entries are dropped, and slots the source
    // does not reach keep their initial value.
    auto copy = [](const std::vector<int>& from, std::vector<int>& to) {
        for (size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
    };
    copy(m.activeSkillIDList, out->activeSkillIDList);
    copy(m.activeSkillLevelList, out->activeSkillLevelList);
    copy(m.passiveSkillIDList, out->passiveSkillIDList);
    copy(m.passiveSkillLevelList, out->passiveSkillLevelList);
    out->personalityID = m.personalityID;
    out->cost = m.cost;
    return out;
}

// The player's record of the event; none before the player took part.
std::shared_ptr<const PlayerArenaEventInfo> EventRecord(const PlayerDigest& player, int arenaEventID) {
    // Null entries are skipped, and the first record with this event ID wins.
    for (const auto& record : player.arenaEvents)
        if (record && record->arenaEventID == arenaEventID) return record;
    return nullptr;
}

// A stored player's selected arena party as an opponent; none when the party is empty.
std::optional<Opponent> StoredOpponent(int arenaEventID, const PlayerDigest& player) {
    Opponent opponent;
    opponent.info = std::make_shared<ArenaEventOpponentInfo>();
    opponent.info->arenaEventID = arenaEventID;
    opponent.info->userID = player.userID;
    opponent.info->name = player.name;
    auto record = EventRecord(player, arenaEventID);
    // GradeMax is the lowest grade, the one Record gives a newcomer, so a player without a record
    // appears as a beginner with no rank.
    opponent.info->arenaGrade = record ? record->arenaGrade : ArenaLogic::GradeMax;
    opponent.info->arenaRanking = record ? record->arenaRanking : 0;
    const auto& party = player.arenaParty;
    for (size_t slot = 0; slot < party.size() && slot < opponent.info->playerMonsterIDList.size(); ++slot) {
        // The ID list keeps slot positions while `monsters` closes gaps. A party of A, empty, B
        // puts IDs in slots 0 and 2 but gives the monsters A, B, so an index into one is not valid
        // for the other.
        if (!party[slot]) continue;
        opponent.info->playerMonsterIDList[slot] = party[slot]->playerMonsterID;
        opponent.monsters.push_back(FromMonster(arenaEventID, *party[slot]));
    }
    if (opponent.monsters.empty()) return std::nullopt;
    return opponent;
}

std::vector<Opponent> DemoOpponents(const std::filesystem::path& devData, int arenaEventID) {
    std::vector<Opponent> out;
    auto demo = feature::Fixture<DemoArena>(devData, kDemoPath);
    if (!demo) return out;
    for (const auto& info : demo->opponentInfoList) {
        if (!info) continue;
        Opponent opponent;
        // Opponent and monsters are copied before the event ID is set, so the fixture's own
        // entries stay as loaded.
        opponent.info = std::make_shared<ArenaEventOpponentInfo>(*info);
        opponent.info->arenaEventID = arenaEventID;
        // Walking the ID list, not the monster list, gives the monsters in party order. ID 0 marks
        // an empty slot, and the first monster matching both owner and ID is taken.
        for (int id : info->playerMonsterIDList)
            for (const auto& m : demo->opponentMonsterInfoList)
                if (id != 0 && m && m->userID == info->userID && m->playerMonsterID == id) {
                    auto copy = std::make_shared<ArenaEventOpponentMonsterInfo>(*m);
                    copy->arenaEventID = arenaEventID;
                    opponent.monsters.push_back(std::move(copy));
                    break;
                }
        out.push_back(std::move(opponent));
    }
    return out;
}

// Read before the sender's change, which must not use the store.
Others ReadOthers(Session& session, const std::filesystem::path& devData, int arenaEventID) {
    Others others;
    const int self = session.user ? session.user->userID : 0;
    for (const auto& player : RecentDigests(session.db, self, kPlayerScan)) {
        // Points and party are tested separately, so a player whose party is empty still counts in
        // the ranking.
        if (auto record = EventRecord(*player, arenaEventID)) others.points.push_back(record->arenaPoint);
        if (auto opponent = StoredOpponent(arenaEventID, *player))
            others.opponents.push_back(std::move(*opponent));
    }
    // Demo opponents join the stored ones rather than standing in for them, so there is someone to
    // draw even when no other player has an arena party, as long as the fixture loads.
    for (auto& demo : DemoOpponents(devData, arenaEventID)) others.opponents.push_back(std::move(demo));
    return others;
}

// The player's record of the event, made at the lowest grade on first use.
std::shared_ptr<PlayerArenaEventInfo> Record(PlayerInfo& player, int arenaEventID) {
    // The pointer returned is the one held in arenaEventList, so writing through it changes the
    // player's stored data. Report, Finish and GradeDown look the record up without creating it,
    // because they make no sense before a first battle or visit.
    if (auto record = PlayerLogic::GetPlayerArenaEventInfo(player, arenaEventID)) return record;
    auto record = std::make_shared<PlayerArenaEventInfo>();
    record->userID = player.userID;
    record->arenaEventID = arenaEventID;
    record->arenaGrade = ArenaLogic::GradeMax;
    player.arenaEventList.push_back(record);
    return record;
}

// Ranked by points among the players that have a record; 0 while the player has no points.
void Rank(PlayerArenaEventInfo& record, const Others& others) {
    if (record.arenaPoint <= 0) {
        record.arenaRanking = 0;
        return;
    }
    // One more than the number of players with strictly more points: 300 points against 500, 300
    // and 100 gives rank 2, and equal scores share a rank. The ranks stored with the other players
    // are not touched.
    record.arenaRanking = 1 + static_cast<int>(std::count_if(others.points.begin(), others.points.end(),
                                                             [&](int p) { return p > record.arenaPoint; }));
}

// A new opponent, the current one only when there is no other.
void DrawOpponent(PlayerInfo& player, PlayerArenaEventInfo& record, const Others& others) {
    // Holds pointers into `others`, which must stay unchanged until the drawn opponent has been
    // copied.
    std::vector<const Opponent*> pool;
    for (const auto& o : others.opponents)
        if (o.info->userID != record.opponentUserID) pool.push_back(&o);
    // Reached when the current opponent is the only candidate, who is then drawn again.
    if (pool.empty())
        for (const auto& o : others.opponents) pool.push_back(&o);
    // With nobody to draw, the ID, the opponent and the monsters are cleared together, so no part
    // of an earlier opponent remains.
    if (pool.empty()) {
        record.opponentUserID = 0;
        player.opponentInfo(nullptr);
        player.opponentMonsterList.clear();
        return;
    }
    const Opponent* drawn = nullptr;
    {
        // The lock covers just the draw from the shared random generator. RandomPop works on the
        // pool of pointers and leaves `others` as it is.
        auto lock = LockGenerator();
        drawn = CommonLogic::RandomPop(pool);
    }
    record.opponentUserID = drawn->info->userID;
    // The player gets copies of the opponent and its monsters, so later changes to them do not
    // reach the collected list.
    player.opponentInfo(std::make_shared<ArenaEventOpponentInfo>(*drawn->info));
    player.opponentMonsterList.clear();
    for (const auto& m : drawn->monsters)
        player.opponentMonsterList.push_back(std::make_shared<ArenaEventOpponentMonsterInfo>(*m));
}

// The answer names the event's record and the opponent as they stand; the record takes them as
// the client does.
template <class TResponse>
void FillOpponent(TResponse& answer, PlayerInfo& player, const PlayerArenaEventInfo& record) {
    // A copy of the record as it stands, so callers must have finished changing points, rank and
    // opponent before this call, or the client would see old values.
    answer.playerArenaEventInfo = std::make_shared<PlayerArenaEventInfo>(record);
    answer.opponentInfo = player.opponentInfo();
    answer.opponentMonsterInfoList = player.opponentMonsterList;
    arena_record::ApplyOpponent(player, answer);
}

std::string GetArenaEventState(const ApiRequest& request, Session&) {
    auto eventID = feature::IntField(request, "ArenaEventID");
    if (!eventID) return reply::Error(reply::c_request);
    GetArenaEventStateTransaction::Response answer;
    // A closed or unknown event is not an error here, since the state is what the client asked
    // for.
    answer.arenaEventState = EventState(*eventID);
    return feature::TypedReply(answer);
}

std::string GetPlayerArenaEventInfo(Session& session, const std::filesystem::path& devData) {
    GetPlayerArenaEventInfoTransaction::Response answer;
    // The server picks the event by its own clock, so the client sends no event ID.
    auto event = ArenaLogic::GetOpenArenaEventMasterInfo(Now());
    if (!event) {
        answer.result = GetPlayerArenaEventInfoTransaction::Response::eResult::ArenaEventClosed;
        return feature::TypedReply(answer);
    }
    const Others others = ReadOthers(session, devData, event->arenaEventID);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto record = Record(player, event->arenaEventID);
        // An opponent already drawn for this event is kept, so asking again does not offer a
        // different one. An opponent left from another event is replaced.
        if (!player.opponentInfo() || player.opponentInfo()->arenaEventID != event->arenaEventID)
            DrawOpponent(player, *record, others);
        // Worked out on every visit, because other players' points may have changed since the last
        // one.
        Rank(*record, others);
        FillOpponent(answer, player, *record);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return feature::TypedReply(answer);
}

// A start or chain start: charges the event's BP when the player's battle state allows it.
std::string Start(const ApiRequest& request, Session& session, bool chain) {
    auto eventID = feature::IntField(request, "ArenaEventID");
    if (!eventID) return reply::Error(reply::c_request);
    StartResponse answer;
    if (!IsOpen(*eventID)) {
        answer.result = StartResponse::eResult::ArenaEventClosed;
        return feature::TypedReply(answer);
    }
    const int cost = ArenaLogic::GetArenaEventMasterInfo(*eventID)->bpCost;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        auto record = Record(player, *eventID);
        const auto wanted =
            chain ? eArenaBattlePlayerState::ConfirmChainBattle : eArenaBattlePlayerState::Idle;
        // A first start after a battle whose report was lost is allowed again; a chain needs a won report.
        if (chain && record->arenaBattleState != wanted) return feature::c_notAllowed;
        // Filled with the present values before the BP test, so an answer of BPShortage shows the
        // player's unchanged state.
        answer.bp = player.bp;
        answer.bpRecvSec = SecondsUntilFullBP(player, state);
        answer.arenaBattleState = record->arenaBattleState;
        answer.chainBattleCount = record->chainBattleCount;
        if (player.bp < cost) {
            answer.result = StartResponse::eResult::BPShortage;
            // Returns 0 because the shortage is told through `result`; another code would discard
            // the answer.
            return 0;
        }
        // Kept for the recovery time below, since ApplyStart runs before that is worked out.
        const int bpBefore = player.bp;
        answer.bp = player.bp - cost;
        answer.arenaBattleState = eArenaBattlePlayerState::Battle;
        // A first start sets the count to 0 and a chain adds one to it: the second battle in a row
        // has 1, the third 2. Report turns this count into the chain bonus.
        answer.chainBattleCount = chain ? record->chainBattleCount + 1 : 0;
        arena_record::ApplyStart(player, *eventID, answer);
        // Comes after ApplyStart, as it compares the player's new BP with the amount before the
        // charge.
        answer.bpRecvSec = SecondsUntilFullBPAfterChange(player, state, bpBefore);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return feature::TypedReply(answer);
}

// The rewards whose threshold the points passed, and those of the next threshold.
void Rewards(const std::filesystem::path& devData, int arenaEventID, int before, int after,
             ReportArenaBattleTransaction::Response& answer) {
    // Both lists are created before the fixture is read, so without a fixture the answer carries
    // empty lists instead of missing ones.
    answer.pointRewardMastList.emplace();
    answer.nextPointRewardMastList.emplace();
    auto demo = feature::Fixture<DemoArena>(devData, kDemoPath);
    if (!demo) return;
    int next = 0;
    // Finds the smallest threshold above the new total, with 0 meaning that none is left. With
    // thresholds 100, 200 and 300 and points going from 50 to 200, the rewards at 100 and 200 are
    // earned and the one at 300 is next.
    for (const auto& r : demo->pointRewardList)
        if (r.eventPoint > after && (next == 0 || r.eventPoint < next)) next = r.eventPoint;
    // Each reward is taken by value, so the event ID is set on a copy.
    for (auto r : demo->pointRewardList) {
        r.eventID = arenaEventID;
        // The lower bound is exclusive, so a reward earned at exactly the old total is not given a
        // second time.
        if (r.eventPoint > before && r.eventPoint <= after) answer.pointRewardMastList->push_back(r);
        if (next != 0 && r.eventPoint == next) answer.nextPointRewardMastList->push_back(r);
    }
}

// The bonuses are added up, not multiplied: two monsters with 0.2 and 0.1 give 1.3. Empty slots
// and monsters without a bonus for this event change nothing.
float PartyPointBonusRate(const PlayerInfo& player, int arenaEventID) {
    float rate = 1.0f;
    for (const auto& m : player.GetArenaPartyMonsterInfoList(-1))
        if (m)
            if (auto bonus = ArenaLogic::GetArenaEventMonsterBonusMasterInfo(arenaEventID, m->monsterID))
                rate += bonus->pointBonusRate;
    return rate;
}

std::string Report(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto object = feature::RequestObject(request);
    if (!object) return reply::Error(reply::c_request);
    auto form = JsonWrapper::ToObject<ReportArenaBattleTransaction::Request>(object->dump());
    if (!form) return reply::Error(reply::c_request);
    ReportArenaBattleTransaction::Response answer;
    if (!IsOpen(form->arenaEventID)) {
        answer.result = ReportArenaBattleTransaction::Response::eResult::ArenaEventClosed;
        return feature::TypedReply(answer);
    }
    const Others others = ReadOthers(session, devData, form->arenaEventID);
    const auto common = ArenaLogic::GetArenaCommonMasterInfo();
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto record = PlayerLogic::GetPlayerArenaEventInfo(player, form->arenaEventID);
        // Only a battle that was started can be reported. Either outcome leaves the Battle state,
        // so sending the same report twice earns nothing the second time.
        if (!record || record->arenaBattleState != eArenaBattlePlayerState::Battle)
            return feature::c_notAllowed;
        // A loss also needs these values in the answer, where 1 means no bonus.
        answer.chainBattleBonusRate = 1.0f;
        answer.boostFinishBonusRate = 1.0f;
        const int before = record->arenaPoint;
        if (form->isWin) {
            const int base = common ? common->baseArenaPoint : 0;
            const float gradeParam = common ? common->arenaPointGradeParam : 0.0f;
            // The further the grade is from GradeMax, the more a win is worth. With a base of 100,
            // a grade parameter of 5 and a grade three steps better than GradeMax, this gives 100
            // + 15 = 115.
            answer.baseArenaPoint =
                base + CommonLogic::RoundToInt(gradeParam *
                                               static_cast<float>(ArenaLogic::GradeMax - record->arenaGrade));
            answer.chainBattleBonusRate =
                1.0f + kChainStepRate * static_cast<float>(record->chainBattleCount);
            if (form->isFinishWithSkillBoost && common)
                answer.boostFinishBonusRate = common->arenaPointBoostFinishBonusRate;
            // The factors are multiplied before one rounding. The 115 points with two chained
            // battles (1.2), no boost finish and a party rate of 1.1 come to 151.8, so 152.
            answer.arenaPoint = CommonLogic::RoundToInt(
                static_cast<float>(answer.baseArenaPoint) * answer.chainBattleBonusRate *
                answer.boostFinishBonusRate * PartyPointBonusRate(player, form->arenaEventID));
            record->arenaPoint += answer.arenaPoint;
            // A smaller number is a better grade, and GradeMin is the best. This follows the
            // points calculation, so the win is paid by the grade it was fought at.
            record->arenaGrade = std::max(ArenaLogic::GradeMin, record->arenaGrade - 1);
            // The chain count is left alone here, because a chain start builds on it.
            record->arenaBattleState = eArenaBattlePlayerState::ConfirmChainBattle;
        } else {
            // A loss ends the chain but takes neither points nor grade away.
            record->arenaBattleState = eArenaBattlePlayerState::Idle;
            record->chainBattleCount = 0;
        }
        // After a loss both totals are equal, so no reward is earned, but the next threshold is
        // still listed.
        Rewards(devData, form->arenaEventID, before, record->arenaPoint, answer);
        // Every report brings a new opponent. Drawing and ranking come before FillOpponent, which
        // copies the record into the answer.
        DrawOpponent(player, *record, others);
        Rank(*record, others);
        FillOpponent(answer, player, *record);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return feature::TypedReply(answer);
}

std::string Finish(const ApiRequest& request, Session& session) {
    auto object = feature::RequestObject(request);
    auto eventID = object ? feature::IntMember(*object, "arenaEventID") : std::nullopt;
    if (!eventID) return reply::Error(reply::c_request);
    FinishArenaBattleTransaction::Response answer;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto record = PlayerLogic::GetPlayerArenaEventInfo(player, *eventID);
        const bool open = IsOpen(*eventID);
        if (!open) answer.result = FinishArenaBattleTransaction::Response::eResult::ArenaEventClosed;
        // A player without a record has nothing to reset: while the event is open that is refused,
        // and after it closed the answer just says so.
        if (!record) return open ? feature::c_notAllowed : 0;
        answer.arenaBattleState = eArenaBattlePlayerState::Idle;
        answer.chainBattleCount = 0;
        // Also runs for a closed event, so a battle state left over at its end is still set back
        // to Idle.
        arena_record::ApplyBattleState(player, *eventID, answer.arenaBattleState, answer.chainBattleCount);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return feature::TypedReply(answer);
}

std::string GradeDown(const ApiRequest& request, Session& session, const std::filesystem::path& devData) {
    auto eventID = feature::IntField(request, "ArenaEventID");
    if (!eventID) return reply::Error(reply::c_request);
    GradeDownTransaction::Response answer;
    if (!IsOpen(*eventID)) {
        answer.result = GradeDownTransaction::Response::eResult::ArenaEventClosed;
        return feature::TypedReply(answer);
    }
    const Others others = ReadOthers(session, devData, *eventID);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto record = PlayerLogic::GetPlayerArenaEventInfo(player, *eventID);
        // A grade cannot be lowered in the middle of a battle, since Report works out the points
        // from the grade in the record.
        if (!record || record->arenaBattleState == eArenaBattlePlayerState::Battle)
            return feature::c_notAllowed;
        // Adding lowers the grade, as larger numbers are worse. The points stay as they are, so
        // the rank moves only if other players' points have changed.
        record->arenaGrade += ArenaLogic::CalcArenaGradeDownNum(record->arenaGrade);
        DrawOpponent(player, *record, others);
        Rank(*record, others);
        FillOpponent(answer, player, *record);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return feature::TypedReply(answer);
}

}  // namespace

// The folder path is captured by value, because the lambdas are called long after this function
// and its reference parameter are gone.
void RegisterArenaHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/Arena/GetArenaEventState.php", Router::eFields::Common, GetArenaEventState);
    router.Register(
        "Game/Arena/GetPlayerArenaEventInfo.php", Router::eFields::Common,
        [devData](const ApiRequest&, Session& session) { return GetPlayerArenaEventInfo(session, devData); });
    // The plain and the chain start share one function; the last argument decides which battle
    // state is required and whether the chain count grows.
    router.Register(
        "Game/Arena/StartArenaBattle.php", Router::eFields::Common,
        [](const ApiRequest& request, Session& session) { return Start(request, session, false); });
    router.Register(
        "Game/Arena/StartArenaChainBattle.php", Router::eFields::Common,
        [](const ApiRequest& request, Session& session) { return Start(request, session, true); });
    router.Register(
        "Game/Arena/ReportArenaBattleResult.php", Router::eFields::Common,
        [devData](const ApiRequest& request, Session& session) { return Report(request, session, devData); });
    router.Register("Game/Arena/FinishArenaBattle.php", Router::eFields::Common, Finish);
    router.Register("Game/Arena/GradeDown.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return GradeDown(request, session, devData);
                    });
}
