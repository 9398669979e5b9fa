/*
 * Opens a monster's description over the monster menu and finishes a lock toggle once the server
 * has answered. Both functions act only through the callbacks in the host, and each callback is
 * tested first, so a host may leave some of them empty.
 */
#include "monster/MonsterDescriptionHandOffs.h"

#include "data/PlayerMonsterInfo.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/BaseResponse.h"
#include "ui/BackBtnMgr.h"

namespace monster_description_hand_off {

const char* TitleKey(eMonsterDescriptionEntry entry) {
    return entry == eMonsterDescriptionEntry::PartyCandidate ? AllText::HomeDoravazUzuroTitle
                                                             : AllText::HomeMonsterCompositionTitle;
}

void ShowDescription(const MonsterDescriptionHost& host, eMonsterDescriptionEntry entry,
                     const PlayerMonsterInfo& monster, const std::function<void()>& backRequest) {
    if (host.requestFullScreen) host.requestFullScreen(true);
    if (host.openMenuBG)
        host.openMenuBG(eMonsterMenuBGIconType::Party, TextManager::GetText(TitleKey(entry)), backRequest);
    // The same callback serves the header button and the back key, so whichever is used has to
    // take this pushed entry off the stack.
    BackBtnMgr::Push(backRequest);
    if (host.openDescription) host.openDescription(monster);
}

void OnMonsterLockReply(const MonsterDescriptionHost& host, const BaseResponse& response,
                        PlayerMonsterInfo* workingMonster) {
    // The new lock state is the opposite of the working copy's, not a value read from the reply,
    // so handle each successful reply once.
    if (response.Error == eNetworkError::Success && workingMonster) {
        workingMonster->isFavorite = !workingMonster->isFavorite;
        if (host.updateMonsterLockButtonCaption) host.updateMonsterLockButtonCaption(*workingMonster);
    }
    if (host.returnToDefaultState) host.returnToDefaultState();
}

}  // namespace monster_description_hand_off
