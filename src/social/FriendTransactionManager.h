/*
 * Gives the friend screens a single entry point for requests to the transaction object. Screens
 * reach it through Instance() and pass a delegate; the call returns nothing, and the outcome comes
 * back through that delegate. The base class is given both this class and the IFriendTransactable
 * interface, whose two implementations come from the static factories.
 */
#pragma once

#include <memory>

#include "net/TransactionPattern.h"
#include "social/IFriendTransactable.h"

// The friend request facade.
class FriendTransactionManager : public TransactionManager<FriendTransactionManager, IFriendTransactable> {
public:
    // Both factories return the interface type, so code that holds the result does not depend on
    // which implementation it got.
    static std::unique_ptr<IFriendTransactable> MakeServer();
    static std::unique_ptr<IFriendTransactable> MakeLocal();

    // Delegates are taken by value and moved into the reply, so a caller may pass a temporary
    // lambda.
    void RequestFriend(int userID, RequestFriendTransaction::ResponseDelegate responseDelegate);
    void GetFriendList(GetFriendListTransaction::ResponseDelegate responseDelegate);
    void GetFriendRequestList(GetFriendRequestListTransaction::ResponseDelegate responseDelegate);
    void AcceptFriendRequest(int userID, AcceptFriendRequestTransaction::ResponseDelegate responseDelegate);
    void RefuseFriendRequest(int userID, RefuseFriendRequestTransaction::ResponseDelegate responseDelegate);
    // The ids are taken by reference, the delegate by value.
    void RefuseFriendRequest_Array(const std::vector<int>& userIdArray,
                                   RefuseFriendRequestTransaction::ResponseDelegate responseDelegate);
    void WithdrawFriendRequest(int userID,
                               WithdrawFriendRequestTransaction::ResponseDelegate responseDelegate);
    void RemoveFriend(int userID, RemoveFriendTransaction::ResponseDelegate responseDelegate);
    void GetFriendComment(GetFriendCommentTransaction::ResponseDelegate responseDelegate);
    void UpdateFriendComment(const std::string& comment,
                             UpdateFriendCommentTransaction::ResponseDelegate responseDelegate);
    void SearchFriendByUserName(const std::string& searchName,
                                SearchFriendByUserNameTransaction::ResponseDelegate responseDelegate);
    void SearchFriendByRecommended(SearchFriendByRecommendedTransaction::ResponseDelegate responseDelegate);
    void VerminErase(int friendID, FriendFarmIncentiveResponseDelegate responseDelegate);
};
