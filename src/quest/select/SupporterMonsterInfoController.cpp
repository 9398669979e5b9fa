/*
 * Fills and runs the window that shows a candidate together with the lent monster. Open writes all
 * texts of both skill lists at once, for every page, and then resets both lists to the summary.
 * The info buttons afterwards only switch which of those texts are visible, so paging needs no new
 * data lookup. Each list keeps its own mode. Closing is left to the owner, which hears about it
 * through closeButtonClickDelegate.
 */
#include "quest/select/SupporterMonsterInfoController.h"

#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace pv = party_view;

void SupporterMonsterInfoController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(viewTemplate, transform());
    view = SupporterMonsterInfoView::Bind(go);
    m_FriendBug = pv::FindDeep(go, "friend_bug");
    // Hidden from the start; filling in a supporter does not change this mark.
    VerminMarkActive(false);
    if (engine::Button* b = view.activeSkillInfoButton.Get())
        UIUtil::SetButtonClickListener(b, engine::IfAlive(this, [](SupporterMonsterInfoController& s) {
                                           s.OnActiveSkillInfoButtonClick();
                                       }));
    if (engine::Button* b = view.passiveSkillInfoButton.Get())
        UIUtil::SetButtonClickListener(b, engine::IfAlive(this, [](SupporterMonsterInfoController& s) {
                                           s.OnPassiveSkillInfoButtonClick();
                                       }));
    // The embedded supporter plate brings its own info button, and in this window it serves as the
    // close button.
    if (engine::Button* b = view.supporterInfoView.infoButton.Get())
        UIUtil::SetButtonClickListener(
            b, engine::IfAlive(this, [](SupporterMonsterInfoController& s) { s.OnInfoButtonClick(); }));
}

// Builds the level label for both skill lists: 12 becomes "Lv.12".
static std::string Lv(int level) {
    return engine::Format("Lv.{0}", level);
}

// With a null info the fields are not refilled, yet both lists still go back to the summary and
// the opening animation is still started.
void SupporterMonsterInfoController::Open(std::shared_ptr<PlayerQuestSupporterInfo> info,
                                          std::function<void()> onAnimationEnd) {
    supporterInfo = std::move(info);
    if (supporterInfo) {
        view.supporterInfoView.Fill(*supporterInfo, GlobalMgr::GetNow());
        // Stands in for a missing monster, so the status and skill code below needs no null checks
        // on it. It is static and const, so the reference m stays valid and one instance serves
        // all calls.
        static const PlayerMonsterInfo kNone{};
        const PlayerMonsterInfo& m = supporterInfo->monsterInfo ? *supporterInfo->monsterInfo : kNone;
        pv::SetText(view.statusHPText, std::to_string(m.maxHP));
        pv::SetText(view.statusAPText, std::to_string(m.maxAP));
        pv::SetText(view.statusAtkText, std::to_string(m.atk));
        pv::SetText(view.statusDefText, std::to_string(m.def));
        pv::SetText(view.statusSpdText, std::to_string(m.spd));
        pv::SetText(view.statusWisText, std::to_string(m.wis));
        pv::SetText(view.statusGutText, std::to_string(m.gut));
        MonsterDataManager* data = MonsterDataManager::Instance();
        // A monster without master data counts as Void. The element matters further down, where it
        // goes into the AP cost.
        const eElement ownElement = m.monsterMaster() ? m.monsterMaster()->element : eElement::Void;
        // Without a factory only icons and colours are skipped; the texts are still written.
        UIFactory* factory = UIFactory::Exists() ? UIFactory::Instance() : nullptr;
        // Walks the slots, not the skills, so that unused slots get hidden. With 4 skill ids,
        // slots 0 to 3 look theirs up, while slot 4 fails 4 < 4 and stays without a skill. Ids
        // beyond the last slot are not shown.
        for (int i = 0; i < SupporterMonsterInfoView::kSkillNum; ++i) {
            const auto& slot = view.activeSkillViewList[i];
            auto skill = i < int(m.activeSkillIDList.size())
                             ? data->GetActiveSkillMasterInfo(m.activeSkillIDList[i])
                             : nullptr;
            // Runs before the continue, so a slot shown for an earlier candidate is hidden when
            // this one has no skill there. An id whose lookup finds nothing hides its slot as
            // well.
            pv::SetActive(slot.root, skill != nullptr);
            if (!skill) continue;
            if (engine::Image* icon = slot.iconImage.Get())
                if (factory) icon->sprite = factory->GetSkillIconSprite(skill.get());
            pv::SetText(slot.nameText, skill->name);
            pv::SetText(slot.descriptionText, skill->description);
            pv::SetText(slot.growthValueText, MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1));
            // Ids and levels are separate lists, so the index is checked again; a missing level
            // reads "Lv.0".
            pv::SetText(slot.skillLevelText,
                        Lv(i < int(m.activeSkillLevelList.size()) ? m.activeSkillLevelList[i] : 0));
            auto effects = data->GetActiveSkillEffectMasterInfoList(skill->activeSkillID);
            if (!effects.empty()) {
                // The first effect speaks for the whole skill: its target type gives both the text
                // and the colour, even if further effects follow.
                pv::SetText(slot.targetTypeText,
                            MonsterLogic::GetActiveSkillTargetText(effects[0]->targetType, true));
                if (engine::Text* t = slot.targetTypeText.Get())
                    if (factory) t->color = factory->GetActiveSkillTargetTextColor(effects[0]->targetType);
            }
            // The cost shown is worked out from the base cost, the action type and both elements,
            // so the same skill can show different costs on different monsters.
            const int cost = MonsterLogic::CalcActiveSkillAPCost(skill->apCost, skill->actionType,
                                                                 skill->element, ownElement);
            pv::SetText(slot.apCostText,
                        engine::Format(TextManager::GetText(AllText::SkillInfo_APCostFormat), cost));
            // The flag tells the factory whether this monster pays less than the base cost: with a
            // base of 20, a result of 18 passes true and 20 passes false.
            if (engine::Text* t = slot.apCostText.Get())
                if (factory) t->color = factory->GetActiveSkillAPCostTextColor(cost < skill->apCost);
        }
        // Follows the same slot and level rules as the active list, but these slots get no icon,
        // target or cost.
        for (int i = 0; i < SupporterMonsterInfoView::kSkillNum; ++i) {
            const auto& slot = view.passiveSkillViewList[i];
            auto skill = i < int(m.passiveSkillIDList.size())
                             ? data->GetPassiveSkillMasterInfo(m.passiveSkillIDList[i])
                             : nullptr;
            pv::SetActive(slot.root, skill != nullptr);
            if (!skill) continue;
            pv::SetText(slot.nameText, skill->name);
            pv::SetText(slot.passiveLevelText,
                        Lv(i < int(m.passiveSkillLevelList.size()) ? m.passiveSkillLevelList[i] : 0));
            pv::SetText(slot.descriptionText, skill->description);
            pv::SetText(slot.growthValueText, MonsterLogic::CreatePassiveSkillGrowthValueText(*skill));
        }
    }
    // Needed on every Open, because the lists may have been left on another page. These calls also
    // set the titles and the visibility of the texts written above.
    SetActiveSkillInfoMode(eMonsterSkillInfoMode::Summary);
    SetPassiveSkillInfoMode(eMonsterSkillInfoMode::Summary);
    pv::PlayAndCall(*this, view.animator, view.openAnimatorStateName, std::move(onAnimationEnd));
}

void SupporterMonsterInfoController::Close(std::function<void()> onAnimationEnd) {
    // Only starts the closing animation and passes the callback on; the stored candidate and modes
    // stay as they are.
    pv::PlayAndCall(*this, view.animator, view.closeAnimatorStateName, std::move(onAnimationEnd));
}

void SupporterMonsterInfoController::VerminMarkActive(bool active) {
    pv::SetActive(m_FriendBug, active);
}

// Shows one page of the active list. For Detail, name, target, cost and level are switched off,
// the description on and the growth value off. The skill icon is not touched and so stays on all
// pages.
void SupporterMonsterInfoController::SetActiveSkillInfoMode(eMonsterSkillInfoMode mode) {
    activeSkillInfoMode = mode;
    pv::SetText(view.activeSkillTitleText, monster_ui_util::CreateMonsterSkillInfoTitle(
                                               TextManager::GetText(AllText::CommonActiveSkill), mode));
    const bool summary = mode == eMonsterSkillInfoMode::Summary;
    // Goes through unused slots too. This does no harm to them, since just the inner texts are
    // switched and the slot root, set in Open, keeps them hidden.
    for (const auto& slot : view.activeSkillViewList) {
        pv::SetActive(slot.nameText, summary);
        pv::SetActive(slot.targetTypeText, summary);
        pv::SetActive(slot.apCostText, summary);
        pv::SetActive(slot.skillLevelText, summary);
        pv::SetActive(slot.descriptionText, mode == eMonsterSkillInfoMode::Detail);
        pv::SetActive(slot.growthValueText, mode == eMonsterSkillInfoMode::GrowthValue);
    }
}

// The passive counterpart, with a shorter summary of name and level. A text added to a passive
// slot needs a line here to belong to a page.
void SupporterMonsterInfoController::SetPassiveSkillInfoMode(eMonsterSkillInfoMode mode) {
    passiveSkillInfoMode = mode;
    pv::SetText(view.passiveSkillTitleText, monster_ui_util::CreateMonsterSkillInfoTitle(
                                                TextManager::GetText(AllText::CommonPassiveSkill), mode));
    const bool summary = mode == eMonsterSkillInfoMode::Summary;
    for (const auto& slot : view.passiveSkillViewList) {
        pv::SetActive(slot.nameText, summary);
        pv::SetActive(slot.passiveLevelText, summary);
        pv::SetActive(slot.descriptionText, mode == eMonsterSkillInfoMode::Detail);
        pv::SetActive(slot.growthValueText, mode == eMonsterSkillInfoMode::GrowthValue);
    }
}

void SupporterMonsterInfoController::OnActiveSkillInfoButtonClick() {
    // The next page is derived from the stored mode, so the setter must save it before the next
    // press.
    SetActiveSkillInfoMode(MonsterUIUtil::GetNextMonsterSkillInfoMode(activeSkillInfoMode));
}
void SupporterMonsterInfoController::OnPassiveSkillInfoButtonClick() {
    SetPassiveSkillInfoMode(MonsterUIUtil::GetNextMonsterSkillInfoMode(passiveSkillInfoMode));
}
void SupporterMonsterInfoController::OnInfoButtonClick() {
    // Does not play the closing animation itself; in the supporter menu the delegate changes the
    // state, and leaving that state closes the window.
    OnButtonClick(closeButtonClickDelegate);
}
