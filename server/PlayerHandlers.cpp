/*
 * Answers a player's requests to set up and read their stored record, plus a few reads of another
 * user's. Each handler first parses its form fields and refuses a bad request, then works on the
 * record inside a lambda given to ChangePlayer or ReadPlayer, and turns the resulting code into
 * JSON. A non-zero code becomes the "Error" of the reply, while an outcome the game itself
 * handles, such as a closed event, travels as "result" beside an "Error" of 0. Values the reply
 * needs are captured by reference and filled in by the lambda, so they count only once the code
 * has been checked.
 */
#include "server/PlayerHandlers.h"

#include <set>

#include "data/ItemLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRecordRules.h"
#include "data/PlayerTransactionResponses.h"
#include "engine/text/Utf8.h"
#include "frame/ConstData.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "net/LocalPlayerTransaction.h"
#include "server/GameRules.h"
#include "server/Reply.h"
#include "social/EventLogic.h"

namespace {

using nlohmann::json;
using namespace game_rules;

// A non-zero code drops the body altogether, so handlers may pass a half-filled one after a
// failure. `body` must be an object or null, because adding "Error" to any other JSON value
// throws.
std::string Answer(int code, const json& body) {
    if (code != 0) return reply::Error(code);
    json out = body;
    out["Error"] = 0;
    // The default dump throws on a string that is not valid UTF-8; the replace handler writes a
    // substitution character instead, so one bad stored name cannot break a whole reply.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The reply of the player load, built from the record as the client's offline side builds it.
json PlayerReply(const std::shared_ptr<PlayerInfo>& player) {
    // The response goes through text and back so that callers get a JSON object of their own, to
    // which they can add fields or from which they can pick single lists.
    GetPlayerInfoResponse response;
    player_reply::FillFromPlayerInfo(response, player);
    return json::parse(JsonWrapper::ToJson(response));
}

// A list of records from a JSON text field; none when it is not one.
template <class T>
std::optional<RecordList<T>> ListField(const ApiRequest& request, const char* name) {
    const std::string* text = request.form.Last(name);
    if (!text) return std::nullopt;
    auto list = JsonWrapper::ToObject<RecordList<T>>(*text);
    if (!list) return std::nullopt;
    return std::move(*list);
}

// Member ids are empty (0) or owned monsters, each at most once in a party.
template <class Party>
bool MembersOwned(const PlayerInfo& player, const Party& party, size_t maxMembers) {
    if (party.playerMonsterIDList.size() > maxMembers) return false;
    std::set<int> seen;
    for (int id : party.playerMonsterIDList) {
        // Empty slots are skipped before the duplicate check, so they may repeat: {0, 5, 0, 7}
        // passes when 5 and 7 are owned, while {5, 5} fails at the second 5.
        if (id == ConstData::InvalidPlayerMonsterID) continue;
        if (!seen.insert(id).second || !PlayerLogic::GetPlayerMonsterInfo(player, id)) return false;
    }
    return true;
}

std::string MakePlayer(const ApiRequest& request, Session& session) {
    const std::string* name = request.form.Last("Name");
    auto gender = IntField(request, "Gender");
    auto hairStyle = IntField(request, "HairStyle");
    auto hairColor = IntField(request, "HairColor");
    auto face = IntField(request, "Face");
    auto skinColor = IntField(request, "SkinColor");
    auto eyeColor = IntField(request, "EyeColor");
    if (!name || !gender || !hairStyle || !hairColor || !face || !skinColor || !eyeColor)
        return reply::Error(reply::c_request);
    // The length is counted in UTF-16 units, not bytes: a kana counts as 1 although it takes three
    // bytes in UTF-8, and a character outside the basic plane counts as 2.
    const std::size_t length = engine::Utf8::Utf16Length(*name);
    // A name or gender that cannot be used is a normal answer with "result" 1, unlike a missing
    // field, which is a request error. The gender has to be 0 or 1 here because it is cast to the
    // enum below.
    if (name->empty() || length > static_cast<std::size_t>(ConstData::PlayerNameLength) ||
        !engine::Utf8::IsValid(*name) || (*gender != 0 && *gender != 1))
        return reply::Text(reply::Json{{"Error", 0}, {"result", 1}});
    std::shared_ptr<PlayerInfo> made;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Tested inside the change, on the record about to be written, so a character that is
        // already made is not overwritten.
        if (player.IsInitialized()) return c_refused;
        player.userID = session.user->userID;
        player.name = *name;
        player.gender = static_cast<eGender>(*gender);
        player.hairStyle = *hairStyle;
        player.hairColor = *hairColor;
        player.face = *face;
        player.skinColor = *skinColor;
        player.eyeColor = *eyeColor;
        // A record that already holds monsters keeps them and gets no second starting set.
        if (player.monsterList.empty()) {
            auto lock = LockGenerator();  // each starting monster's favourite feed is drawn
            LocalPlayerTransaction::BuildStartingPlayer(player);
        }
        // The farms come with the character, as the game's own character making gives them; the
        // home's farm button still waits for the farm's unlock quest.
        if (player.farmList.empty()) LocalPlayerTransaction::GrantStartingFarms(player);
        // Dressed as the character making preview showed: the client sends no clothes.
        const auto* parts = PlayerDataManager::Instance();
        // The base clothes are looked up by gender, so this must come after player.gender is set.
        // A lookup that gives 0 leaves the clothes already in the record.
        if (int top = parts->GetBaseTopsID(player.gender)) player.tops = top;
        if (int bottom = parts->GetBaseAvatarPartID(player.gender, ePart::Lower)) player.bottoms = bottom;
        // A deep copy by way of JSON, taken after the last change, lets the reply be built once
        // ChangePlayer has returned. A plain copy would share the list entries held by pointer
        // with the record.
        made = std::make_shared<PlayerInfo>(
            JsonWrapper::ToObject<PlayerInfo>(JsonWrapper::ToJson(player)).Value());
        return 0;
    });
    if (code != 0) return reply::Error(code);
    json body = PlayerReply(made);
    body["result"] = 0;
    return Answer(0, body);
}

std::string SetParty(const ApiRequest& request, Session& session) {
    auto index = IntField(request, "PartyIndex");
    auto support = IntField(request, "SupportPlayerMonsterID");
    auto parties = ListField<PlayerPartyInfo>(request, "PartyInfoList");
    if (!index || !support || !parties) return reply::Error(reply::c_request);
    // The index must name one of the party slots, and the list may be shorter than the number of
    // slots but not longer.
    if (*index < 0 || *index >= ConstData::PlayerPartyNum || parties->size() > ConstData::PlayerPartyNum)
        return reply::Error(c_invalid);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Every party and the supporter are checked before anything is applied, so one bad entry
        // leaves the player unchanged.
        for (const auto& party : *parties)
            if (!party || !MembersOwned(player, *party, ConstData::PlayerPartyMemberNum)) return c_invalid;
        // 0 means that no monster is lent and needs no ownership check.
        if (*support != 0 && !PlayerLogic::GetPlayerMonsterInfo(player, *support)) return c_invalid;
        player_record::ApplySetPartyInfo(player, *index, *parties, *support);
        return 0;
    });
    return Answer(code, json::object());
}

std::string SetArenaParty(const ApiRequest& request, Session& session) {
    auto eventID = IntField(request, "ArenaEventID");
    auto index = IntField(request, "ArenaPartyIndex");
    auto parties = ListField<PlayerArenaPartyInfo>(request, "ArenaPartyInfoList");
    if (!eventID || !index || !parties) return reply::Error(reply::c_request);
    if (*index < 0 || *index >= ConstData::PlayerArenaPartyNum ||
        parties->size() > ConstData::PlayerArenaPartyNum)
        return reply::Error(c_invalid);
    int result = 0;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        // Parties are checked before the event, so a party with a monster the player does not own
        // gives c_invalid even when the event is closed.
        for (const auto& party : *parties)
            if (!party || !MembersOwned(player, *party, ConstData::PlayerArenaPartyMemberNum))
                return c_invalid;
        // An unknown event is answered the same way as a closed one.
        auto event = EventLogic::GetEventMasterInfo(*eventID);
        if (!event || !EventLogic::IsEventOpen(*event, GlobalMgr::GetNow())) {
            result = 1;  // ArenaEventClosed: nothing is stored
            return 0;
        }
        player_record::ApplySetArenaPartyInfo(player, *index, *parties, SetArenaPartyInfoResponse{});
        return 0;
    });
    return Answer(code, {{"result", result}});
}

std::string SellItem(const ApiRequest& request, Session& session) {
    auto itemID = IntField(request, "ItemID");
    auto num = IntField(request, "ItemNum");
    if (!itemID || !num) return reply::Error(reply::c_request);
    // A count of 0 or less is refused before the record is touched; a negative sale would
    // otherwise reach the item arithmetic.
    if (*num < 1) return reply::Error(c_invalid);
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto item = PlayerLogic::GetPlayerItemInfo(player, *itemID);
        if (!item || item->num < 1 || !ItemLogic::GetItemMasterInfo(*itemID)) return c_invalid;
        player_record::ApplySellItem(player, *itemID, *num);
        return 0;
    });
    return Answer(code, json::object());
}

// Three outcomes: a refusal code for an item that is no ticket or is not held, "result" 1 with the
// running ticket when one of the same kind is in effect, or "result" 0 with the newly started
// ticket.
std::string UseBonusTicket(const ApiRequest& request, Session& session) {
    auto itemID = IntField(request, "ItemID");
    if (!itemID) return reply::Error(reply::c_request);
    int result = 0;
    std::shared_ptr<PlayerBonusTicketInfo> inEffect;
    int code = ChangePlayer(session, [&](PlayerInfo& player) {
        auto ticketMast = ItemLogic::GetBonusTicketMasterInfo(*itemID);
        auto item = PlayerLogic::GetPlayerItemInfo(player, *itemID);
        if (!ticketMast) return c_invalid;
        if (!item || item->num < 1) return c_shortItem;
        const engine::DateTime now = GlobalMgr::GetNow();
        // One ticket of a kind at a time.
        for (const auto& ticket : player.bonusTicketList) {
            // A ticket ends at its endTime exactly: one started at 12:00 for 3 hours no longer
            // blocks another at 15:00.
            if (!ticket || ticket->endTime <= now) continue;
            auto other = ItemLogic::GetBonusTicketMasterInfo(ticket->itemID);
            // The kind is the effect type, not the item, so two different ticket items with the
            // same effect block each other.
            if (other && other->effectType == ticketMast->effectType) {
                // Returning here comes before ApplyUseBonusTicket, so the held ticket item is not
                // spent.
                result = 1;
                inEffect = ticket;
                return 0;
            }
        }
        auto ticket = std::make_shared<PlayerBonusTicketInfo>();
        ticket->userID = player.userID;
        ticket->itemID = *itemID;
        ticket->endTime = now.AddHours(ticketMast->durationHour);
        // The apply step takes the new ticket in the shape of a server response, so one is filled
        // in here to carry it.
        UseBonusTicketResponse used;
        used.playerBonusTicketInfoInEffect = ticket;
        player_record::ApplyUseBonusTicket(player, *itemID, used);
        inEffect = ticket;
        return 0;
    });
    json body{{"result", result}};
    // Both paths of the lambda that return 0 set the ticket; after a refusal it is still null and
    // must not be dereferenced.
    body["playerBonusTicketInfoInEffect"] =
        inEffect ? json::parse(JsonWrapper::ToJson(*inEffect)) : json(nullptr);
    return Answer(code, body);
}

std::string GetFarm(const ApiRequest& request, Session& session) {
    auto userID = IntField(request, "GetUserID");
    if (!userID) return reply::Error(reply::c_request);
    json body;
    auto code = ReadPlayer(session, *userID, [&](PlayerInfo& player) {
        // The pointer's empty deleter makes it non-owning, since the player is only lent to this
        // lambda. That works because PlayerReply returns plain JSON and keeps no pointer. Building
        // the whole load and taking two lists gives them the same form as in the player load.
        json full = PlayerReply(std::shared_ptr<PlayerInfo>(&player, [](PlayerInfo*) {}));
        body = {{"playerFarmInfoList", full["playerFarmInfoList"]},
                {"playerFarmPlantInfoList", full["playerFarmPlantInfoList"]}};
    });
    // ReadPlayer gives no value when there is no record to read. For a user ID sent in the form
    // that is an invalid argument; the handlers reading the sender's own record answer c_uuid
    // instead.
    if (!code) return reply::Error(c_invalid);
    return Answer(*code, body);
}

std::string GetName(const ApiRequest& request, Session& session) {
    auto userID = IntField(request, "GetUserID");
    if (!userID) return reply::Error(reply::c_request);
    std::string name;
    auto code = ReadPlayer(session, *userID, [&](PlayerInfo& player) { name = player.name; });
    if (!code) return reply::Error(c_invalid);
    return Answer(*code, {{"playerName", {{"userID", *userID}, {"name", name}}}});
}

std::string GetPlayerInfo(const ApiRequest&, Session& session) {
    json body;
    auto code = ReadPlayer(session, session.user->userID, [&](PlayerInfo& player) {
        body = PlayerReply(std::shared_ptr<PlayerInfo>(&player, [](PlayerInfo*) {}));
    });
    if (!code) return reply::Error(reply::c_uuid);
    return Answer(*code, body);
}

std::string GetCoinRest(const ApiRequest&, Session& session) {
    int rm = 0;
    auto code = ReadPlayer(session, session.user->userID, [&](PlayerInfo& player) { rm = player.rm; });
    if (!code) return reply::Error(reply::c_uuid);
    // This reply does not go through Answer, so a failure code has to be returned here, before the
    // balance is used.
    if (*code != 0) return reply::Error(*code);
    // The store keeps one balance; it reports all of it as free stones.
    return reply::Text(reply::Json{{"Error", 0}, {"Coin", 0}, {"Free", rm}});
}

}  // namespace

void RegisterPlayerHandlers(Router& router, nlohmann::json newPlayer) {
    router.Register("Game/Player/MakePlayer.php", Router::eFields::Common, MakePlayer);
    router.Register("Game/Player/SetPlayerPartyInfo.php", Router::eFields::Common, SetParty);
    router.Register("Game/Player/SetPlayerArenaPartyInfo.php", Router::eFields::Common, SetArenaParty);
    router.Register("Game/Player/SellItem.php", Router::eFields::Common, SellItem);
    router.Register("Game/Player/UseBonusTicket.php", Router::eFields::Common, UseBonusTicket);
    router.Register("Game/Player/GetPlayerFarmInfo.php", Router::eFields::Common, GetFarm);
    router.Register("Game/Player/GetPlayerName.php", Router::eFields::Common, GetName);
    router.Register("Game/Player/GetPlayerInfo.php", Router::eFields::Common, GetPlayerInfo);
    router.Register("Game/Purchase/GetCoinRest.php", Router::eFields::Common, GetCoinRest);
    router.Register("Test/DeletePlayerInfo.php", Router::eFields::Common,
                    [newPlayer = std::move(newPlayer)](const ApiRequest&, Session& session) {
                        // The reset replaces the record's JSON as a whole instead of editing a
                        // PlayerInfo, so nothing of the old player is carried over. `newPlayer` is
                        // copied each time and stays unchanged for the next reset.
                        bool found = session.db.UpdatePlayer(session.user->userID, [&](json& record) {
                            record = newPlayer;
                            // The starting record is shared by all users, so the copy must be
                            // given the sender's own ID after the assignment, which overwrites
                            // every field.
                            record["userID"] = session.user->userID;
                            return true;
                        });
                        return reply::Error(found ? 0 : reply::c_uuid);
                    });
}
