/*
 * Fills one quest plate from master data and the player's record of that quest. Awake instantiates
 * the template and binds its parts, so it has to run before the setters have anything to write to.
 * SetQuestInfo and SetTutorialInfo store the quest whose id a tap later reports, and
 * ChangeQuestInfo switches pages. The new and clear marks depend on both the quest and the page,
 * so these methods and the tap handler go through UpdateMarks.
 */
#include "quest/select/QuestInfoViewController.h"

#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "quest/runtime/QuestDataManager.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace pv = party_view;

void QuestInfoViewController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    // Without a template the view keeps its empty references and no tap listener is set.
    if (!go) return;
    view = QuestInfoView::Bind(go);
    if (engine::Button* b = view.selectButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](QuestInfoViewController& s) { s.OnSelectButtonClick(); }));
}

void QuestInfoViewController::Open(std::function<void()> onOpenAnimationEnd) {
    pv::PlayAndCall(*this, view.animator, view.openAnimatorStateName, std::move(onOpenAnimationEnd));
}

void QuestInfoViewController::Close(std::function<void()> onCloseAnimationEnd) {
    pv::PlayAndCall(*this, view.animator, view.closeAnimatorStateName, std::move(onCloseAnimationEnd));
}

// The marks belong to page 0: callers pass whether that page is showing, and the flags decide
// which mark appears.
void QuestInfoViewController::UpdateMarks(bool visible) {
    pv::SetActive(view.newIconImage, visible && isNew);
    pv::SetActive(view.clearIconImage, visible && isClear);
}

void QuestInfoViewController::SetQuestInfo(const QuestMasterInfo& quest, const PlayerQuestInfo* questInfo,
                                           int questPlayCost, bool isRaidBossEncounter) {
    questMast = quest;
    // No record counts as new and not cleared. A record that has been checked but not cleared
    // shows neither mark.
    isNew = !questInfo || !questInfo->IsCheck();
    isClear = questInfo && questInfo->IsClear();
    isTutorial = false;
    const PlayerQuestInfo none{};
    // A missing record is judged as a default one. A raid boss encounter disables the button
    // whatever the quest's own conditions say.
    const bool enabled =
        PlayerLogic::IsQuestSelectable(questInfo ? *questInfo : none, quest) && !isRaidBossEncounter;

    pv::SetText(view.questNameText, quest.questName);
    UpdateMarks(m_Page == 0);
    pv::SetInteractable(view.selectButton, enabled);
    pv::SetText(view.winConditionText, quest.successRuleText);
    pv::SetText(view.loseConditionText, quest.failureRuleText);
    pv::SetText(view.startConditionText, "");
    // The cost is shown only on a plate that can be chosen, and a template may lack this part.
    if (view.bpRoot) {
        view.bpRoot->SetActive(enabled);
        if (enabled)
            pv::SetText(view.bpText,
                        engine::Format(TextManager::GetText(AllText::HomeQuestSelectCostFormat),
                                       quest.questPlayCost, questPlayCost - quest.questPlayCost));
    }
    PlaceRewardIcon(quest, view.itemRoot.Get());
    // The four object pairs go to the four slots in order; a quest without a pickup row leaves the
    // slots as they are.
    if (auto pickup = QuestDataManager::Instance()->GetQuestPickupRewardMasterInfo(quest.pickupID)) {
        const std::pair<eObjectType, int> pairs[] = {{pickup->object1Type, pickup->object1ID},
                                                     {pickup->object2Type, pickup->object2ID},
                                                     {pickup->object3Type, pickup->object3ID},
                                                     {pickup->object4Type, pickup->object4ID}};
        for (int i = 0; i < QuestInfoView::kPickupNum; ++i)
            SetPickupIcon(pairs[i].first, view.questPickupIconRoot[i].Get(), pairs[i].second);
    }
    pv::SetText(view.startConditionText, StartConditionText(quest, false));
}

// Fills only the name and the marks. A tutorial is either new or cleared, so the two flags are
// opposites here.
void QuestInfoViewController::SetTutorialInfo(const QuestMasterInfo& quest, bool cleared) {
    questMast = quest;
    pv::SetText(view.questNameText, quest.questName);
    isClear = cleared;
    isNew = !cleared;
    UpdateMarks(m_Page == 0);
    isTutorial = true;
}

void QuestInfoViewController::ChangeQuestInfo(int quest_info_num) {
    // Remembered so that a later SetQuestInfo, SetTutorialInfo or tap does not bring the marks
    // back on another page. A number outside 0 to 2 hides all three pages.
    m_Page = quest_info_num;
    UpdateMarks(quest_info_num == 0);
    for (int i = 0; i < QuestInfoView::kPageNum; ++i)
        pv::SetActive(view.questInfoRoot[i], i == quest_info_num);
}

static void PlaceIcon(eObjectType type, int id, engine::Transform* parent) {
    UIFactory* factory = UIFactory::Instance();
    if (!factory || !parent) return;
    // The callback captures only type and id and asks for the factory again when it runs, as the
    // factory may be gone by then.
    engine::GameObject* icon = factory->MakeObjectIcon(type, id, nullptr, [type, id] {
        if (UIFactory* f = UIFactory::Instance()) f->ShowObjectDescription(type, id);
    });
    if (icon) icon->transform()->SetParent(parent, false);
}

void QuestInfoViewController::SetPickupIcon(eObjectType type, engine::Transform* item_root, int type_id) {
    // A negative type marks an empty slot, which gets no icon.
    if (static_cast<int>(type) < 0) return;
    PlaceIcon(type, type_id, item_root);
}

void QuestInfoViewController::PlaceRewardIcon(const QuestMasterInfo& quest, engine::Transform* parent) {
    // A quest without a reward row shows no icon.
    if (auto reward =
            QuestDataManager::Instance()->GetQuestAchievementRewardMasterInfo(quest.achievementRewardID))
        PlaceIcon(reward->objectType, reward->objectID, parent);
}

// Picks the text for the quest's order type and fills in its value; an unlisted type gets the "no
// condition" text. It is static, so other screens can use it without a plate.
std::string QuestInfoViewController::StartConditionText(const QuestMasterInfo& q, bool itemOrderEmpty) {
    auto text = [](const char* key) { return TextManager::GetText(key); };
    switch (q.orderType()) {
        case eQuestOrderType::MonsterCategory:
            // The inner Format makes the category text, which then becomes the argument of the
            // condition text.
            return engine::Format(text(AllText::QuestOrderConditionMonsterCategoryFormat),
                                  engine::Format(text(AllText::CommonMonsterCategoryFormat),
                                                 static_cast<int>(q.orderMonsterCategory)));
        case eQuestOrderType::PassiveSkill: {
            auto skill =
                MonsterDataManager::Instance()->GetPassiveSkillMasterInfo(q.orderMonsterPassiveSkillID);
            // If the skill row is missing the sentence is kept with an empty name; the item case
            // below does the same.
            return engine::Format(text(AllText::QuestOrderConditionPassiveSkillFormat),
                                  skill ? skill->name : "");
        }
        case eQuestOrderType::PartyCost:
            return engine::Format(text(AllText::QuestOrderConditionPartyCostFormat), q.orderPartyCost);
        case eQuestOrderType::PartyMemberNum:
            return engine::Format(text(AllText::QuestOrderConditionPartyMemberNumFormat),
                                  q.orderPartyMemberNum);
        case eQuestOrderType::PlayerRank:
            // A bound below 1 counts as not set. Min 0 and max 20 gives the maximum text, min 5
            // and max 20 the range, min 5 and max 0 the minimum text. With both unset the first
            // branch is still the one taken.
            if (q.orderPlayerRankMin < 1)
                return engine::Format(text(AllText::QuestOrderConditionPlayerRankMaxFormat),
                                      q.orderPlayerRankMax);
            if (q.orderPlayerRankMax > 0)
                return engine::Format(text(AllText::QuestOrderConditionPlayerRankRangeFormat),
                                      q.orderPlayerRankMin, q.orderPlayerRankMax);
            return engine::Format(text(AllText::QuestOrderConditionPlayerRankMinFormat),
                                  q.orderPlayerRankMin);
        case eQuestOrderType::Item: {
            if (itemOrderEmpty) return "";
            auto item = ItemDataManager::Instance()->GetItemMasterInfo(q.orderItemID);
            return engine::Format(text(AllText::QuestOrderConditionItemFormat), item ? item->name : "");
        }
        default:
            return text(AllText::QuestOrderConditionNone);
    }
}

void QuestInfoViewController::OnSelectButtonClick() {
    // The first tap on a new tutorial turns its mark to cleared at once, before the delegate runs.
    // An ordinary quest's marks change only through SetQuestInfo.
    if (isTutorial && isNew) {
        isClear = true;
        isNew = false;
        UpdateMarks(m_Page == 0);
    }
    if (selectButtonClickDelegate) selectButtonClickDelegate(questMast.questID);
}
