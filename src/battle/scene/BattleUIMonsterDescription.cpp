/*
 * Fits the monster screens' description view into a battle and pages its window through the
 * entries of infoModeList. Bind finds the view and window, hides the controls not wanted here and
 * connects the page buttons. Those buttons lead to StepInfo, which moves infoModeIndex, the index
 * that the window's mode and the page markers both follow.
 */
#include "battle/scene/BattleUIMonsterDescription.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/Util.h"
#include "monster/MonsterDescriptionController.h"
#include "ui/SoundManager.h"
#include "ui/UIUtil.h"

void BattleUIMonsterDescription::Bind() {
    if (m_Bound) return;
    // Set before the search, so a view that isn't found this time isn't looked for again.
    m_Bound = true;
    descriptionView = gameObject()->GetComponentInChildren<MonsterDescriptionView>(true);
    infoWindow = gameObject()->GetComponentInChildren<MonsterCompositionWindowAController>(true);
    MonsterDescriptionView* view = descriptionView.Get();
    if (!view) return;
    // What the monster screens offer beside the window has no place in a battle.
    for (const char* name : {"btn_00", "btn_01", "swipe_03"})
        if (engine::Transform* t = Util::FindChild(view->transform(), name))
            t->gameObject()->SetActive(false);
    for (engine::GameObject* root :
         {view->feedButtonRoot.Get(), view->lockButtonRoot.Get(), view->skillRearrangeButtonRoot.Get()})
        if (root) root->SetActive(false);
    UIUtil::SetButtonClickListener(view->prevInfoButton.Get(), [this] { OnPrevInfo(); });
    UIUtil::SetButtonClickListener(view->nextInfoButton.Get(), [this] { OnNextInfo(); });
    // Brings the markers in line with the starting page; later changes go through StepInfo.
    for (size_t i = 0; i < view->selectInfoMarkerList.size(); ++i)
        if (engine::GameObject* marker = view->selectInfoMarkerList[i].Get())
            marker->SetActive(static_cast<int>(i) == infoModeIndex);
}

// Doesn't bind by itself: the result is null until Bind has found a view.
engine::Button* BattleUIMonsterDescription::GetPrevButton() const {
    return descriptionView ? descriptionView->prevMonsterButton.Get() : nullptr;
}

engine::Button* BattleUIMonsterDescription::GetNextButton() const {
    return descriptionView ? descriptionView->nextMonsterButton.Get() : nullptr;
}

void BattleUIMonsterDescription::SetMonsterInfo(int partyMemberIndex, const BattleMonsterInfo* monsterInfo) {
    Bind();
    MonsterCompositionWindowAController* window = infoWindow.Get();
    if (!window) return;
    window->SetPartyMemberIndex(partyMemberIndex);
    // The page index isn't reset, so stepping to another unit stays on the page being read.
    window->SetInfoMode(infoModeList[static_cast<size_t>(infoModeIndex)], false);
    // The window only reads the unit.
    window->Open(const_cast<BattleMonsterInfo*>(monsterInfo), nullptr);
}

void BattleUIMonsterDescription::StepInfo(int step) {
    const int n = static_cast<int>(infoModeList.size());
    // Wraps both ways. The remainder of a negative number is negative in C++, hence the added n:
    // from page 0, step -1 gives (-1 + 3) % 3 = 2, and from page 2, step 1 gives 0.
    infoModeIndex = ((infoModeIndex + step) % n + n) % n;
    SoundManager::PlaySE("COMMON_CHECK", false);
    if (MonsterDescriptionView* view = descriptionView.Get())
        for (size_t i = 0; i < view->selectInfoMarkerList.size(); ++i)
            if (engine::GameObject* marker = view->selectInfoMarkerList[i].Get())
                marker->SetActive(static_cast<int>(i) == infoModeIndex);
    if (MonsterCompositionWindowAController* window = infoWindow.Get())
        window->SetInfoMode(infoModeList[static_cast<size_t>(infoModeIndex)], true);
}
