/*
 * Passes each friend request on to the transaction object together with a callback for its reply.
 * Every request method logs a name, then builds a transaction::Reply from that same name, an
 * optional hook and the caller's delegate. The hook takes the response by non-const reference, so
 * changes to a reply are made there and not in the delegate. Hooks link monsters to their masters,
 * and the hooks of replies that carry the requests from other players also store that list in
 * FriendDataManager.
 */
#include "social/FriendTransactionManager.h"

#include "net/LocalFriendTransaction.h"
#include "net/ServerFriendTransaction.h"
#include "social/FriendDataManager.h"

namespace {

// Links each listed player's monster to its master.
void AttachMasters(const FriendPlayerList& list) {
    // The list is const, but its entries point to the records, so the records themselves are
    // changed. Null entries and players without a monster are skipped.
    for (const auto& player : list)
        if (player && player->monsterInfo) player->monsterInfo->ResetMasterInfo();
}

}  // namespace

// Hands sole ownership to the caller. Being static, it needs no existing manager.
std::unique_ptr<IFriendTransactable> FriendTransactionManager::MakeServer() {
    return std::make_unique<ServerFriendTransaction>();
}

std::unique_ptr<IFriendTransactable> FriendTransactionManager::MakeLocal() {
    return std::make_unique<LocalFriendTransaction>();
}

// There is no hook because the response adds only a result code and has no players to link.
// Callers must look at result as well as Error: a request that already exists, for instance, is
// result 3.
void FriendTransactionManager::RequestFriend(int userID,
                                             RequestFriendTransaction::ResponseDelegate responseDelegate) {
    LogCall("RequestFriend");
    transaction->RequestFriend(userID, transaction::Reply<RequestFriendTransaction::Response>(
                                           "RequestFriend", nullptr, std::move(responseDelegate)));
}

// The reply's players get their monsters linked in the hook, because the delegate receives the
// response as const.
void FriendTransactionManager::GetFriendList(GetFriendListTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetFriendList");
    transaction->GetFriendList(transaction::Reply<GetFriendListTransaction::Response>(
        "GetFriendList", [](auto& response) { AttachMasters(response.friendList); },
        std::move(responseDelegate)));
}

// Both directions are fetched in one request. Only the requests from others are shared through
// FriendDataManager; the player's own requests reach the caller through the response alone.
void FriendTransactionManager::GetFriendRequestList(
    GetFriendRequestListTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetFriendRequestList");
    transaction->GetFriendRequestList(transaction::Reply<GetFriendRequestListTransaction::Response>(
        "GetFriendRequestList",
        [](auto& response) {
            AttachMasters(response.friendRequestMine);
            AttachMasters(response.friendRequestTheirs);
            // Comes after the linking, so the records handed to FriendDataManager already have
            // their masters.
            FriendDataManager::Instance()->SetFriendRequestTheirs(response.friendRequestTheirs);
        },
        std::move(responseDelegate)));
}

// The hook does not look at errorCode, so the list in the reply replaces the one in
// FriendDataManager for AlreadyWithdraw (2) just as for OK (0). Telling the player about the error
// is left to the delegate.
void FriendTransactionManager::AcceptFriendRequest(
    int userID, AcceptFriendRequestTransaction::ResponseDelegate responseDelegate) {
    LogCall("AcceptFriendRequest");
    transaction->AcceptFriendRequest(
        userID, transaction::Reply<AcceptFriendRequestTransaction::Response>(
                    "AcceptFriendRequest",
                    [](auto& response) {
                        AttachMasters(response.friendRequestTheirs);
                        FriendDataManager::Instance()->SetFriendRequestTheirs(response.friendRequestTheirs);
                    },
                    std::move(responseDelegate)));
}

// Works like AcceptFriendRequest: the list in the reply is linked, then stored for the other users
// of FriendDataManager, whatever errorCode says.
void FriendTransactionManager::RefuseFriendRequest(
    int userID, RefuseFriendRequestTransaction::ResponseDelegate responseDelegate) {
    LogCall("RefuseFriendRequest");
    transaction->RefuseFriendRequest(
        userID, transaction::Reply<RefuseFriendRequestTransaction::Response>(
                    "RefuseFriendRequest",
                    [](auto& response) {
                        AttachMasters(response.friendRequestTheirs);
                        FriendDataManager::Instance()->SetFriendRequestTheirs(response.friendRequestTheirs);
                    },
                    std::move(responseDelegate)));
}

// Refuses several requests in one call and shares its response type with the single refusal, so
// one delegate can serve both. The ids are forwarded as given, an empty list included. Log and
// reply use the name RefuseFriendRequest_All, which is the text to search for in a log.
void FriendTransactionManager::RefuseFriendRequest_Array(
    const std::vector<int>& userIdArray, RefuseFriendRequestTransaction::ResponseDelegate responseDelegate) {
    LogCall("RefuseFriendRequest_All");
    transaction->RefuseFriendRequest_Array(
        userIdArray,
        transaction::Reply<RefuseFriendRequestTransaction::Response>(
            "RefuseFriendRequest_All",
            [](auto& response) {
                AttachMasters(response.friendRequestTheirs);
                FriendDataManager::Instance()->SetFriendRequestTheirs(response.friendRequestTheirs);
            },
            std::move(responseDelegate)));
}

// This reply carries the player's own requests, so FriendDataManager, which holds those of the
// others, is left alone.
void FriendTransactionManager::WithdrawFriendRequest(
    int userID, WithdrawFriendRequestTransaction::ResponseDelegate responseDelegate) {
    LogCall("WithdrawFriendRequest");
    transaction->WithdrawFriendRequest(
        userID,
        transaction::Reply<WithdrawFriendRequestTransaction::Response>(
            "WithdrawFriendRequest", [](auto& response) { AttachMasters(response.friendRequestMine); },
            std::move(responseDelegate)));
}

// The reply brings a friend list of its own, linked here as in GetFriendList, so a caller can show
// it without fetching again.
void FriendTransactionManager::RemoveFriend(int userID,
                                            RemoveFriendTransaction::ResponseDelegate responseDelegate) {
    LogCall("RemoveFriend");
    transaction->RemoveFriend(userID,
                              transaction::Reply<RemoveFriendTransaction::Response>(
                                  "RemoveFriend", [](auto& response) { AttachMasters(response.friendList); },
                                  std::move(responseDelegate)));
}

void FriendTransactionManager::GetFriendComment(
    GetFriendCommentTransaction::ResponseDelegate responseDelegate) {
    LogCall("GetFriendComment");
    transaction->GetFriendComment(transaction::Reply<GetFriendCommentTransaction::Response>(
        "GetFriendComment", nullptr, std::move(responseDelegate)));
}

// The text is forwarded unchanged. HomeMenuFriendCommentController tests it with IsSendableComment
// before it calls this.
void FriendTransactionManager::UpdateFriendComment(
    const std::string& comment, UpdateFriendCommentTransaction::ResponseDelegate responseDelegate) {
    LogCall("UpdateFriendComment");
    transaction->UpdateFriendComment(
        comment, transaction::Reply<UpdateFriendCommentTransaction::Response>("UpdateFriendComment", nullptr,
                                                                              std::move(responseDelegate)));
}

// Logged with the suffix Transaction, unlike the method name; SearchFriendByRecommended does the
// same.
void FriendTransactionManager::SearchFriendByUserName(
    const std::string& searchName, SearchFriendByUserNameTransaction::ResponseDelegate responseDelegate) {
    LogCall("SearchFriendByUserNameTransaction");
    transaction->SearchFriendByUserName(
        searchName,
        transaction::Reply<SearchFriendByUserNameTransaction::Response>(
            "SearchFriendByUserNameTransaction", [](auto& response) { AttachMasters(response.friendList); },
            std::move(responseDelegate)));
}

void FriendTransactionManager::SearchFriendByRecommended(
    SearchFriendByRecommendedTransaction::ResponseDelegate responseDelegate) {
    LogCall("SearchFriendByRecommendedTransaction");
    transaction->SearchFriendByRecommended(transaction::Reply<SearchFriendByRecommendedTransaction::Response>(
        "SearchFriendByRecommendedTransaction", [](auto& response) { AttachMasters(response.friendList); },
        std::move(responseDelegate)));
}

// No hook is passed, so the reply reaches the delegate without any linking.
// HomeMenuFriendListController sorts out the special error codes itself.
void FriendTransactionManager::VerminErase(int friendID,
                                           FriendFarmIncentiveResponseDelegate responseDelegate) {
    LogCall("VerminErase");
    transaction->VerminErase(friendID, transaction::Reply<FriendFarmIncentiveResponse>(
                                           "VerminErase", nullptr, std::move(responseDelegate)));
}
