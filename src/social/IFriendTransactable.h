/*
 * An interface for managing friends: sending, answering and withdrawing requests, removing
 * friends, handling the friend comment and searching for players. Its methods return nothing and
 * take a response delegate as their last argument, so a caller has to continue its work from there
 * and not right after the call.
 */
#pragma once

#include "farm/FarmTransactionRecords.h"
#include "net/BaseResponse.h"
#include "social/FriendTransactionRecords.h"

class IFriendTransactable : public ITransactable {
public:
    virtual void RequestFriend(int userID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetFriendList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetFriendRequestList(TransactionResponseDelegate responseDelegate) = 0;
    virtual void AcceptFriendRequest(int userID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void RefuseFriendRequest(int userID, TransactionResponseDelegate responseDelegate) = 0;
    /* Takes several user IDs in one call with one delegate, where the method above takes a single
       ID. */
    virtual void RefuseFriendRequest_Array(const std::vector<int>& userIdArray,
                                           TransactionResponseDelegate responseDelegate) = 0;
    virtual void WithdrawFriendRequest(int userID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void RemoveFriend(int userID, TransactionResponseDelegate responseDelegate) = 0;
    virtual void GetFriendComment(TransactionResponseDelegate responseDelegate) = 0;
    virtual void UpdateFriendComment(const std::string& comment,
                                     TransactionResponseDelegate responseDelegate) = 0;
    virtual void SearchFriendByUserName(const std::string& searchName,
                                        TransactionResponseDelegate responseDelegate) = 0;
    /* Needs no search term, unlike the search by name. */
    virtual void SearchFriendByRecommended(TransactionResponseDelegate responseDelegate) = 0;
    virtual void VerminErase(int friendID, TransactionResponseDelegate responseDelegate) = 0;
};
