/*
 * Drives a window of active skill rows. Awake builds the view from a template and wires its button
 * and toggles; the setters then write straight into that view, with Row checking the index for the
 * per-row calls. Without a view the setters change nothing on screen, while Open and Close still
 * run their callback. The title and the detail mode are stored here, because the title text is
 * made from both.
 */
#include "monster/MonsterCompositionWindowCController.h"

#include <utility>

#include "engine/assets/Template.h"
#include "monster/MonsterScreenParts.h"
#include "ui/SoundManager.h"

using namespace monster_parts;

void MonsterCompositionWindowCController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = go ? go->GetComponent<MonsterCompositionWindowCView>() : nullptr;
    MonsterCompositionWindowCView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(
        v->activeSkillInfoButton.Get(),
        engine::IfAlive(this, &MonsterCompositionWindowCController::OnActiveSkillInfoButtonClick));
    // Needs the view, so it comes after the template is built; it brings rows and title in line
    // with Summary before the first click.
    SetActiveSkillInfoMode(eMonsterSkillInfoMode::Summary);
    for (size_t i = 0; i < v->activeSkillViewList.size(); ++i) {
        // Captured by value, because the listener runs long after the loop variable is gone.
        const int row = static_cast<int>(i);
        UIUtil::SetToggleListener(
            v->activeSkillViewList[i].checkToggle.Get(),
            engine::IfAlive(this, [row](MonsterCompositionWindowCController& self, bool isOn) {
                // With no listener set, the click sound is skipped together with the callback.
                if (!self.onSkillToggleChange) return;
                self.onSkillToggleChange(row, isOn);
                SoundManager::PlaySE("COMMON_CHECK", false);
            }));
    }
}

void MonsterCompositionWindowCController::Open(Action onAnimationEnd) {
    MonsterCompositionWindowCView* v = view.Get();
    if (!v) {
        // With no window to animate, the callback runs at once, so a caller waiting for the end
        // can go on.
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    PlayThen(*this, v->animator, v->openAnimatorStateName, std::move(onAnimationEnd));
}

void MonsterCompositionWindowCController::Close(Action onAnimationEnd) {
    MonsterCompositionWindowCView* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    PlayThen(*this, v->animator, v->closeAnimatorStateName, std::move(onAnimationEnd));
}

void MonsterCompositionWindowCController::SetTitle(const std::string& text) {
    // Stored even without a view, since a later mode change builds the title text from it again.
    title = text;
    if (MonsterCompositionWindowCView* v = view.Get())
        SetText(v->titleText, SkillInfoTitle(title, activeSkillInfoMode));
}

void MonsterCompositionWindowCController::SetActiveSkillInfoMode(eMonsterSkillInfoMode mode) {
    activeSkillInfoMode = mode;
    MonsterCompositionWindowCView* v = view.Get();
    if (!v) return;
    for (const auto& row : v->activeSkillViewList)
        ApplySkillInfoMode({row.nameText.Get(), row.levelText.Get(), row.targetTypeText.Get(),
                            row.apCostText.Get(), row.descriptionText.Get(), row.growthValueText.Get()},
                           mode);
    SetText(v->titleText, SkillInfoTitle(title, activeSkillInfoMode));
}

void MonsterCompositionWindowCController::OnActiveSkillInfoButtonClick() {
    // Steps from the current mode to its successor; the setter then repaints rows and title, so
    // the button needs no state of its own.
    SetActiveSkillInfoMode(MonsterUIUtil::GetNextMonsterSkillInfoMode(activeSkillInfoMode));
}

// Returns null for a missing view, a negative index or one past the end, so callers need a single
// check. With six rows, 0 to 5 are valid.
const MonsterOrderSkillView* MonsterCompositionWindowCController::Row(int index) const {
    const MonsterCompositionWindowCView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return nullptr;
    return &v->activeSkillViewList[static_cast<size_t>(index)];
}

void MonsterCompositionWindowCController::SetActiveSkillInfoVisible(int index, bool visible) {
    if (const MonsterOrderSkillView* row = Row(index)) SetActive(row->root, visible);
}

void MonsterCompositionWindowCController::SetActiveSkillInfo(
    int index, std::shared_ptr<engine::Sprite> iconSprite, const std::string& name,
    const std::string& description, const std::string& growthValueText, int skillLevel,
    const std::string& targetTypeText, const std::string& apCostText) {
    const MonsterOrderSkillView* row = Row(index);
    if (!row) return;
    if (engine::Image* icon = row->iconImage.Get()) {
        // The sprite is tested before the move below, which leaves the pointer empty. A null
        // sprite hides the image and leaves the old picture in it.
        icon->gameObject()->SetActive(static_cast<bool>(iconSprite));
        if (iconSprite) icon->sprite = std::move(iconSprite);
    }
    SetText(row->nameText, name);
    SetText(row->descriptionText, description);
    SetText(row->growthValueText, growthValueText);
    SetText(row->levelText, SkillLevelText(skillLevel));
    SetText(row->targetTypeText, targetTypeText);
    SetText(row->apCostText, apCostText);
}

void MonsterCompositionWindowCController::SetActiveSkillToggleEnable(bool enabled) {
    if (MonsterCompositionWindowCView* v = view.Get())
        for (size_t i = 0; i < v->activeSkillViewList.size(); ++i)
            SetActiveSkillToggleEnable(static_cast<int>(i), enabled);
}

void MonsterCompositionWindowCController::SetActiveSkillToggleEnable(int index, bool enabled) {
    if (const MonsterOrderSkillView* row = Row(index))
        if (engine::Toggle* t = row->checkToggle.Get()) t->interactable = enabled;
}

void MonsterCompositionWindowCController::SetIsActiveSkillToggleOn(int index, bool isOn) {
    const MonsterOrderSkillView* row = Row(index);
    engine::Toggle* t = row ? row->checkToggle.Get() : nullptr;
    if (!t) return;
    t->SetIsOn(isOn);
    // SetIsOn can run the listener from Awake, which plays the check sound; stopping it afterwards
    // keeps a change made by code silent.
    SoundManager::StopSE();
}

bool MonsterCompositionWindowCController::IsActiveSkillToggleOn(int index) const {
    const MonsterOrderSkillView* row = Row(index);
    const engine::Toggle* t = row ? row->checkToggle.Get() : nullptr;
    return t && t->isOn;
}

void MonsterCompositionWindowCController::SetActiveSkillOrder(int index, int order) {
    const MonsterOrderSkillView* row = Row(index);
    if (!row) return;
    // Order counts from 0 and the badge from 1: order 0 shows "1" and order 2 shows "3". A
    // negative order hides the badge.
    SetActive(row->numberRoot, order >= 0);
    if (order >= 0) SetText(row->numberText, std::to_string(order + 1));
}
