#include "quest/select/SupporterInfoViewController.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/UIUtil.h"

namespace pv = party_view;

SupporterInfoView SupporterInfoView::Bind(engine::GameObject* root) {
    SupporterInfoView v;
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

std::string SupporterInfoViewController::LastLoginText(engine::TimeSpan elapsed) {
    if (elapsed.Days() < 1) {
        if (elapsed.Hours() < 1)
            return engine::Format(TextManager::GetText(AllText::FriendLoginTimeMinutes),
                                  std::max(0, static_cast<int>(elapsed.TotalMinutes())));
        return engine::Format(TextManager::GetText(AllText::FriendLoginTimeHours),
                              static_cast<int>(elapsed.TotalHours()));
    }
    return engine::Format(TextManager::GetText(AllText::FriendLoginTimeDays),
                          static_cast<int>(elapsed.TotalDays()));
}

void SupporterInfoView::Fill(const PlayerQuestSupporterInfo& info, engine::DateTime now) const {
    pv::SetText(playerRankText, engine::Format(TextManager::GetText(AllText::CommonRankFormat), info.rank));
    pv::SetText(playerNameText, info.name);
    pv::SetText(messageText, info.comment);
    pv::SetText(lastLoginDateText, SupporterInfoViewController::LastLoginText(now - info.lastLoginTime));
    pv::SetActive(friendUIRoot, info.isFriend);
    if (engine::Transform* root = monsterThumbnailRoot.Get()) {
        for (int i = root->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(root->GetChild(i)->gameObject());
        if (MonsterThumbnailController* thumb = pv::MakeThumbnail(root))
            thumb->SetMonsterInfo(info.monsterInfo.get());
    }
    if (info.userDistanceLevel == 3 || info.userDistanceLevel == 2) {
        pv::SetActive(distLevelVeryNearRoot, info.userDistanceLevel == 3);
        pv::SetActive(distLevelNearRoot, info.userDistanceLevel == 2);
    } else if (info.userDistanceLevel == 1) {
        pv::SetActive(distLevelVeryNearRoot, false);
        pv::SetActive(distLevelNearRoot, false);
    }
}

void SupporterInfoViewController::Awake() {
    view = SupporterInfoView::Bind(engine::Template::Instantiate(viewTemplate, transform()));
    if (engine::Button* b = view.selectButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](SupporterInfoViewController& s) { s.OnSelectButtonClick(); }));
    if (engine::Button* b = view.infoButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](SupporterInfoViewController& s) { s.OnInfoButtonClick(); }));
    VerminMarkActive(false);
}

void SupporterInfoViewController::SetSupporterInfo(std::shared_ptr<PlayerQuestSupporterInfo> info) {
    supporterInfo = std::move(info);
    if (supporterInfo) view.Fill(*supporterInfo, GlobalMgr::GetNow());
}

void SupporterInfoViewController::VerminMarkActive(bool active) {
    pv::SetActive(view.friendBug, active);
}

void SupporterInfoViewController::Open(std::function<void()> onEnd) {
    pv::PlayAndCall(*this, view.animator, view.openAnimatorStateName, std::move(onEnd));
}
void SupporterInfoViewController::Close(std::function<void()> onEnd) {
    pv::PlayAndCall(*this, view.animator, view.closeAnimatorStateName, std::move(onEnd));
}
void SupporterInfoViewController::OnSelectButtonClick() {
    if (selectButtonClickDelegate) selectButtonClickDelegate(supporterInfo);
}
void SupporterInfoViewController::OnInfoButtonClick() {
    if (infoButtonClickDelegate) infoButtonClickDelegate(supporterInfo);
}
