/*
 * Answers the friend requests by one rule: those that only read get a default-built reply through
 * transaction::Answer, and those that would change something go to
 * transaction::AnswerNotAvailable. No friend data is kept, so a change never shows up in a later
 * read. A new request should be sorted by the same rule.
 */
#include "net/LocalFriendTransaction.h"

#include "net/TransactionFields.h"

void LocalFriendTransaction::RequestFriend(int /*userID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<RequestFriendTransaction::Response>(responseDelegate);
}

// Reading is answered normally, so a caller sees a reply without friends set rather than a
// refusal.
void LocalFriendTransaction::GetFriendList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(GetFriendListTransaction::Response{}, responseDelegate);
}

void LocalFriendTransaction::GetFriendRequestList(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(GetFriendRequestListTransaction::Response{}, responseDelegate);
}

void LocalFriendTransaction::AcceptFriendRequest(int /*userID*/,
                                                 TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<AcceptFriendRequestTransaction::Response>(responseDelegate);
}

void LocalFriendTransaction::RefuseFriendRequest(int /*userID*/,
                                                 TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<RefuseFriendRequestTransaction::Response>(responseDelegate);
}

// One answer is given for the whole array, not one per user, and an empty array gets it too. The
// reply type is the one the single refusal uses.
void LocalFriendTransaction::RefuseFriendRequest_Array(const std::vector<int>& /*userIdArray*/,
                                                       TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<RefuseFriendRequestTransaction::Response>(responseDelegate);
}

void LocalFriendTransaction::WithdrawFriendRequest(int /*userID*/,
                                                   TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<WithdrawFriendRequestTransaction::Response>(responseDelegate);
}

void LocalFriendTransaction::RemoveFriend(int /*userID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<RemoveFriendTransaction::Response>(responseDelegate);
}

// Does not return a text given to UpdateFriendComment earlier, since that call stores nothing.
void LocalFriendTransaction::GetFriendComment(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(GetFriendCommentTransaction::Response{}, responseDelegate);
}

void LocalFriendTransaction::UpdateFriendComment(const std::string& /*comment*/,
                                                 TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<UpdateFriendCommentTransaction::Response>(responseDelegate);
}

// The name is not looked at: an empty name and a full one get the same default reply.
void LocalFriendTransaction::SearchFriendByUserName(const std::string& /*searchName*/,
                                                    TransactionResponseDelegate responseDelegate) {
    transaction::Answer(SearchFriendByUserNameTransaction::Response{}, responseDelegate);
}

void LocalFriendTransaction::SearchFriendByRecommended(TransactionResponseDelegate responseDelegate) {
    transaction::Answer(SearchFriendByRecommendedTransaction::Response{}, responseDelegate);
}

// Counts as a change, so it is turned down; its reply type comes from the farm incentive, not from
// a friend transaction.
void LocalFriendTransaction::VerminErase(int /*friendID*/, TransactionResponseDelegate responseDelegate) {
    transaction::AnswerNotAvailable<FriendFarmIncentiveResponse>(responseDelegate);
}
