/*
 * Shows a monster's skills in two windows, the current order before and the chosen order after.
 * Awake builds both windows inside a stacked popup and forwards the toggles and the decide button
 * to callbacks. SetActiveSkillInfo fills a row of the before window and remembers the skill, and
 * SetActiveSkillOrder later uses that record to fill or blank a row of the after window. The
 * choice of positions is not made here: the owner works them out and passes them in. skillInfoList
 * links the two steps, so a skill's info has to be set before its order.
 */
#include "monster/MonsterSkillRearrangeViewController.h"

#include <algorithm>

#include "data/ActiveSkillMasterInfo.h"
#include "data/MonsterLogic.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowCController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterPartyComponents.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UIUtil.h"

using party_view::SetActive;

namespace {

constexpr engine::Color kWhite = engine::Color::white;

// Gives null for a missing root, template or component, so a layout without this window still
// works.
MonsterCompositionWindowCController* MakeBefore(const std::string& path, engine::Transform* root) {
    engine::GameObject* go = root ? engine::Template::Instantiate(path, root) : nullptr;
    return go ? go->GetComponent<MonsterCompositionWindowCController>() : nullptr;
}

MonsterCompositionWindowAController* MakeAfter(const std::string& path, engine::Transform* root) {
    engine::GameObject* go = root ? engine::Template::Instantiate(path, root) : nullptr;
    return go ? go->GetComponent<MonsterCompositionWindowAController>() : nullptr;
}

// The pointer is borrowed from the list's first entry, so callers keep the list in a local
// variable for as long as they use the effect.
const ActiveSkillEffectMasterInfo* FirstEffect(
    const std::vector<MasterRef<ActiveSkillEffectMasterInfo>>& effects) {
    return effects.empty() ? nullptr : effects[0].get();
}

}  // namespace

void MonsterSkillRearrangeViewController::Awake() {
    // The popup and both windows come from templates, so their component types are registered
    // before the first Instantiate.
    RegisterMonsterPartyComponents();
    RegisterMonsterEvolutionComponents();
    RegisterMonsterCompositionComponents();
    if (engine::GameObject* s = engine::Template::Instantiate(prefStacker, transform()))
        popupWindowStacker = s->GetComponent<UIPopupWindowStacker>();
    // The view is pushed onto the stacker rather than instantiated directly, so without a stacker
    // there is no view and no window either.
    engine::GameObject* go = popupWindowStacker ? popupWindowStacker->Push(prefView) : nullptr;
    view = go ? go->GetComponent<MonsterEvolve2View>() : nullptr;
    if (MonsterEvolve2View* v = view.Get()) {
        // This view has more than one arrow; only the centre one is shown here, between the two
        // windows.
        SetActive(v->bottomArrowRoot, false);
        SetActive(v->centerArrowRoot, true);
        SetGuideText(TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeDialogTitle));
        UIUtil::SetButtonClickListener(v->decideButton.Get(),
                                       engine::IfAlive(this, [](MonsterSkillRearrangeViewController& s) {
                                           // onDecide is looked up at the click, not copied here,
                                           // because the owner assigns it only after the view
                                           // exists.
                                           if (s.onDecide) s.onDecide();
                                       }));
        // Needs the view's root transforms, so the windows can be made only inside this check.
        beforeSkillWindow = MakeBefore(prefBeforeWindow, v->beforeSkillViewRoot.Get());
        afterSkillWindow = MakeAfter(prefAfterWindow, v->afterSkillViewRoot.Get());
    }
    if (MonsterCompositionWindowCController* before = beforeSkillWindow.Get()) {
        // Only the before window reports toggles; its row index is passed on unchanged as the
        // skill index.
        before->onSkillToggleChange =
            engine::IfAlive(this, [](MonsterSkillRearrangeViewController& s, int index, bool isOn) {
                if (s.onSkillToggleChange) s.onSkillToggleChange(index, isOn);
            });
        before->SetTitle(TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeBeforeSkillTitle));
    }
    if (MonsterCompositionWindowAController* after = afterSkillWindow.Get()) {
        after->SetInfoMode(eMonsterCompositionWindowAInfoMode::ActiveSkill, false);
        after->SetTitle(TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeAfterSkillTitle));
        // The after window only displays the result, so its toggles are turned off.
        after->SetActiveSkillToggleEnable(false);
    }
    // Hides the rows in both windows at the start. Each appears when it is first filled, so a
    // monster with two skills shows two rows in the before window.
    for (size_t i = 0; i < skillInfoList.size(); ++i) {
        const int row = static_cast<int>(i);
        if (MonsterCompositionWindowCController* before = beforeSkillWindow.Get())
            before->SetActiveSkillInfoVisible(row, false);
        if (MonsterCompositionWindowAController* after = afterSkillWindow.Get())
            after->SetActiveSkillInfoVisible(row, false);
        // An entry without a skill; SetActiveSkillOrder reads a negative order as having no row in
        // the after window.
        skillInfoList[i] = SkillInfo(-1, 0, -1);
    }
    // A starting value until the owner sets the real element, which it must do before filling rows
    // because the cost texts depend on it.
    monsterElement = eElement::Void;
}

void MonsterSkillRearrangeViewController::Open(Action onAnimationEnd) {
    MonsterEvolve2View* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    // Only the view's own animation carries the callback. The two windows below get an empty one,
    // so the caller is told once and not three times.
    party_view::PlayAndCall(*this, v->animator, v->openAnimatorStateName, std::move(onAnimationEnd));
    if (MonsterCompositionWindowCController* before = beforeSkillWindow.Get()) before->Open(nullptr);
    if (MonsterCompositionWindowAController* after = afterSkillWindow.Get()) after->Open(Action());
}

void MonsterSkillRearrangeViewController::Close(Action onAnimationEnd) {
    MonsterEvolve2View* v = view.Get();
    if (!v) {
        // With no view there is nothing to wait for, so the callback runs now and the caller's
        // sequence goes on.
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    party_view::PlayAndCall(*this, v->animator, v->closeAnimatorStateName, std::move(onAnimationEnd));
    // Both windows start closing along with the view; the callback does not wait for them
    // separately.
    if (MonsterCompositionWindowCController* before = beforeSkillWindow.Get()) before->Close(nullptr);
    if (MonsterCompositionWindowAController* after = afterSkillWindow.Get()) after->Close(nullptr);
}

// Compares the cost worked out for the given element with the skill's base cost. A base of 10 and
// a result of 8 gives true, while a result of 10 gives false, since an equal cost is no reduction.
bool MonsterSkillRearrangeViewController::IsAPCostReduced(const ActiveSkillMasterInfo& skill,
                                                          eElement element) {
    return MonsterLogic::CalcActiveSkillAPCost(skill.apCost, skill.actionType, skill.element, element) <
           skill.apCost;
}

void MonsterSkillRearrangeViewController::SetActiveSkillInfo(int index, int skillID, int skillLevel) {
    // An index outside the list is dropped before it is used, so neither the record nor a window
    // row is touched.
    if (index < 0 || index >= static_cast<int>(skillInfoList.size())) return;
    SkillInfo& info = skillInfoList[static_cast<size_t>(index)];
    // Recorded even when the before window is missing, because SetActiveSkillOrder looks up the
    // skill by this ID and shows this level.
    info.id = skillID;
    info.level = skillLevel;
    MonsterCompositionWindowCController* before = beforeSkillWindow.Get();
    if (!before) return;
    if (MasterRef<ActiveSkillMasterInfo> skill = MonsterLogic::GetActiveSkillMasterInfo(skillID)) {
        const auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(skill->activeSkillID);
        // The target text comes from the first effect only; a skill without effects gets an empty
        // text.
        const ActiveSkillEffectMasterInfo* effect = FirstEffect(effects);
        before->SetActiveSkillInfo(
            index, UIFactory::Instance()->GetSkillIconSprite(skill.get()), skill->name, skill->description,
            MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1), skillLevel,
            effect ? MonsterLogic::GetActiveSkillTargetText(effect->targetType, true) : std::string(),
            MonsterEvolutionSkillSelectController::MakeAPCostText(*skill, monsterElement));
    } else {
        // No master data for this ID: the row gets no icon and empty texts but is still shown, so
        // the row numbers keep matching the skill indexes.
        before->SetActiveSkillInfo(index, nullptr, "", "", "", skillLevel, "", "");
    }
    // A newly filled row starts without an order number.
    before->SetActiveSkillOrder(index, -1);
    before->SetActiveSkillInfoVisible(index, true);
}

// Moves a skill to a row of the after window, or out of it when skillOrder is negative. For a
// skill at order 0, passing -1 blanks row 0 and stores -1; passing 1 afterwards fills row 1 and
// leaves row 0 alone.
void MonsterSkillRearrangeViewController::SetActiveSkillOrder(int index, int skillOrder) {
    if (index < 0 || index >= static_cast<int>(skillInfoList.size())) return;
    SkillInfo& info = skillInfoList[static_cast<size_t>(index)];
    if (MonsterCompositionWindowCController* before = beforeSkillWindow.Get())
        before->SetActiveSkillOrder(index, skillOrder);
    MonsterCompositionWindowAController* after = afterSkillWindow.Get();
    // The row of the old place is blanked but stays shown.
    if (after && info.order >= 0)
        after->SetActiveSkillInfo(info.order, nullptr, "", "", "", 0, "", kWhite, "", kWhite);
    // Must follow the blanking above, which still needs the old position to find the right row.
    info.order = skillOrder;
    // A freed skill has no new row to fill, so the work ends once the old row is blank and the
    // record updated.
    if (skillOrder < 0 || !after) return;
    MasterRef<ActiveSkillMasterInfo> skill = MonsterLogic::GetActiveSkillMasterInfo(info.id);
    // Without master data the new row is left as it is, though the order number and the record
    // have already changed.
    if (!skill) return;
    const auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(skill->activeSkillID);
    const ActiveSkillEffectMasterInfo* effect = FirstEffect(effects);
    UIFactory* factory = UIFactory::Instance();
    // Unlike the before window, this one also takes colours: one for the target type, white
    // without an effect, and one that depends on whether the element lowers the AP cost.
    after->SetActiveSkillInfo(
        skillOrder, factory->GetSkillIconSprite(skill.get()), skill->name, skill->description,
        MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1), info.level,
        effect ? MonsterLogic::GetActiveSkillTargetText(effect->targetType, true) : std::string(),
        effect ? factory->GetActiveSkillTargetTextColor(effect->targetType) : kWhite,
        MonsterEvolutionSkillSelectController::MakeAPCostText(*skill, monsterElement),
        factory->GetActiveSkillAPCostTextColor(IsAPCostReduced(*skill, monsterElement)));
    // Needed the first time a position is used, since Awake hid the row. Freeing the position
    // later blanks the row but does not hide it again.
    after->SetActiveSkillInfoVisible(skillOrder, true);
}

// Null without a view or a button, so callers must check the result.
engine::Button* MonsterSkillRearrangeViewController::DecideButton() const {
    const MonsterEvolve2View* v = view.Get();
    return v ? v->decideButton.Get() : nullptr;
}

// Takes the decision from the owner, which compares the chosen positions with the number of
// skills.
void MonsterSkillRearrangeViewController::SetDecideButtonEnabled(bool enabled) {
    if (engine::Button* b = DecideButton()) b->interactable = enabled;
}

void MonsterSkillRearrangeViewController::SetGuideText(const std::string& text) {
    if (MonsterEvolve2View* v = view.Get()) party_view::SetText(v->guideText, text);
}
// Switches the guide text without clearing it, so the same wording is there when it is shown
// again.
void MonsterSkillRearrangeViewController::SetGuideTextVisible(bool visible) {
    if (MonsterEvolve2View* v = view.Get()) SetActive(v->guideText, visible);
}
