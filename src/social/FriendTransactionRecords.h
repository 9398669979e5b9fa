/*
 * Defines the reply type and the delegate type of each friend request. Each outer struct only
 * groups a Response, derived from BaseResponse, with the ResponseDelegate that receives it as
 * const. FIELDS_BASE names the base and every member the response adds, so a new member belongs in
 * that list too. Error from the base and the codes declared here are separate: screens check Error
 * first and then the code.
 */
#pragma once

// Reply records of the friend requests. The players in every list are supporter records.

#include <functional>
#include <string>

#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "net/BaseResponse.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

using FriendPlayerList = RecordList<PlayerQuestSupporterInfo>;

struct RequestFriendTransaction {
    struct Response : BaseResponse {
        // An enum class does not convert to int by itself, so comparing it with the int field
        // below needs a cast: static_cast<int>(Result::MaxRequest) equals 2.
        enum class Result : int { OK = 0, MaxCapacity = 1, MaxRequest = 2, RequestExist = 3 };
        // Starts as 0, the same value as OK, so a response that was never filled in also reads as
        // a success. Check Error before trusting it.
        int result = 0;
        FIELDS_BASE(BaseResponse, result)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GetFriendListTransaction {
    struct Response : BaseResponse {
        FriendPlayerList friendList;
        FIELDS_BASE(BaseResponse, friendList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GetFriendRequestListTransaction {
    struct Response : BaseResponse {
        // Two directions: requests the player sent, and requests sent by others. The menu's badge
        // counts only the second list.
        FriendPlayerList friendRequestMine;
        FriendPlayerList friendRequestTheirs;
        FIELDS_BASE(BaseResponse, friendRequestMine, friendRequestTheirs)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct AcceptFriendRequestTransaction {
    struct Response : BaseResponse {
        enum class Result : int {
            OK = 0,
            AlreadyFriend = 1,
            AlreadyWithdraw = 2,
            AccepterFriendMax = 3,
            RequesterFriendMax = 4
        };
        // Kept as a plain int, so a value outside Result is held unchanged and not lost. As with
        // result above, the default 0 means OK.
        int errorCode = 0;
        FriendPlayerList friendRequestTheirs;
        FIELDS_BASE(BaseResponse, errorCode, friendRequestTheirs)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct RefuseFriendRequestTransaction {
    struct Response : BaseResponse {
        enum class Result : int { OK = 0, AlreadyFriend = 1, AlreadyWithdraw = 2 };
        int errorCode = 0;
        // Copied into FriendDataManager by the manager's hook, for a single refusal and for a
        // refusal of several alike.
        FriendPlayerList friendRequestTheirs;
        FIELDS_BASE(BaseResponse, errorCode, friendRequestTheirs)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct WithdrawFriendRequestTransaction {
    struct Response : BaseResponse {
        enum class Result : int { OK = 0, AlreadyFriend = 1, AlreadyWithdraw = 2 };
        int errorCode = 0;
        // The player's own requests, where accepting and refusing return those of the others.
        FriendPlayerList friendRequestMine;
        FIELDS_BASE(BaseResponse, errorCode, friendRequestMine)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct RemoveFriendTransaction {
    struct Response : BaseResponse {
        // The friend list screen takes this over as its new list after a removal.
        FriendPlayerList friendList;
        FIELDS_BASE(BaseResponse, friendList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct GetFriendCommentTransaction {
    struct Response : BaseResponse {
        std::string comment;
        FIELDS_BASE(BaseResponse, comment)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct UpdateFriendCommentTransaction {
    struct Response : BaseResponse {
        int result = 0;  // 0 stored, 1 too long, 2 a forbidden word
        // Shown to the player in the message that confirms a stored comment.
        std::string comment;
        FIELDS_BASE(BaseResponse, result, comment)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct SearchFriendByUserNameTransaction {
    struct Response : BaseResponse {
        FriendPlayerList friendList;
        FIELDS_BASE(BaseResponse, friendList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};

struct SearchFriendByRecommendedTransaction {
    struct Response : BaseResponse {
        FriendPlayerList friendList;
        FIELDS_BASE(BaseResponse, friendList)
    };
    using ResponseDelegate = std::function<void(const Response&)>;
};
