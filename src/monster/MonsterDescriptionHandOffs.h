#pragma once

#include <functional>
#include <string>

#include "monster/MonsterMenuBGController.h"

struct BaseResponse;
struct PlayerMonsterInfo;

// What the monster menu lends the hand-offs around its description screen.
struct MonsterDescriptionHost {
    // Keeps the top bar and the header; true hides the menu background and the bottom bar.
    std::function<void(bool)> requestFullScreen;
    std::function<void(eMonsterMenuBGIconType, const std::string& title, std::function<void()> back)>
        openMenuBG;
    // The description for viewing only: no feed, lock, previous, next or rearrangement button.
    std::function<void(const PlayerMonsterInfo&)> openDescription;
    std::function<void(const PlayerMonsterInfo&)> updateMonsterLockButtonCaption;
    // The description screen back in its default sub-state.
    std::function<void()> returnToDefaultState;
};

// The screens a description is opened from once its model has loaded.
enum class eMonsterDescriptionEntry { CompositionBase, CompositionFeed, PartyCandidate };

namespace monster_description_hand_off {

// The header title of an entry (a text key).
const char* TitleKey(eMonsterDescriptionEntry entry);

// Shows the description of `monster` from `entry`: full screen, the header with the party icon and
// the entry's title, and `backRequest` as the header's back button and on the back-key stack.
void ShowDescription(const MonsterDescriptionHost& host, eMonsterDescriptionEntry entry,
                     const PlayerMonsterInfo& monster, const std::function<void()>& backRequest);

// The lock toggle's answer: on success the working copy's monster flips its lock and the caption
// follows; in every case the description returns to its default sub-state.
void OnMonsterLockReply(const MonsterDescriptionHost& host, const BaseResponse& response,
                        PlayerMonsterInfo* workingMonster);

}  // namespace monster_description_hand_off
