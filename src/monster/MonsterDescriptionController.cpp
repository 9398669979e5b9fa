/*
 * Builds the monster information screen from two templates, the view and the status window inside
 * it, and passes calls on to them. Open copies the monster, sets the page and then opens the
 * window; flipping changes the page index, the markers and the window together. The page index
 * lives here and is not reset by Open or Close, which is how the page carries over to the next
 * monster.
 */
#include "monster/MonsterDescriptionController.h"

#include <utility>

#include "engine/assets/Template.h"
#include "monster/MonsterScreenParts.h"

using namespace monster_parts;

void MonsterDescriptionController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = go ? go->GetComponent<MonsterDescriptionView>() : nullptr;
    MonsterDescriptionView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->feedButton.Get(),
                                   engine::IfAlive(this, &MonsterDescriptionController::OnFeedButtonClick));
    UIUtil::SetButtonClickListener(v->lockButton.Get(),
                                   engine::IfAlive(this, &MonsterDescriptionController::OnLockButtonClick));
    UIUtil::SetButtonClickListener(
        v->prevInfoButton.Get(), engine::IfAlive(this, &MonsterDescriptionController::OnPrevInfoButtonClick));
    UIUtil::SetButtonClickListener(
        v->nextInfoButton.Get(), engine::IfAlive(this, &MonsterDescriptionController::OnNextInfoButtonClick));
    UIUtil::SetButtonClickListener(
        v->prevMonsterButton.Get(),
        engine::IfAlive(this, &MonsterDescriptionController::OnPrevMonsterButtonClick));
    UIUtil::SetButtonClickListener(
        v->nextMonsterButton.Get(),
        engine::IfAlive(this, &MonsterDescriptionController::OnNextMonsterButtonClick));
    UIUtil::SetButtonClickListener(
        v->skillRearrangeButton.Get(),
        engine::IfAlive(this, &MonsterDescriptionController::OnSkillRearrangeButtonClick));
    // The window is placed under a node of the view, so it can only be built once the view exists.
    if (engine::GameObject* w = engine::Template::Instantiate(prefWindow, v->compositionWindowRoot.Get()))
        windowController = w->GetComponent<MonsterCompositionWindowAController>();
}

void MonsterDescriptionController::ShowMarker() {
    // Markers and pages share one index: on page 2 the third marker is lit and the others are off.
    if (MonsterDescriptionView* v = view.Get())
        for (size_t i = 0; i < v->selectInfoMarkerList.size(); ++i)
            SetActive(v->selectInfoMarkerList[i], static_cast<int>(i) == infoModeIndex);
}

void MonsterDescriptionController::Open(const PlayerMonsterInfo& info, Action onAnimationEnd) {
    // The screen keeps its own record and hands that to the window, not the caller's object.
    info.CopyTo(monsterInfo);
    ShowMarker();
    MonsterCompositionWindowAController* w = windowController.Get();
    if (!w) {
        // Without a window there is no animation to wait for, so the callback runs at once.
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    // The window opens on the page it remembers, so set that page before the open.
    w->SetInfoMode(infoModeList[static_cast<size_t>(infoModeIndex)], false);
    w->Open(monsterInfo, std::move(onAnimationEnd));
}

void MonsterDescriptionController::Close(Action onAnimationEnd) {
    // One branch or the other takes the callback, so it is not run here as well when the window
    // has it.
    if (MonsterCompositionWindowAController* w = windowController.Get())
        w->Close(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}

void MonsterDescriptionController::SetMonsterInfo(const PlayerMonsterInfo& info) {
    // Refreshes the data alone; page and markers stay as they are.
    info.CopyTo(monsterInfo);
    if (MonsterCompositionWindowAController* w = windowController.Get()) w->SetMonsterInfo(monsterInfo);
}

void MonsterDescriptionController::SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode mode) {
    if (MonsterCompositionWindowAController* w = windowController.Get()) w->SetStatusInfoMode(mode);
}

engine::Transform* MonsterDescriptionController::evolveWindowRoot() const {
    const MonsterDescriptionView* v = view.Get();
    // Null until the view exists, so a caller has to check it before placing a window there.
    return v ? v->evolveWindowRoot.Get() : nullptr;
}

void MonsterDescriptionController::FlipPage(int step) {
    const int n = static_cast<int>(infoModeList.size());
    // Adding n first keeps the left side of the remainder from going negative. With four pages,
    // back from 0 is (0 + 4 - 1) % 4 = 3, and forward from 3 is (3 + 4 + 1) % 4 = 0. The step must
    // not be below -n.
    infoModeIndex = (infoModeIndex + n + step) % n;
    ShowMarker();
    if (MonsterCompositionWindowAController* w = windowController.Get())
        w->SetInfoMode(infoModeList[static_cast<size_t>(infoModeIndex)], true);
}

void MonsterDescriptionController::SetFeedButtonEnabled(bool enabled) {
    // Switches the root object, so a disabled button disappears instead of turning grey.
    if (MonsterDescriptionView* v = view.Get()) SetActive(v->feedButtonRoot, enabled);
}
void MonsterDescriptionController::SetLockButtonEnabled(bool enabled) {
    if (MonsterDescriptionView* v = view.Get()) SetActive(v->lockButtonRoot, enabled);
}
void MonsterDescriptionController::SetSkillRearrangeButtonEnabled(bool enabled) {
    if (MonsterDescriptionView* v = view.Get()) SetActive(v->skillRearrangeButtonRoot, enabled);
}
void MonsterDescriptionController::SetPrevMonsterButtonEnabled(bool enabled) {
    // Unlike the three buttons above, the two monster arrows are switched on the button itself and
    // not on a root.
    if (MonsterDescriptionView* v = view.Get()) SetActive(v->prevMonsterButton, enabled);
}
void MonsterDescriptionController::SetNextMonsterButtonEnabled(bool enabled) {
    if (MonsterDescriptionView* v = view.Get()) SetActive(v->nextMonsterButton, enabled);
}
void MonsterDescriptionController::SetFeedButtonCaption(const std::string& text) {
    if (MonsterDescriptionView* v = view.Get()) SetText(v->feedButtonText, text);
}
void MonsterDescriptionController::SetLockButtonCaption(const std::string& text) {
    if (MonsterDescriptionView* v = view.Get()) SetText(v->lockButtonText, text);
}
void MonsterDescriptionController::SetSkillRearrangeButtonCaption(const std::string& text) {
    if (MonsterDescriptionView* v = view.Get()) SetText(v->skillRearrangeButtonText, text);
}
