#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/BaseResponse.h"

namespace engine {
class GameObject;
}
struct PlayerQuestSupporterInfo;
class UICommonMessageWindow;
class UICommonListWindow;
class UIPopupWindowStacker;
class SupporterInfoViewController;
class SupporterMonsterInfoController;

// What the friend screens share: the failure message of a friend request, the player plate of
// their lists and the comment rule.
namespace friend_screen {

// The longest comment, in UTF-16 units as the game counts.
inline constexpr int kCommentLength = 16;
// The longest name a search takes (the player name length).
inline constexpr int kSearchNameLength = 8;

// When the reply failed, shows its message (the not-available text offline, the network text
// otherwise) with an OK that closes it and answers true; the screen then leaves its lists as they were.
bool ShowFailure(UICommonMessageWindow* message, eNetworkError error);

// A comment the device sends: no character outside the basic plane.
bool IsSendableComment(std::string_view comment);

// Menu plate icons of the friend windows.
enum class eFriendIcon : int {
    MenuFriendIcon = 3,
    FriendSearchIcon = 13,
    FriendListIcon = 14,
    FriendCommentIcon = 16,
    FriendNameSearchIcon = 17,
    FriendRecommendIcon = 18,
    FriendLobiIcon = 19,
};
void SetIcon(engine::GameObject* layout, std::string_view path, eFriendIcon icon);

// The list window pushed onto the stack, with its controller.
UICommonListWindow* PushListWindow(UIPopupWindowStacker* stacker, const std::string& pref);

// The supporter plate of a row of the friend lists.
SupporterInfoViewController* Plate(engine::GameObject* row);

// Fills a row's plate with the player and binds its select and information buttons; a recycled
// row forgets the buttons of the player it showed before.
SupporterInfoViewController* FillPlate(engine::GameObject* row,
                                       std::shared_ptr<PlayerQuestSupporterInfo> player,
                                       std::function<void()> onSelect, std::function<void()> onInfo);

// The closing state of the supporter monster window over a friend list.
inline constexpr const char* kMonsterInfoCloseState = "friend_list_composition_winA_out";

// The supporter monster window pushed onto the stack for the player and opened, with a popup
// closer playing kMonsterInfoCloseState; none when the template is missing.
SupporterMonsterInfoController* PushMonsterInfo(UIPopupWindowStacker* stacker, const std::string& pref,
                                                std::shared_ptr<PlayerQuestSupporterInfo> player);

}  // namespace friend_screen
