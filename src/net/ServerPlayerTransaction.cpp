/*
 * Sends the player requests through transaction::Send, each with its reply type and a Game/Player/
 * path. Most methods send only their arguments; MakeCharacter instead reads the current record
 * from PlayerDataManager. Plain values become form fields of their own, while party lists are
 * packed as JSON text into one field. The lambdas refer to locals and parameters, so they must run
 * before the method returns.
 */
#include "net/ServerPlayerTransaction.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerTransactionResponses.h"
#include "events/SetArenaPartyInfoResponse.h"
#include "farm/PlayerFarmResponse.h"
#include "net/TransactionPattern.h"

void ServerPlayerTransaction::MakeCharacter(TransactionResponseDelegate responseDelegate) {
    // Holding the shared_ptr here keeps the record alive while the fields are read, even if the
    // manager lets go of it.
    std::shared_ptr<PlayerInfo> player = PlayerDataManager::Instance()->GetPlayerInfo();
    // With no record yet, the request goes out with the values of a default PlayerInfo, and the
    // lambda can use the pointer without a check.
    if (!player) player = std::make_shared<PlayerInfo>();
    transaction::Send<MakeCharacterResponse>(
        "Game/Player/MakePlayer.php",
        [&player](WebAct& web) {
            web.AddField("Name", player->name);
            // The enum goes as its number, so its values must stay in step with the server.
            web.AddField("Gender", static_cast<int>(player->gender));
            web.AddField("HairStyle", player->hairStyle);
            web.AddField("HairColor", player->hairColor);
            web.AddField("Face", player->face);
            web.AddField("SkinColor", player->skinColor);
            web.AddField("EyeColor", player->eyeColor);
        },
        std::move(responseDelegate));
}

// Saves the party list together with the support monster in one request, so the two can't arrive
// separately.
void ServerPlayerTransaction::SetPartyInfo(int partyIndex, const RecordList<PlayerPartyInfo>& partyInfoList,
                                           int supportPlayerMonsterID,
                                           TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Player/SetPlayerPartyInfo.php",
        [&](WebAct& web) {
            web.AddField("PartyIndex", partyIndex);
            // The whole list is one JSON string in a single field, not one field per party.
            web.AddField("PartyInfoList", JsonWrapper::ToJson(partyInfoList));
            web.AddField("SupportPlayerMonsterID", supportPlayerMonsterID);
        },
        std::move(responseDelegate));
}

// Works like SetPartyInfo but adds the arena event's id, sends no support monster, and has a reply
// type of its own rather than BaseResponse.
void ServerPlayerTransaction::SetArenaPartyInfo(int arenaEventID, int arenaPartyIndex,
                                                const RecordList<PlayerArenaPartyInfo>& arenaPartyList,
                                                TransactionResponseDelegate responseDelegate) {
    transaction::Send<SetArenaPartyInfoResponse>(
        "Game/Player/SetPlayerArenaPartyInfo.php",
        [&](WebAct& web) {
            web.AddField("ArenaEventID", arenaEventID);
            web.AddField("ArenaPartyIndex", arenaPartyIndex);
            web.AddField("ArenaPartyInfoList", JsonWrapper::ToJson(arenaPartyList));
        },
        std::move(responseDelegate));
}

// Item id and amount are both ints, so the compiler won't notice if a caller swaps them.
void ServerPlayerTransaction::SellItem(int itemID, int itemNum,
                                       TransactionResponseDelegate responseDelegate) {
    transaction::Send<BaseResponse>(
        "Game/Player/SellItem.php",
        [&](WebAct& web) {
            web.AddField("ItemID", itemID);
            web.AddField("ItemNum", itemNum);
        },
        std::move(responseDelegate));
}

void ServerPlayerTransaction::UseBonusTicket(int itemID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<UseBonusTicketResponse>(
        "Game/Player/UseBonusTicket.php", [&](WebAct& web) { web.AddField("ItemID", itemID); },
        std::move(responseDelegate));
}

// The id of the player being looked up goes as GetUserID, the same key GetName uses; the replies
// differ in type.
void ServerPlayerTransaction::GetPlayerFarmInfo(int userID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<PlayerFarmResponse>(
        "Game/Player/GetPlayerFarmInfo.php", [&](WebAct& web) { web.AddField("GetUserID", userID); },
        std::move(responseDelegate));
}

void ServerPlayerTransaction::GetName(int userID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<PlayerNameResponse>(
        "Game/Player/GetPlayerName.php", [&](WebAct& web) { web.AddField("GetUserID", userID); },
        std::move(responseDelegate));
}
