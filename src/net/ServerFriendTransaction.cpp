/*
 * Sends the friend requests: each method picks a reply type and a Game/Friend/ path, adds at most
 * one field and moves the delegate into transaction::Send. The queries that need no input pass
 * nullptr in place of the filling lambda. The other lambdas refer to the method's parameters and
 * so must run before the method returns. The user id travels under different keys depending on the
 * request, so a key can't be copied from one method to another.
 */
#include "net/ServerFriendTransaction.h"

#include "net/TransactionFields.h"
#include "net/TransactionPattern.h"

// The id is that of the user being asked; the request adds no field for the sender.
void ServerFriendTransaction::RequestFriend(int userID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<RequestFriendTransaction::Response>(
        "Game/Friend/RequestFriend.php", [&](WebAct& web) { web.AddField("RequestUserID", userID); },
        std::move(responseDelegate));
}

void ServerFriendTransaction::GetFriendList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetFriendListTransaction::Response>("Game/Friend/GetFriendList.php", nullptr,
                                                          std::move(responseDelegate));
}

void ServerFriendTransaction::GetFriendRequestList(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetFriendRequestListTransaction::Response>("Game/Friend/GetFriendRequestList.php",
                                                                 nullptr, std::move(responseDelegate));
}

// Uses the same RequestUserID key as RequestFriend, but here the id belongs to the user whose
// request is accepted.
void ServerFriendTransaction::AcceptFriendRequest(int userID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<AcceptFriendRequestTransaction::Response>(
        "Game/Friend/AcceptFriendRequest.php", [&](WebAct& web) { web.AddField("RequestUserID", userID); },
        std::move(responseDelegate));
}

// Refuses one request; RefuseFriendRequest_Array does the same for several at once and shares this
// reply type, so one delegate can serve both.
void ServerFriendTransaction::RefuseFriendRequest(int userID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<RefuseFriendRequestTransaction::Response>(
        "Game/Friend/RefuseFriendRequest.php", [&](WebAct& web) { web.AddField("RequestUserID", userID); },
        std::move(responseDelegate));
}

// The whole list goes in one request under ReqUserID[], not RequestUserID; the closing brackets
// are how PHP recognises an array field.
void ServerFriendTransaction::RefuseFriendRequest_Array(const std::vector<int>& userIdArray,
                                                        TransactionResponseDelegate responseDelegate) {
    transaction::Send<RefuseFriendRequestTransaction::Response>(
        "Game/Friend/RefuseFriendRequest_Array.php",
        [&](WebAct& web) { transaction::AddIntList(web, "ReqUserID[]", userIdArray); },
        std::move(responseDelegate));
}

// The id is the receiver of the earlier request, hence a key of its own, ToUserID.
void ServerFriendTransaction::WithdrawFriendRequest(int userID,
                                                    TransactionResponseDelegate responseDelegate) {
    transaction::Send<WithdrawFriendRequestTransaction::Response>(
        "Game/Friend/WithdrawFriendRequest.php", [&](WebAct& web) { web.AddField("ToUserID", userID); },
        std::move(responseDelegate));
}

// Ends an existing friendship, keyed by FriendUserID, where VerminErase below uses FriendID.
void ServerFriendTransaction::RemoveFriend(int userID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<RemoveFriendTransaction::Response>(
        "Game/Friend/RemoveFriend.php", [&](WebAct& web) { web.AddField("FriendUserID", userID); },
        std::move(responseDelegate));
}

void ServerFriendTransaction::GetFriendComment(TransactionResponseDelegate responseDelegate) {
    transaction::Send<GetFriendCommentTransaction::Response>("Game/Friend/GetFriendComment.php", nullptr,
                                                             std::move(responseDelegate));
}

// Sends the text as given, with no trimming or length check at this point; an empty comment is
// sent too.
void ServerFriendTransaction::UpdateFriendComment(const std::string& comment,
                                                  TransactionResponseDelegate responseDelegate) {
    transaction::Send<UpdateFriendCommentTransaction::Response>(
        "Game/Friend/UpdateFriendComment.php", [&](WebAct& web) { web.AddField("Comment", comment); },
        std::move(responseDelegate));
}

void ServerFriendTransaction::SearchFriendByUserName(const std::string& searchName,
                                                     TransactionResponseDelegate responseDelegate) {
    transaction::Send<SearchFriendByUserNameTransaction::Response>(
        "Game/Friend/SearchFriendByUserName.php",
        [&](WebAct& web) { web.AddField("SearchName", searchName); }, std::move(responseDelegate));
}

void ServerFriendTransaction::SearchFriendByRecommended(TransactionResponseDelegate responseDelegate) {
    transaction::Send<SearchFriendByRecommendedTransaction::Response>(
        "Game/Friend/SearchFriendByRecommended.php", nullptr, std::move(responseDelegate));
}

// The path has the words in another order than the method and adds Friend, so search for
// FriendVerminErase.php when tracing this call.
void ServerFriendTransaction::VerminErase(int friendID, TransactionResponseDelegate responseDelegate) {
    transaction::Send<FriendFarmIncentiveResponse>(
        "Game/Friend/FriendVerminErase.php", [&](WebAct& web) { web.AddField("FriendID", friendID); },
        std::move(responseDelegate));
}
