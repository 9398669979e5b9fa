#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "data/RecordList.h"
#include "engine/text/DateTime.h"
#include "events/ArenaPlayerInfo.h"
#include "farm/PlayerFarmInfo.h"
#include "server/Database.h"
#include "server/DevServerState.h"

class PlayerInfo;

namespace game_rules {

// What the requests of other players read of a player: the supporter card, the arena opponent,
// the raid points and bosses. Made whenever the record is stored and kept by the store beside it,
// so a list over many players reads these and never their records. Never changed once made:
// copy what an answer needs.
struct PlayerDigest : RecordDigest {
    int userID = 0;  // the store's key of the record
    std::string name;
    int rank = 0;
    engine::DateTime loginTime;
    std::string comment;
    // The monster lent to others; none when the player lends none.
    std::shared_ptr<const PlayerMonsterInfo> supportMonster;
    RecordList<PlayerFarmInfo> farms;
    RecordList<PlayerArenaEventInfo> arenaEvents;
    // The selected arena party, slot by slot (none for an empty slot).
    RecordList<PlayerMonsterInfo> arenaParty;
    int raidPointEventID = 0;
    int raidPoints = 0;
    std::vector<RaidEventPoints> raidEventHistory;
    std::vector<RaidBossState> raidBosses;
};

using Digest = std::shared_ptr<const PlayerDigest>;

// The digest of a user's player as the record stands.
Digest MakeDigest(int userID, const PlayerInfo& player, const DevServerState& state);
// The digest of a user's stored record; none for an unknown user or a record that does not read.
Digest DigestOf(Database& db, int userID);
// The digests of up to `limit` stored players, newest first, leaving out `except`.
std::vector<Digest> RecentDigests(Database& db, int except, int limit);

}  // namespace game_rules
