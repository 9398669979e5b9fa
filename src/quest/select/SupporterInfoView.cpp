/*
 * Connects a supporter plate's widgets to code and writes one candidate's data into them. Bind
 * looks the parts up by node name once, and Fill can then be called again for each new candidate.
 * The same Fill serves the plates in the list and the header of the monster information window.
 */
#include "quest/select/SupporterInfoView.h"

#include "quest/select/SupporterInfoViewController.h"

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterThumbnailController.h"

namespace pv = party_view;

SupporterInfoView SupporterInfoView::Bind(engine::GameObject* root) {
    SupporterInfoView v;
    // A null root, as from a failed instantiation, yields a view whose refs are all empty.
    if (!root) return v;
    v.animator = root->GetComponent<engine::Animator>();
    v.friendUIRoot = pv::FindDeep(root, "friendUIRoot");
    v.distLevelNearRoot = pv::FindDeep(root, "distLevelNearRoot");
    v.distLevelVeryNearRoot = pv::FindDeep(root, "distLevelVeryNearRoot");
    v.friendBug = pv::FindDeep(root, "friend_bug");
    v.monsterThumbnailRoot = pv::Node(root, "monsterThumbnailRoot");
    v.selectButton = pv::Part<engine::Button>(root, "selectButton");
    v.infoButton = pv::Part<engine::Button>(root, "infoButton");
    v.playerRankText = pv::Part<engine::Text>(root, "playerRankText");
    v.playerNameText = pv::Part<engine::Text>(root, "playerNameText");
    v.messageText = pv::Part<engine::Text>(root, "messageText");
    v.lastLoginDateText = pv::Part<engine::Text>(root, "lastLoginDateText");
    return v;
}

// Leaves friendBug alone; the owning controller switches that mark itself.
void SupporterInfoView::Fill(const PlayerQuestSupporterInfo& info, engine::DateTime now) const {
    pv::SetText(playerRankText, engine::Format(TextManager::GetText(AllText::CommonRankFormat), info.rank));
    pv::SetText(playerNameText, info.name);
    pv::SetText(messageText, info.comment);
    // Passes a time span, not a date: at 12:00 a login from 09:30 is 2 h 30 min ago and is shown
    // with the hours text and 2.
    pv::SetText(lastLoginDateText, SupporterInfoViewController::LastLoginText(now - info.lastLoginTime));
    pv::SetActive(friendUIRoot, info.isFriend);
    if (engine::Transform* root = monsterThumbnailRoot.Get()) {
        // Clears the thumbnail of an earlier fill, which would otherwise pile up under the new
        // one. Counting down keeps the remaining indexes valid whether or not a destroyed child
        // leaves the list at once.
        for (int i = root->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(root->GetChild(i)->gameObject());
        if (MonsterThumbnailController* thumb = pv::MakeThumbnail(root))
            thumb->SetMonsterInfo(info.monsterInfo.get());
    }
    // The two marks exclude each other: 3 shows very near, 2 shows near and 1 shows neither. Other
    // levels leave both as they were.
    if (info.userDistanceLevel == 3 || info.userDistanceLevel == 2) {
        pv::SetActive(distLevelVeryNearRoot, info.userDistanceLevel == 3);
        pv::SetActive(distLevelNearRoot, info.userDistanceLevel == 2);
    } else if (info.userDistanceLevel == 1) {
        pv::SetActive(distLevelVeryNearRoot, false);
        pv::SetActive(distLevelNearRoot, false);
    }
}
