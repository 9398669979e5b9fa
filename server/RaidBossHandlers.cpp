/*
 * Serves the raid boss requests of the game and gives the quest code its draw and record of
 * encounters. A boss is drawn into the player's state, recorded at the quest's end, then fought
 * through start, progress reports and resume, with an optional call for rescue. Reads work on
 * settled copies, while changes go through the finder's record and settle the boss first. A
 * request that touches several players changes their records one after another, so the order of
 * those steps matters. HP is derived from the entries' damage, and a boss's status leaves battle
 * only through that HP or the escape time.
 */
#include <algorithm>

#include "data/CommonLogic.h"
#include "data/PlayerInfo.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossRecordRules.h"
#include "events/RaidBossTransactionRecords.h"
#include "frame/JsonWrapper.h"
#include "quest/runtime/QuestRecordRules.h"
#include "server/FeatureHandlers.h"
#include "server/FeatureReplies.h"
#include "server/GameRules.h"
#include "server/MissionProgress.h"
#include "server/PlayerDigest.h"
#include "server/RaidBossState.h"
#include "server/Reply.h"
#include "social/EventLogic.h"

// Raid bosses shared by the players of the store: a boss lives in its finder's record with every
// participant's entry, so each sortie's damage lowers one HP that all of them see. Rescuers find
// it through a reference in their own record.
namespace {

using namespace game_rules;

// The statuses are kept as int because the stored boss and the replies hold the status as a plain
// number.
constexpr int kStatusBattle = static_cast<int>(eRaidBossBattleStatus::Battle);
constexpr int kStatusSuccess = static_cast<int>(eRaidBossBattleStatus::Success);
constexpr int kStatusFailure = static_cast<int>(eRaidBossBattleStatus::Failure);
// How many other players' digests a ranking asks for; a player outside that scan does not push
// anyone's rank down.
constexpr int kPlayerScan = 200;
constexpr int kRewardHours = 24 * 7;

// Integer division drops the part below a second, so times compared through this are whole Unix
// seconds.
std::int64_t ToSeconds(engine::DateTime t) {
    return (t.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
}

engine::DateTime FromSeconds(std::int64_t s) {
    return engine::DateTime(engine::DateTime::UnixEpochTicks + s * engine::TimeSpan::TicksPerSecond);
}

// Progress reports clamp each hit to the HP left, so this sum does not grow past maxHP through
// them.
int Damage(const RaidBossState& boss) {
    int sum = 0;
    for (const auto& e : boss.entries) sum += e.totalDamage;
    return sum;
}

// HP is worked out on each call and not stored, so the entries are the one source of truth. With
// maxHP 1000 and entries of 300 and 250 it gives 450; the floor of 0 is what Settle tests for a
// win.
int HP(const RaidBossState& boss) {
    return std::max(boss.maxHP - Damage(boss), 0);
}

// A boss still in battle past its escape time has escaped.
void Settle(RaidBossState& boss) {
    // Success and Failure are final: only a boss in battle can change here, so settling the same
    // boss again is harmless.
    if (boss.status != kStatusBattle) return;
    // HP is tested before the clock, so a boss brought to 0 counts as won even when its escape
    // time has come by then.
    if (HP(boss) == 0)
        boss.status = kStatusSuccess;
    else if (NowSeconds() >= boss.escapeAt)
        boss.status = kStatusFailure;
}

// The pointer leads into state.raidBosses itself, so writes through it change the record. Don't
// hold it across an insertion into that list.
RaidBossState* FindBoss(DevServerState& state, int playerRaidBossID) {
    for (auto& boss : state.raidBosses)
        if (boss.playerRaidBossID == playerRaidBossID) return &boss;
    return nullptr;
}

// Null means the user has made no sortie against this boss, which is normal for a rescuer who was
// called but has not fought yet.
RaidEntryState* FindEntry(RaidBossState& boss, int userID) {
    for (auto& e : boss.entries)
        if (e.userID == userID) return &e;
    return nullptr;
}

// A participant's entry in a boss, made on its first sortie.
RaidEntryState& EntryOf(RaidBossState& boss, int encounterUserID, int userID, const std::string& name) {
    // An existing entry is returned untouched, and the name is used only for a new one. Use the
    // reference before another entry is added, since growing the list may move its elements.
    if (RaidEntryState* e = FindEntry(boss, userID)) return *e;
    RaidEntryState entry;
    entry.userID = userID;
    entry.encounterUserID = encounterUserID;
    entry.playerRaidBossID = boss.playerRaidBossID;
    entry.name = name;
    boss.entries.push_back(std::move(entry));
    return boss.entries.back();
}

// The right to take part comes from being the finder or on the rescuers list, not from having an
// entry. A rescuer must pass this before the first sortie creates one.
bool Takes(const RaidBossState& boss, int encounterUserID, int userID) {
    return userID == encounterUserID ||
           std::find(boss.rescuers.begin(), boss.rescuers.end(), userID) != boss.rescuers.end();
}

// A copy of the finder's boss, settled as of now; none for an unknown finder or boss.
std::optional<RaidBossState> ReadBoss(Session& session, int encounterUserID, int playerRaidBossID,
                                      std::string* finderName = nullptr) {
    // Works on the finder's digest, so nothing done to the result is stored. Use it to show or
    // check a boss, and ChangeBoss to alter one.
    auto finder = DigestOf(session.db, encounterUserID);
    if (!finder) return std::nullopt;
    for (const RaidBossState& boss : finder->raidBosses)
        if (boss.playerRaidBossID == playerRaidBossID) {
            // The digest's boss is const, so it is copied first and only the copy is settled.
            std::optional<RaidBossState> out = boss;
            Settle(*out);
            if (finderName) *finderName = finder->name;
            return out;
        }
    return std::nullopt;
}

// Runs `change` on the finder's boss and stores it; false when there is none.
bool ChangeBoss(Session& session, int encounterUserID, int playerRaidBossID,
                const std::function<void(RaidBossState&, PlayerInfo&, DevServerState&)>& change) {
    // Set inside the callback, so the result is true only if the boss was really found and the
    // change also ended with code 0.
    bool found = false;
    int code = ChangePlayer(session, encounterUserID, [&](PlayerInfo& player, DevServerState& state) {
        RaidBossState* boss = FindBoss(state, playerRaidBossID);
        if (!boss) return c_invalid;
        found = true;
        // Settling first means `change` sees the status as of now, and a boss whose time ran out
        // is stored as failed even if `change` does nothing more.
        Settle(*boss);
        change(*boss, player, state);
        return 0;
    });
    return found && code == 0;
}

// The finder's ID and name are passed in because this function takes them from its caller, not
// from the boss. Pass a settled boss, as the status is copied as it stands.
GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo Encounter(const RaidBossState& boss,
                                                                  int encounterUserID,
                                                                  const std::string& name) {
    GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo info;
    info.encounterUserID = encounterUserID;
    info.encounterUserName = name;
    info.playerRaidBossID = boss.playerRaidBossID;
    info.raidBossID = boss.raidBossID;
    info.raidBossLevel = boss.level;
    info.raidBossMaxHP = boss.maxHP;
    info.escapeTime = FromSeconds(boss.escapeAt);
    info.isRequestRescue = boss.isRequestRescue;
    info.status = boss.status;
    return info;
}

// Lists the player's own bosses first, then those joined as a rescuer, each read from its finder's
// record. The event block is added only while a raid event is open.
std::string GetRaidBossBattleInfo(Session& session) {
    GetRaidBossBattleInfoTransaction::Response answer;
    answer.raidBossEncounterInfoList.emplace();
    const int self = session.user->userID;
    std::vector<RaidBossRef> joined;
    int points = 0, pointEventID = 0;
    ReadPlayer(session, self, [&](PlayerInfo& player, DevServerState& state) {
        // Taken by value so that settling changes the copy in the answer and not the player's
        // state.
        for (auto boss : state.raidBosses) {
            Settle(boss);
            answer.raidBossEncounterInfoList->push_back(Encounter(boss, self, player.name));
        }
        joined = state.raidJoined;
        points = state.raidPoints;
        pointEventID = state.raidPointEventID;
    });
    // A reference whose finder or boss can no longer be read is passed over, so one stale
    // reference doesn't spoil the whole list.
    for (const auto& ref : joined) {
        std::string name;
        if (auto boss = ReadBoss(session, ref.encounterUserID, ref.playerRaidBossID, &name))
            answer.raidBossEncounterInfoList->push_back(Encounter(*boss, ref.encounterUserID, name));
    }
    if (auto event = RaidBossLogic::GetOpenRaidBossEventMasterInfo(Now())) {
        auto info = std::make_shared<GetRaidBossBattleInfoTransaction::RaidBossEventPlayerInfo>();
        info->eventID = event->eventID;
        // The stored points belong to pointEventID; if that is an earlier event, the player starts
        // the open one at 0.
        info->eventPoint = pointEventID == event->eventID ? points : 0;
        // Rank is one more than the number of scanned players with strictly more points, so equals
        // share a rank. With 300 points against 500, 300 and 100 the rank is 2.
        info->ranking = 1;
        for (const auto& other : RecentDigests(session.db, self, kPlayerScan))
            if (other->raidPointEventID == event->eventID && other->raidPoints > info->eventPoint)
                ++info->ranking;
        answer.raidBossEventInfo = std::move(info);
    }
    return feature::TypedReply(answer);
}

// Takes the request's object, writes it out as JSON and parses that into the typed form. Either
// step may fail and gives nullopt, which the handlers answer with c_request.
template <class TRequest>
std::optional<TRequest> ReadRequest(const ApiRequest& request) {
    auto object = feature::RequestObject(request);
    if (!object) return std::nullopt;
    auto form = JsonWrapper::ToObject<TRequest>(object->dump());
    if (!form) return std::nullopt;
    return std::move(*form);
}

std::string GetRaidBossBattleEntryInfo(const ApiRequest& request, Session& session) {
    auto form = ReadRequest<GetRaidBossBattleEntryInfoTransaction::Request>(request);
    if (!form) return reply::Error(reply::c_request);
    const int self = session.user->userID;
    auto boss = ReadBoss(session, form->userID, form->playerRaidBossID);
    // An unknown boss and a boss the sender has no part in get the same error.
    if (!boss || !Takes(*boss, form->userID, self)) return reply::Error(c_invalid);
    GetRaidBossBattleEntryInfoTransaction::Response answer;
    answer.entryPlayerInfoList.emplace();
    // Tracks whether the sender is already in the list, so that the extra row below is added only
    // when it isn't.
    bool own = false;
    for (const auto& e : boss->entries) {
        answer.entryPlayerInfoList->push_back({e.userID, e.name, e.battleCount, e.totalDamage, e.winPoint});
        own = own || e.userID == self;
    }
    // A rescuer before the first sortie is a participant with nothing done yet.
    if (!own) {
        std::string name;
        ReadPlayer(session, self, [&](PlayerInfo& player) { name = player.name; });
        answer.entryPlayerInfoList->push_back({self, name, 0, 0, 0});
    }
    return feature::TypedReply(answer);
}

// Checks the boss and supporter, charges BP in the sender's record, then counts the sortie in the
// finder's record. The two records may belong to different players, so these are two separate
// changes.
std::string StartRaidBossBattle(const ApiRequest& request, Session& session,
                                const std::filesystem::path& devData) {
    using eResult = StartRaidBossBattleTransaction::Response::eResult;
    auto form = ReadRequest<StartRaidBossBattleTransaction::Request>(request);
    if (!form) return reply::Error(reply::c_request);
    const int self = session.user->userID;
    // This copy is what the status check and the BP cost below rely on; it isn't read again inside
    // the change.
    auto boss = ReadBoss(session, form->userID, form->playerRaidBossID);
    if (!boss || !Takes(*boss, form->userID, self)) return reply::Error(c_invalid);
    std::shared_ptr<PlayerQuestSupporterInfo> supporter;
    // The supporter must be among the sender's current candidates with the very monster named in
    // the request. An ID of 0 or less means none was chosen, which is allowed.
    if (form->supporterUserID > 0)
        for (auto& candidate : feature::QuestSupporterCandidates(session, devData))
            if (candidate->userID == form->supporterUserID && candidate->monsterInfo &&
                candidate->monsterInfo->playerMonsterID == form->supporterPlayerMonsterID)
                supporter = candidate;
    // Points into the local copy and serves only to read the sorties made so far, which go into
    // the BP cost. No entry counts as 0.
    RaidEntryState* entry = FindEntry(*boss, self);
    const int battleCount = entry ? entry->battleCount : 0;

    StartRaidBossBattleTransaction::Response answer;
    std::string name;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        name = player.name;
        // BP and its recovery time are filled before the checks, so a refused start still tells
        // the client its present values.
        answer.bp = player.bp;
        answer.bpRecvSec = SecondsUntilFullBP(player, state);
        // Each refusal returns 0 and puts its reason in answer.result, so the client gets a typed
        // reply instead of an error code.
        if (boss->status != kStatusBattle) {
            answer.result = eResult::BattleFinished;
            return 0;
        }
        if (form->supporterUserID > 0 && !supporter) {
            answer.result = eResult::InvalidSupporter;
            return 0;
        }
        const int cost =
            RaidBossLogic::CalcRaidBossBattleBPCost(player, player.GetPartyMonsterInfoList(-1), battleCount);
        if (player.bp < cost) {
            answer.result = eResult::BPShortage;
            return 0;
        }
        // Kept because the recovery time after the change is worked out against the BP held before
        // it.
        const int bpBefore = player.bp;
        // The new balance goes into the answer, which is then handed on to be applied. With 5 BP
        // and a cost of 2 it holds 3; the shortage check above keeps it from going negative.
        answer.bp = player.bp - cost;
        raid_record::ApplyStartRaidBossBattle(player, form->userID, form->playerRaidBossID, answer);
        // Stored so that a resumed battle can return the same supporter. Without one an empty
        // string is written, which also removes the supporter of an earlier sortie.
        state.raidSupporterJson = supporter ? JsonWrapper::ToJson(*supporter) : std::string();
        answer.bpRecvSec = SecondsUntilFullBPAfterChange(player, state, bpBefore);
        return 0;
    });
    if (code != 0) return reply::Error(code);
    // Only a start that was paid for raises the count. Since the next start's cost is worked out
    // from that count, a refused start must not touch it.
    if (answer.result == eResult::Success)
        ChangeBoss(session, form->userID, form->playerRaidBossID,
                   [&](RaidBossState& b, PlayerInfo&, DevServerState&) {
                       ++EntryOf(b, form->userID, self, name).battleCount;
                   });
    return feature::TypedReply(answer);
}

// A raidBossBattleUserID of 0 is what the resume and progress handlers read as no sortie under
// way, so both IDs and the supporter are cleared together.
void ClearBattle(PlayerInfo& player, DevServerState& state) {
    player.raidBossBattleUserID = 0;
    player.raidBossBattlePlayerRaidBossID = 0;
    state.raidSupporterJson.clear();
}

// Rebuilds an interrupted battle from the IDs in the player's record and the finder's boss. If the
// boss can't be fought any more, it reports how it ended and closes the sortie.
std::string ResumeRaidBossBattle(Session& session) {
    using eResult = ResumeRaidBossBattleTransaction::Response::eResult;
    int finder = 0, number = 0;
    std::string supporterJson;
    ReadPlayer(session, session.user->userID, [&](PlayerInfo& player, DevServerState& state) {
        finder = player.raidBossBattleUserID;
        number = player.raidBossBattlePlayerRaidBossID;
        supporterJson = state.raidSupporterJson;
    });
    ResumeRaidBossBattleTransaction::Response answer;
    auto boss = finder != 0 ? ReadBoss(session, finder, number) : std::nullopt;
    if (!boss || boss->status != kStatusBattle) {
        // Only an escaped boss counts as a loss. A boss already beaten, one that can't be read and
        // a player with no sortie all give BattleFinished.
        answer.result = boss && boss->status == kStatusFailure ? eResult::Lose : eResult::BattleFinished;
        int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
            raid_record::ApplyResumeRaidBossBattle(player, answer);
            state.raidSupporterJson.clear();
            return 0;
        });
        if (code != 0) return reply::Error(code);
        return feature::TypedReply(answer);
    }
    answer.result = eResult::Success;
    auto info = std::make_shared<PlayerRaidBossBattleInfo>();
    info->userID = finder;
    info->playerRaidBossID = boss->playerRaidBossID;
    auto master = RaidBossLogic::GetRaidBossMasterInfo(boss->raidBossID);
    // The master row supplies only the event here, so a missing row gives event 0 and the battle
    // can still be resumed.
    info->eventID = master ? master->eventID : 0;
    info->raidBossID = boss->raidBossID;
    info->level = boss->level;
    info->maxHP = boss->maxHP;
    info->escapeTime = FromSeconds(boss->escapeAt);
    info->isRequestRescue = boss->isRequestRescue;
    info->status = boss->status;
    answer.battleInfo = info;
    answer.maxHP = boss->maxHP;
    for (const auto& e : boss->entries) {
        // Copies just the base part of the stored entry, PlayerRaidBossBattleEntryInfo, which is
        // the type the answer carries.
        auto entry = std::make_shared<PlayerRaidBossBattleEntryInfo>(e);
        // Entries stored before they carried their boss are given it here.
        entry->encounterUserID = finder;
        entry->playerRaidBossID = boss->playerRaidBossID;
        answer.entryInfoList.push_back(std::move(entry));
    }
    // The supporter is optional: empty or unreadable JSON leaves it out and does not stop the
    // resume.
    if (!supporterJson.empty())
        if (auto s = JsonWrapper::ToObject<PlayerQuestSupporterInfo>(supporterJson))
            answer.supporterInfo = std::make_shared<PlayerQuestSupporterInfo>(std::move(*s));
    return feature::TypedReply(answer);
}

// The first reward row of the group whose level window holds the level.
template <class TRow>
std::shared_ptr<ObjectInfo> Reward(const MasterList<TRow>& rows, int groupID, int level) {
    // Group 0 means no reward, and so does a table that isn't loaded; callers must accept null.
    if (!rows || groupID == 0) return nullptr;
    // Both ends of a window are included and the order of rows decides overlaps. With windows 1 to
    // 10 and 10 to 20, level 10 takes whichever row comes first.
    for (const auto& r : *rows)
        if (r && r->rewardGroupID == groupID && r->minLevel <= level && level <= r->maxLevel) {
            auto info = std::make_shared<ObjectInfo>();
            info->objectType = r->rewardType;
            info->objectID = r->rewardID;
            info->objectNum = r->rewardNum;
            return info;
        }
    return nullptr;
}

// The player's points in the raid event; those of an earlier event are dropped.
void AddEventPoints(DevServerState& state, int eventID, int points) {
    // If the state holds 120 points for event 7 and 30 are added for event 8, {7, 120} goes to the
    // history and the state becomes event 8 with 30. For the same event the points just add up.
    if (state.raidPointEventID != eventID) {
        // The earlier event's points stay for the records of closed events.
        if (state.raidPointEventID != 0 && state.raidPoints > 0)
            state.raidEventHistory.push_back({state.raidPointEventID, state.raidPoints});
        state.raidPoints = 0;
    }
    state.raidPointEventID = eventID;
    state.raidPoints += points;
}

// Applies one turn's damage to the shared boss, then closes the sender's sortie if it ended, then
// pays the other participants. The finder's record is changed first because it decides who won and
// what each player is owed.
std::string ReportRaidBossBattleProgress(const ApiRequest& request, Session& session,
                                         const std::filesystem::path& devData) {
    auto form = ReadRequest<ReportRaidBossBattleProgressTransaction::Request>(request);
    if (!form) return reply::Error(reply::c_request);
    const int self = session.user->userID;
    int finder = 0, number = 0;
    // The boss is taken from the sender's own record, as set at the start of the sortie, and not
    // from the request.
    ReadPlayer(session, self, [&](PlayerInfo& player) {
        finder = player.raidBossBattleUserID;
        number = player.raidBossBattlePlayerRaidBossID;
    });
    if (finder == 0) return reply::Error(c_invalid);
    std::vector<int> friends;  // the rescue candidates, asked for after a lost sortie only
    if (finder == self && form->isLose)
        ReadPlayer(session, self, [&](PlayerInfo&, DevServerState& s) { friends = s.friends; });

    ReportRaidBossBattleProgressTransaction::Response answer;
    answer.candidateNameList.emplace();
    // These and the variables below carry the outcome out of the change to the finder's record,
    // since the other players' records are changed only after it.
    bool ended = false, won = false, offerRescue = false;
    int eventID = 0;
    std::vector<int> others;                   // the other participants of a win
    std::shared_ptr<ObjectInfo> finderReward;  // when another than the finder won
    bool changed =
        ChangeBoss(session, finder, number, [&](RaidBossState& boss, PlayerInfo&, DevServerState& state) {
            auto master = RaidBossLogic::GetRaidBossMasterInfo(boss.raidBossID);
            eventID = master ? master->eventID : 0;
            // ChangeBoss has already settled the boss, so this means it escaped before this hit:
            // the damage isn't counted and the sortie ends.
            if (boss.status == kStatusFailure) {
                answer.isEscaped = true;
                answer.hp = HP(boss);
                ended = true;
                return;
            }
            RaidEntryState* entry = FindEntry(boss, self);
            if (!entry) {
                // A sortie is under way, so an entry made here starts with a battleCount of 1. No
                // name is at hand in the finder's record, so an empty one is stored.
                entry = &EntryOf(boss, finder, self, std::string());
                entry->battleCount = 1;
            }
            if (boss.status == kStatusBattle) {
                // Negative damage counts as 0 and a hit can't take more than is left: with 120 HP,
                // a report of 500 adds 120. HP is never below 0, which std::clamp needs for its
                // bounds.
                entry->totalDamage += std::clamp(form->damage, 0, HP(boss));
                // Settled again so that a hit that takes the last HP turns the status to Success
                // at once.
                Settle(boss);
                if (boss.status == kStatusSuccess) {
                    // Reached only by the report that moves the boss from battle to success. Later
                    // reports find it already won and skip this block, so points and rewards are
                    // given once.
                    won = true;
                    // `state` is the finder's, and its win count sets the level of bosses drawn
                    // later. A rescuer's last blow doesn't raise it.
                    if (finder == self) ++state.raidBossWinCount;
                    answer.winPoint = master ? master->winPoint : 0;
                    // A win is every participant's: the finder's and the rescuers' points too.
                    for (auto& e : boss.entries) {
                        e.winPoint += answer.winPoint;
                        // Only users with an entry are collected, so a rescuer who was called but
                        // never fought gets no points.
                        if (e.userID != self) others.push_back(e.userID);
                    }
                    auto* raid = RaidBossDataManager::Instance();
                    // The finder's encounter reward, whoever deals the last blow: a rescuer's win
                    // sends it to the finder's box.
                    if (master) {
                        auto encounter = Reward(raid->GetRaidBossEncounterRewardMasterInfoList(),
                                                master->encounterRewardGroupID, boss.level);
                        if (finder == self)
                            answer.encounterRewardInfo = std::move(encounter);
                        else
                            finderReward = std::move(encounter);
                    }
                    if (master)
                        answer.winRewardInfo = Reward(raid->GetRaidBossWinRewardMasterInfoList(),
                                                      finder == self ? master->encounterWinRewardGroupID
                                                                     : master->rescueWinRewardGroupID,
                                                      boss.level);
                }
            }
            answer.hp = HP(boss);
            // A sortie can also end without a win or loss of its own, when another participant has
            // already beaten the boss.
            ended = won || form->isLose || boss.status != kStatusBattle;
            // Rescue is offered to the finder alone, and no longer once it has been requested for
            // this boss.
            offerRescue = form->isLose && finder == self && !boss.isRequestRescue;
        });
    if (!changed) return reply::Error(c_invalid);
    if (offerRescue)
        for (const auto& s : feature::Supporters(session, friends, true))
            answer.candidateNameList->push_back(s->name);
    // A turn that ends nothing leaves the player's record as it is: no rewrite.
    int code = !ended ? 0 : ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        // The IDs are wiped here, which is why `finder` and `number` were copied out at the start.
        ClearBattle(player, state);
        // Remembers the boss after the sortie is cleared; the rescue request that may follow a
        // loss finds it through this.
        state.raidLast = std::make_shared<RaidBossRef>(RaidBossRef{finder, number});
        if (won) {
            AddEventPoints(state, eventID, answer.winPoint);
            auto& box = PresentBox(player, state, devData);
            // Either reward may be null, when no row fits the group and level or when the
            // encounter reward belongs to another finder.
            for (const auto& reward : {answer.encounterRewardInfo, answer.winRewardInfo})
                if (reward)
                    AddPresent(box, player.userID, "レイドボス討伐報酬", reward->objectType, reward->objectID,
                               reward->objectNum, kRewardHours);
        }
        return 0;
    });
    if (code != 0) return reply::Error(code);
    // Each of the others has a record of their own, so the points are added one player at a time,
    // under the same event as the winner's.
    for (int user : others)
        ChangePlayer(session, user, [&](PlayerInfo&, DevServerState& state) {
            AddEventPoints(state, eventID, answer.winPoint);
            return 0;
        });
    // Null when the sender is the finder, whose encounter reward went into their own box above, so
    // it isn't sent twice.
    if (finderReward)
        ChangePlayer(session, finder, [&](PlayerInfo& player, DevServerState& state) {
            AddPresent(PresentBox(player, state, devData), player.userID, "レイドボス討伐報酬",
                       finderReward->objectType, finderReward->objectID, finderReward->objectNum,
                       kRewardHours);
            return 0;
        });
    return feature::TypedReply(answer);
}

// Opens the finder's last fought boss to all their friends: first the boss lists them as rescuers,
// then each friend's record gets a reference to it.
std::string RequestRaidBossBattleRescue(const ApiRequest& request, Session& session) {
    auto form = ReadRequest<RequestRaidBossBattleRescueTransaction::Request>(request);
    if (!form) return reply::Error(reply::c_request);
    const int self = session.user->userID;
    std::shared_ptr<RaidBossRef> last;
    std::vector<int> friends;
    ReadPlayer(session, self, [&](PlayerInfo&, DevServerState& state) {
        last = state.raidLast;
        friends = state.friends;
    });
    // Only the finder may call for help, so a last sortie made as somebody's rescuer is refused.
    if (!last || last->encounterUserID != self) return reply::Error(c_invalid);
    // Declining is a valid answer: it replies with code 0 and changes nothing.
    if (!form->isRequestRescue) return reply::Error(0);
    // The boss must admit the friends before they are pointed at it, because the other handlers
    // check the rescuers list. If the boss is gone, no friend gets a reference.
    if (!ChangeBoss(
            session, self, last->playerRaidBossID, [&](RaidBossState& boss, PlayerInfo&, DevServerState&) {
                boss.isRequestRescue = true;
                for (int f : friends)
                    if (std::find(boss.rescuers.begin(), boss.rescuers.end(), f) == boss.rescuers.end())
                        boss.rescuers.push_back(f);
            }))
        return reply::Error(c_invalid);
    for (int f : friends)
        ChangePlayer(session, f, [&](PlayerInfo&, DevServerState& state) {
            // A repeated request finds the reference already there and adds nothing, so the boss
            // doesn't show twice in the friend's list.
            for (const auto& ref : state.raidJoined)
                if (ref.encounterUserID == self && ref.playerRaidBossID == last->playerRaidBossID) return 0;
            state.raidJoined.push_back(*last);
            return 0;
        });
    return reply::Error(0);
}

// Test instrument: the sender meets the raid boss of the quest in "QuestID" as a quest run would
// (the start's draw and the finish's record in one), without playing the quest.
std::string MeetRaidBoss(const ApiRequest& request, Session& session) {
    auto questID = feature::IntField(request, "QuestID");
    if (!questID) return reply::Error(reply::c_request);
    int number = 0;
    int code = ChangePlayer(session, [&](PlayerInfo& player, DevServerState& state) {
        std::shared_ptr<StartQuestResponse::RaidBossInfo> met;
        {
            // The generator lock covers just the draw, which takes random numbers, and is released
            // before the encounter is recorded.
            auto lock = LockGenerator();
            met = raid_boss::DrawEncounter(player, state, *questID);
        }
        if (!met) return c_refused;
        raid_boss::RecordEncounter(player, state);
        number = met->playerRaidBossID;
        return 0;
    });
    if (code != 0) return reply::Error(code);
    return reply::Text(reply::Json{{"Error", 0}, {"playerRaidBossID", number}});
}

}  // namespace

namespace raid_boss {

// Tries the open event's bosses for this quest in table order and keeps the first that passes its
// roll in state.raidMet. Nothing joins the player's bosses until RecordEncounter runs.
std::shared_ptr<StartQuestResponse::RaidBossInfo> DrawEncounter(const PlayerInfo&, DevServerState& state,
                                                                int questID) {
    // Drops a draw left from an earlier quest, so that a run that meets nothing can't record an
    // old boss.
    state.raidMet = nullptr;
    auto event = RaidBossLogic::GetOpenRaidBossEventMasterInfo(Now());
    if (!event) return nullptr;
    const auto& masters = RaidBossDataManager::Instance()->GetRaidBossMasterInfoList();
    if (!masters) return nullptr;
    for (const auto& master : *masters) {
        if (!master || master->eventID != event->eventID || master->questID != questID) continue;
        // One battle per boss of a quest at a time.
        if (std::any_of(state.raidBosses.begin(), state.raidBosses.end(), [&](RaidBossState b) {
                Settle(b);
                return b.raidBossID == master->raidBossID && b.status == kStatusBattle;
            }))
            continue;
        auto monster = RaidBossLogic::GetRaidBossMonsterMasterInfo(master->raidBossMonsterID);
        if (!monster) continue;
        // A rate of 1 or more skips the roll. At a rate of 0.25, a roll of 0.25 or above fails and
        // the next row is tried.
        if (master->encounterRate < 1.0f && CommonLogic::RandomFloat() >= master->encounterRate) continue;
        auto met = std::make_shared<RaidBossState>();
        // The number is provisional, as raidBossCount isn't raised here. With a count of 4 the
        // draw gets 5, and if it is never recorded the next draw gets 5 again.
        met->playerRaidBossID = state.raidBossCount + 1;
        met->raidBossID = master->raidBossID;
        met->level = RaidBossLogic::CalcRaidBossMonsterLevel(*monster, state.raidBossWinCount);
        // Max HP is fixed at the draw from the level, which follows the finder's wins so far, and
        // is stored with the boss.
        met->maxHP = RaidBossLogic::CalcRaidBossMonsterStatus(
            monster->minHP, monster->maxHP,
            RaidBossLogic::CalcRaidBossMonsterGrowthRate(monster->raidBossMonsterID, met->level));
        // The limit is in minutes, so 30 becomes 1800 seconds. It is widened to 64 bits before the
        // multiplication, and RecordEncounter sets it anew.
        met->escapeAt = ToSeconds(Now()) + static_cast<std::int64_t>(master->timeLimitMinute) * 60;
        state.raidMet = met;
        auto info = std::make_shared<StartQuestResponse::RaidBossInfo>();
        info->playerRaidBossID = met->playerRaidBossID;
        info->raidBossID = met->raidBossID;
        info->level = met->level;
        info->maxHP = met->maxHP;
        return info;
    }
    return nullptr;
}

// Builds the list by parsing the handler's own reply, so it holds joined bosses too and matches
// what the client is told. A reply that can't be parsed gives an empty list.
RecordList<PlayerRaidBossBattleInfo> BattleList(Session& session) {
    RecordList<PlayerRaidBossBattleInfo> out;
    auto reply =
        JsonWrapper::ToObject<GetRaidBossBattleInfoTransaction::Response>(GetRaidBossBattleInfo(session));
    if (!reply || !reply->raidBossEncounterInfoList) return out;
    return RaidBossLogic::ToBattleInfoList(*reply->raidBossEncounterInfoList);
}

void RecordEncounter(PlayerInfo& player, DevServerState& state) {
    if (!state.raidMet) return;
    // Copied before the pointer is cleared. Clearing it makes a second call do nothing, so one
    // draw can't be recorded twice.
    RaidBossState met = *state.raidMet;
    state.raidMet = nullptr;
    auto master = RaidBossLogic::GetRaidBossMasterInfo(met.raidBossID);
    // The escape time runs from the encounter, at the quest's end.
    met.escapeAt = NowSeconds() + static_cast<std::int64_t>(master ? master->timeLimitMinute : 0) * 60;
    // Confirms the number given by the draw. Taking the larger value keeps the count from going
    // back and handing out a number in use.
    state.raidBossCount = std::max(state.raidBossCount, met.playerRaidBossID);
    // The finder's entry: the quest's battle is its first sortie. A boss met before entries were
    // made at the finish already holds it.
    const auto finderEntry = quest_record::ApplyRaidBossEncounter(player, met.playerRaidBossID);
    if (!FindEntry(met, player.userID)) {
        RaidEntryState entry;
        // Fills just the base part with the quest's record of the battle; the name is set
        // separately from the player.
        static_cast<PlayerRaidBossBattleEntryInfo&>(entry) = finderEntry;
        entry.name = player.name;
        met.entries.push_back(std::move(entry));
    }
    state.raidBosses.push_back(met);
    // The quest's battle goes on as the raid sortie, so its supporter is carried over for a
    // resume. With no quest run the supporter is empty.
    state.raidSupporterJson = state.questRun ? state.questRun->supporterJson : std::string();
}

namespace {

std::vector<RaidEventPoints> EventPoints(const PlayerDigest& player) {
    std::vector<RaidEventPoints> points = player.raidEventHistory;
    // The running event is kept apart from the history, so it is appended last; event 0 means no
    // points were ever assigned to an event.
    if (player.raidPointEventID != 0) points.push_back({player.raidPointEventID, player.raidPoints});
    return points;
}

}  // namespace

std::vector<RaidEventPoints> EventPoints(Session& session, int userID) {
    auto player = DigestOf(session.db, userID);
    return player ? EventPoints(*player) : std::vector<RaidEventPoints>{};
}

// Unlike the rank in the battle info, this also looks into each player's history, so it works for
// closed events. No points gives 0, meaning unranked; 50 points against 80 and 60 gives 3.
int EventRanking(Session& session, int eventID, int points) {
    if (points <= 0) return 0;
    int ranking = 1;
    for (const auto& player : RecentDigests(session.db, session.user->userID, kPlayerScan))
        for (const RaidEventPoints& other : EventPoints(*player))
            if (other.eventID == eventID && other.points > points) ++ranking;
    return ranking;
}

}  // namespace raid_boss

// Handlers that need devData capture it by value, so they don't depend on the caller's path object
// once registration returns.
void RegisterRaidBossHandlers(Router& router, const std::filesystem::path& devData) {
    router.Register("Game/RaidBoss/GetRaidBossBattleInfo.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& session) { return GetRaidBossBattleInfo(session); });
    router.Register("Game/RaidBoss/GetRaidBossBattleEntryInfo.php", Router::eFields::Common,
                    GetRaidBossBattleEntryInfo);
    router.Register("Game/RaidBoss/StartRaidBossBattle.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return StartRaidBossBattle(request, session, devData);
                    });
    router.Register("Game/RaidBoss/ResumeRaidBossBattle.php", Router::eFields::Common,
                    [](const ApiRequest&, Session& session) { return ResumeRaidBossBattle(session); });
    router.Register("Game/RaidBoss/ReportRaidBossBattleProgress.php", Router::eFields::Common,
                    [devData](const ApiRequest& request, Session& session) {
                        return ReportRaidBossBattleProgress(request, session, devData);
                    });
    router.Register("Game/RaidBoss/RequestRaidBossBattleRescue.php", Router::eFields::Common,
                    RequestRaidBossBattleRescue);
    router.Register("Test/MeetRaidBoss.php", Router::eFields::Common, MeetRaidBoss);
}
