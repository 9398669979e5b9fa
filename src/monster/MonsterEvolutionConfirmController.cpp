/*
 * Shows what the monster will be after evolving and passes the player's OK or cancel to the owner.
 * Awake builds the view and puts three copies of the same window template into it, for status,
 * active skills and passive skills. SetAfterMonsterInfo then fills them, so it must follow Awake;
 * before that there is nothing to fill and the call has no effect. Open and Close play the view's
 * animations and report back through their callbacks.
 */
#include "monster/MonsterEvolutionConfirmController.h"

#include <utility>

#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterScreenParts.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using WindowA = MonsterCompositionWindowAController;

namespace {

// Returns null when the parent is missing, the template can't be made or it lacks the component.
// Callers store the result as it is, so each later use tests its window first.
WindowA* MakeWindow(const std::string& prefab, engine::Transform* parent) {
    if (!parent) return nullptr;
    engine::GameObject* go = engine::Template::Instantiate(prefab, parent);
    return go ? go->GetComponent<WindowA>() : nullptr;
}

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void MonsterEvolutionConfirmController::Awake() {
    RegisterMonsterEvolutionComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(viewPrefab, transform()))
        view = copy->GetComponent<MonsterEvolve3View>();
    MonsterEvolve3View* v = view.Get();
    if (!v) return;
    // A pointer to the member is passed rather than a copy of the callback, because the owner may
    // assign onOK and onCancel after Awake.
    UIUtil::SetButtonClickListener(v->okButton.Get(),
                                   DelegateCall(this, &MonsterEvolutionConfirmController::onOK));
    UIUtil::SetButtonClickListener(v->cancelButton.Get(),
                                   DelegateCall(this, &MonsterEvolutionConfirmController::onCancel));
    monsterWindow = MakeWindow(windowAPrefab, v->monsterViewRoot.Get());
    activeSkillWindow = MakeWindow(windowAPrefab, v->activeSkillViewRoot.Get());
    passiveSkillWindow = MakeWindow(windowAPrefab, v->passiveSkillViewRoot.Get());
}

void MonsterEvolutionConfirmController::Open(std::function<void()> onOpen) {
    // The windows get no callback of their own; onOpen is tied to the view's animation alone, so
    // it isn't reported once per window.
    for (WindowA* w : {monsterWindow.Get(), activeSkillWindow.Get(), passiveSkillWindow.Get()})
        if (w) w->Open(nullptr);
    if (MonsterEvolve3View* v = view.Get())
        monster_parts::PlayThen(*this, v->animator, v->openAnimatorStateName, std::move(onOpen));
    else if (onOpen)
        onOpen();
}

void MonsterEvolutionConfirmController::Close(std::function<void()> onClose) {
    if (MonsterEvolve3View* v = view.Get())
        monster_parts::PlayThen(*this, v->animator, v->closeAnimatorStateName, std::move(onClose));
    else if (onClose)
        onClose();
}

void MonsterEvolutionConfirmController::SetAfterMonsterInfo(const PlayerMonsterInfo& after) {
    const auto master = after.monsterMaster();
    if (MonsterEvolve3View* v = view.Get()) {
        // Without master data the icon keeps its earlier sprite, while the name below is cleared.
        if (engine::Image* icon = v->elementIconImage.Get(); icon && master && UIFactory::Exists())
            icon->sprite = UIFactory::Instance()->GetElementIconSprite(master->element);
        monster_parts::SetText(v->monsterNameText, master ? master->name : std::string());
    }
    if (WindowA* w = monsterWindow.Get()) {
        w->SetMonsterInfo(after);
        w->SetInfoMode(eMonsterCompositionWindowAInfoMode::Status, false);
        w->SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode::Evolution);
    }
    if (WindowA* w = activeSkillWindow.Get()) {
        w->SetMonsterInfo(after);
        w->SetInfoMode(eMonsterCompositionWindowAInfoMode::ActiveSkill, false);
        w->SetActiveSkillToggleEnable(false);
    }
    // The passive skills in the active-skill layout: the window has no monster, only rows.
    if (WindowA* w = passiveSkillWindow.Get()) {
        w->SetInfoMode(eMonsterCompositionWindowAInfoMode::ActiveSkill, false);
        w->SetTitle(TextManager::GetText(AllText::CommonPassiveSkill));
        // Every row is set on each call, shown or hidden, so nothing remains from an earlier
        // monster. With two skill IDs and one level in the lists, row 0 takes its listed level,
        // row 1 falls back to level 1 and rows 2 to 5 are hidden.
        for (int i = 0; i < kPassiveRowNum; ++i) {
            const auto at = static_cast<size_t>(i);
            const auto skill = at < after.passiveSkillIDList.size()
                                   ? MonsterLogic::GetPassiveSkillMasterInfo(after.passiveSkillIDList[at])
                                   : nullptr;
            // An ID without master data hides its own row; the rows after it don't move up.
            if (!skill) {
                w->SetActiveSkillInfoVisible(i, false);
                continue;
            }
            const int level = at < after.passiveSkillLevelList.size() ? after.passiveSkillLevelList[at] : 1;
            w->SetActiveSkillInfoVisible(i, true);
            w->SetActiveSkillInfo(i, nullptr, skill->name, skill->description,
                                  MonsterLogic::CreatePassiveSkillGrowthValueText(*skill), level, "", kWhite,
                                  "", kWhite);
        }
        w->SetActiveSkillToggleEnable(false);
    }
}
