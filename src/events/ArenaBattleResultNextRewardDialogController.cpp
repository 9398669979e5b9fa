/*
 * Fills a dialog with two reward blocks, reached and next, and plays its opening and closing
 * animations. Awake instantiates the view and stores its parts in m_View; SetPointReward then
 * sends both lists through the same InitRewardUI and adds the missing points. The parts have to be
 * bound before SetPointReward, which writes only to what Awake has stored.
 */
#include "events/ArenaBattleResultNextRewardDialogController.h"

#include "events/ArenaBattleResultPointDialogController.h"

#include "data/CommonLogic.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ObjectDataFactory.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UIFactory.h"

using party_view::FindDeep;
using party_view::Part;
using party_view::SetActive;
using party_view::SetText;

void ArenaBattleResultNextRewardDialogController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform());
    // Without a view all references in m_View stay empty.
    if (!go) return;
    m_View.animator = go->GetComponent<engine::Animator>();
    // The strings are the names by which the parts are looked up in the template, so renaming a
    // node there means changing it here as well.
    m_View.rewardNameText = Part<engine::Text>(go, "rewardNameText");
    m_View.otherRewardNoticeText = Part<engine::Text>(go, "otherRewardNoticeText");
    m_View.rewardIconRoot = party_view::Node(go, "rewardIconRoot");
    m_View.nextRewardNameText = Part<engine::Text>(go, "nextRewardNameText");
    m_View.otherNextRewardNoticeText = Part<engine::Text>(go, "otherNextRewardNoticeText");
    m_View.nextRewardIconRoot = party_view::Node(go, "nextRewardIconRoot");
    m_View.nextPointRoot = FindDeep(go, "nextPointRoot");
    m_View.nextPointText = Part<engine::Text>(go, "nextPointText");
}

void ArenaBattleResultNextRewardDialogController::SetPointReward(const RewardList& reached,
                                                                 const RewardList& next, int currentPoint) {
    InitRewardUI(reached, m_View.rewardIconRoot.Get(), m_View.rewardNameText, m_View.otherRewardNoticeText);
    InitRewardUI(next, m_View.nextRewardIconRoot.Get(), m_View.nextRewardNameText,
                 m_View.otherNextRewardNoticeText);
    // Has to come before the call of front() below, which is undefined on an empty vector. With no
    // further reward the whole points block is hidden.
    if (next.empty()) {
        SetActive(m_View.nextPointRoot, false);
        return;
    }
    SetActive(m_View.nextPointRoot, true);
    // With a next reward at 500 points and currentPoint 420 this shows "80". The points come from
    // the first entry, name and icon from the last, so both describe one reward step when the
    // entries share the same eventPoint.
    SetText(m_View.nextPointText, std::to_string(next.front().eventPoint - currentPoint));
}

// The last reward of the list stands for all of them; the notice says there are more.
void ArenaBattleResultNextRewardDialogController::InitRewardUI(const RewardList& list,
                                                               engine::Transform* iconRoot,
                                                               const engine::Ref<engine::Text>& nameText,
                                                               const engine::Ref<engine::Text>& noticeText) {
    // An empty list has no back(), so the block gets the "nothing" text and the method ends here.
    if (list.empty()) {
        SetText(nameText, TextManager::GetText(AllText::CommonNothing));
        return;
    }
    const EventPointRewardMasterInfo& last = list.back();
    std::unique_ptr<ObjectData> object =
        ObjectDataFactory::Create(last.rewardType, last.rewardID, last.rewardNum);
    // When the factory yields no object, name and icon stay as they are, while the notice below is
    // still set from the length of the list.
    if (object) {
        // Copied into locals because the tap handler captures them by value: object is destroyed
        // when this method returns, long before a tap.
        const eObjectType type = object->objectType();
        const int id = object->objectID();
        if (UIFactory* factory = UIFactory::Instance())
            if (engine::GameObject* icon = factory->MakeObjectIcon(type, id, nullptr, [type, id] {
                    // The factory is asked for again at the tap instead of being captured, so the
                    // handler holds no pointer to it.
                    if (UIFactory* f = UIFactory::Instance()) f->ShowObjectDescription(type, id);
                }))
                icon->transform()->SetParent(iconRoot, false);
        // A missing name or count becomes an empty string, but the blank between the two stays.
        SetText(nameText, engine::Format("{0} {1}", object->objectName().value_or(""),
                                         object->objectNumWithUnit().value_or("")));
    }
    // One reward hides the notice; two or more show it.
    SetActive(noticeText, list.size() > 1);
}

void ArenaBattleResultNextRewardDialogController::Open(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.openAnimatorStateName, std::move(onAnimationEnd));
}

void ArenaBattleResultNextRewardDialogController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeAnimatorStateName, std::move(onAnimationEnd));
}
