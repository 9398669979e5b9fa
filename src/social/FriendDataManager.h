#pragma once

#include "social/FriendTransactionRecords.h"

// The friend requests other players sent to the player, as last received.
class FriendDataManager {
public:
    static FriendDataManager* Instance();

    void SetFriendRequestTheirs(FriendPlayerList list) { friendRequestTheirs = std::move(list); }
    const FriendPlayerList& GetFriendRequestTheirs() const { return friendRequestTheirs; }

private:
    FriendPlayerList friendRequestTheirs;
};
