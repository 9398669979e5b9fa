/*
 * Declares the friend requests for play without a server. The class keeps no state: reads give
 * default replies and changes are turned down, so the calls can come in any order and do not
 * influence each other.
 */
#pragma once

#include "social/IFriendTransactable.h"

class LocalFriendTransaction : public IFriendTransactable {
public:
    void RequestFriend(int userID, TransactionResponseDelegate responseDelegate) override;
    void GetFriendList(TransactionResponseDelegate responseDelegate) override;
    void GetFriendRequestList(TransactionResponseDelegate responseDelegate) override;
    void AcceptFriendRequest(int userID, TransactionResponseDelegate responseDelegate) override;
    void RefuseFriendRequest(int userID, TransactionResponseDelegate responseDelegate) override;
    /* Takes several users in one call but answers once, with the same reply type as
       RefuseFriendRequest. */
    void RefuseFriendRequest_Array(const std::vector<int>& userIdArray,
                                   TransactionResponseDelegate responseDelegate) override;
    void WithdrawFriendRequest(int userID, TransactionResponseDelegate responseDelegate) override;
    void RemoveFriend(int userID, TransactionResponseDelegate responseDelegate) override;
    void GetFriendComment(TransactionResponseDelegate responseDelegate) override;
    void UpdateFriendComment(const std::string& comment,
                             TransactionResponseDelegate responseDelegate) override;
    void SearchFriendByUserName(const std::string& searchName,
                                TransactionResponseDelegate responseDelegate) override;
    void SearchFriendByRecommended(TransactionResponseDelegate responseDelegate) override;
    /* The one request here that takes a friend ID instead of a user ID. */
    void VerminErase(int friendID, TransactionResponseDelegate responseDelegate) override;
};
